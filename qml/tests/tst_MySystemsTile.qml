import QtQuick 2.7
import QtTest 1.2
import "host"

// My Systems' "Create New System" tile on the real models, as the screen shows it (the picture
// the software renderer left, not one the window renders afresh): its dashed frame stays whole
// on all four sides after something that lay over part of it (the window's menu drawer) goes
// away. A platform that keeps no picture of the screen skips the case.
LobbyHost {
    id: host

    width: 1366
    height: 768

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
        z: -1
    }

    // Stands for the menu drawer: it slides over the left of the page and away again.
    Rectangle {
        id: drawer
        width: 200
        height: parent.height
        color: "#01070b"
        visible: false
        z: 1000
    }

    TestCase {
        name: "MySystemsTile"
        when: windowShown && host.screens !== null

        // How many points along a side of the face show a dash (within a pixel of the edge).
        function dashedPoints(face, side) {
            var count = 0
            var vertical = side === "left" || side === "right"
            var along = vertical ? face.height : face.width
            for (var t = 2; t < along - 2; ++t) {
                var hit = false
                for (var d = -1; d <= 1 && !hit; ++d) {
                    var x = side === "left" ? 0.5 + d : side === "right" ? face.width - 0.5 + d : t
                    var y = side === "top" ? 0.5 + d : side === "bottom" ? face.height - 0.5 + d : t
                    var color = screenPicture.colorAt(face, x, y)
                    hit = color !== "" && parseInt(color.substr(1, 2), 16) > 150
                }
                if (hit)
                    ++count
            }
            return count
        }
        function frameOnScreen(face) {
            wait(300)
            if (!screenPicture.take(face))
                skip("this platform keeps no picture of the screen")
            return { left: dashedPoints(face, "left"), right: dashedPoints(face, "right"),
                     top: dashedPoints(face, "top"), bottom: dashedPoints(face, "bottom") }
        }

        function test_theFrameIsWholeAfterWhatCoveredPartOfItGoes() {
            var overlay = findChild(host.screens, "mySytemOverlay")
            overlay.open()
            var grid = findChild(host.screens, "systemsGrid")
            tryVerify(function() { return findChild(grid, "tile0") !== null })
            var face = findChild(findChild(grid, "tile0"), "tileFace")
            verify(face.mapToItem(host, 0, 0).x < drawer.width
                   && face.mapToItem(host, face.width, 0).x > drawer.width, "the drawer covers its left part")

            var whole = frameOnScreen(face)
            verify(whole.left > face.height / 3 && whole.top > face.width / 3,
                   "drawn: " + JSON.stringify(whole))
            compare(whole.right, whole.left)
            compare(whole.bottom, whole.top)
            drawer.visible = true
            wait(300)
            drawer.visible = false
            compare(JSON.stringify(frameOnScreen(face)), JSON.stringify(whole), "after the drawer")
            overlay.close()
        }
    }
}
