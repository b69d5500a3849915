import QtQuick 2.12
import QtTest 1.2
import DvControls 1.0
import "qrc:///CustomControls"
import "host"

// The tour's tip about one loudspeaker over the system layout at the window's scale
// (1366 x 768), with the real tip bubble, as the screen shows it: its arrow points up at the
// loudspeaker placed in Left Main from below its name, beside the name and a clear gap from
// it, never on it, and the bubble leaves the picture and the name whole.
SystemLayoutHost {
    id: host

    width: 1366
    height: 768
    onboardingBase: bubble

    Rectangle {
        anchors.fill: parent
        z: -1
        color: "#071c35"
    }

    OnBoardingPopupBase {
        id: bubble
        objectName: "onboardingBase"
    }

    DrawnCase {
        name: "LoudspeakerTipDrawn"
        when: windowShown

        function cleanup() {
            bubble.close()
            tryCompare(bubble, "visible", false)
            bubble.hilitItem = null
            host.rig.reset()
        }

        function test_theArrowStandsBesideTheLoudspeakersName() {
            var placed = host.placeFound(["TarnF1"], QmlEnums.LeftMain)[0]
            var tile = null
            tryVerify(function() {
                tile = host.tileOf(host.group("leftMain"), placed)
                return tile !== null && findChild(tile, "speakerImage").status === Image.Ready
            }, 5000, "the loudspeaker's tile shows its picture")
            var name = findChild(tile, "devName")
            var picture = findChild(tile, "speakerImage")
            verify(name.text !== "", "the tile names the loudspeaker")
            // What the tile paints, taken before the tip opens: an open bubble moves off what
            // its item paints, so the tile is not looked at through its parts' opacity then.
            var named = paintedBounds(name)
            var pictured = paintedBounds(picture)
            verify(named && pictured, "the name and the picture are painted")

            onBoardingWizard.displayText = "Selecting an individual loudspeaker will allow you to adjust the level and settings"
            onBoardingWizard.icon = "qrc:///Icons/Pointer.png"
            onBoardingWizard.displayDirection = 0
            onBoardingWizard.alignment = Qt.AlignLeft
            onBoardingWizard.show("OB_SPEAKER_IN_SYSTEM")
            compare(bubble.hilitItem, findChild(tile, "speakerLook"), "the tip explains the loudspeaker")
            onBoardingWizard.showOnBoarding()
            tryCompare(bubble, "opacity", 1)
            tryCompare(bubble.icon, "status", Image.Ready)
            compare(bubble.direction, 0, "the arrow points up")

            var arrow = paintedBounds(bubble.icon, 0)
            var panel = paintedBounds(findChild(bubble.background, "onboardingPanel"), 0)
            verify(arrow && panel, "the arrow and the bubble are painted")
            var where = "the arrow " + JSON.stringify(arrow) + ", the name " + JSON.stringify(named)
            // Below the name, under it, in view of it: at most 20 px down, at least 6 clear.
            var gap = arrow.y - (named.y + named.height)
            verify(gap >= 6 && gap <= 20, where + ": " + gap + " px below it")
            verify(bubble.arrowTip.x >= named.x && bubble.arrowTip.x <= named.x + named.width,
                   where + ": the tip at " + bubble.arrowTip.x + " stands under the name")
            // The bubble hides neither the name nor the picture.
            verify(!overlap(panel, named), "the bubble " + JSON.stringify(panel) + " and " + where)
            verify(!overlap(panel, pictured), "the bubble " + JSON.stringify(panel) + " and the picture "
                   + JSON.stringify(pictured))
            shoot("drawn-tip-loudspeaker")
        }
    }
}
