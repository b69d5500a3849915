import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The slide-in control on a box between two frames: which anchor each state sets, which
// changes slide in 250 ms and which move at once.
TestHost {
    id: host

    Component {
        id: sceneComponent
        Item {
            property alias box: box
            property alias slider: slider
            width: 600
            height: 200

            Item {
                id: frame
                x: 100
                width: 400
                height: 200
            }

            Rectangle {
                id: box
                width: 100
                height: 50
                x: 10

                SlidabilityControl {
                    id: slider
                    sliderTarget: box
                    sliderLeftHide: frame.right
                    sliderLeftShow: frame.left
                    sliderRightHide: frame.left
                    sliderRightShow: frame.right
                }
            }
        }
    }

    TestCase {
        name: "SlidabilityControl"
        when: windowShown

        property var scene: null

        function init() {
            scene = createTemporaryObject(sceneComponent, host)
        }

        function test_startsWithoutChangingTheTarget() {
            compare(scene.slider.state, "UNKNOWN")
            compare(scene.box.x, 10)
            compare(scene.slider.width, 0)
            compare(scene.slider.visible, false)
        }

        // Out of the starting state every state applies at once.
        function test_firstStateAppliesAtOnce_data() {
            return [
                {tag: "hide left", state: "HIDELEFT", x: 500},
                {tag: "show left", state: "SHOWLEFT", x: 100},
                {tag: "hide right", state: "HIDERIGHT", x: 0},
                {tag: "show right", state: "SHOWRIGHT", x: 400}
            ]
        }

        function test_firstStateAppliesAtOnce(data) {
            scene.slider.state = data.state
            compare(scene.box.x, data.x)
        }

        function test_hideAndShowOfOneSideSlide() {
            scene.slider.state = "HIDELEFT"
            scene.slider.state = "SHOWLEFT"
            verify(scene.box.x > 100, "still on its way")
            tryCompare(scene.box, "x", 100, 1000)
            scene.slider.state = "SHOWLEFT"
            compare(scene.box.x, 100)
            scene.slider.state = "HIDELEFT"
            verify(scene.box.x < 500)
            tryCompare(scene.box, "x", 500, 1000)
        }

        function test_reversalStartsFromWhereTheTargetIs() {
            scene.slider.state = "HIDELEFT"
            scene.slider.state = "SHOWLEFT"
            tryVerify(function() { return scene.box.x < 490 }, 1000)
            var midway = scene.box.x
            verify(midway > 100 && midway < 500, midway)
            scene.slider.state = "HIDELEFT"
            verify(Math.abs(scene.box.x - midway) < 100, scene.box.x)
            tryCompare(scene.box, "x", 500, 1000)
        }

        function test_changingSidesMovesAtOnceAndReturnsTheOtherAnchor() {
            scene.slider.state = "SHOWLEFT"
            compare(scene.box.x, 100)
            scene.slider.state = "SHOWRIGHT"
            // The left anchor is the box's own again (none), the right one is the frame's.
            compare(scene.box.x, 400)
            scene.slider.state = ""
            compare(scene.box.x, 10)
        }
    }
}
