import QtQuick 2.6

// Slides another item in and out of view by re-attaching its left (or right) edge to one of
// two anchor lines. The owner sets `sliderTarget` and the anchor lines it needs, then drives
// the control only through `state`: "HIDELEFT"/"SHOWLEFT" change the target's left anchor,
// "HIDERIGHT"/"SHOWRIGHT" its right anchor. A change between the hide and show state of one
// side slides the target in 250 ms; any other change (out of the starting "UNKNOWN", from one
// side to the other, back to the base state) moves it at once.
Item {
    id: control

    property Item sliderTarget: null
    property var sliderLeftHide
    property var sliderLeftShow
    property var sliderRightHide
    property var sliderRightShow

    width: 0
    height: 0
    visible: false
    // No state carries this name: the target keeps its own anchors until the first change.
    state: "UNKNOWN"

    states: [
        State {
            name: "HIDELEFT"
            AnchorChanges {
                target: control.sliderTarget
                anchors.left: control.sliderLeftHide
            }
        },
        State {
            name: "SHOWLEFT"
            AnchorChanges {
                target: control.sliderTarget
                anchors.left: control.sliderLeftShow
            }
        },
        State {
            name: "HIDERIGHT"
            AnchorChanges {
                target: control.sliderTarget
                anchors.right: control.sliderRightHide
            }
        },
        State {
            name: "SHOWRIGHT"
            AnchorChanges {
                target: control.sliderTarget
                anchors.right: control.sliderRightShow
            }
        }
    ]

    transitions: [
        Transition {
            from: "HIDELEFT"
            to: "SHOWLEFT"
            AnchorAnimation { duration: 250 }
        },
        Transition {
            from: "SHOWLEFT"
            to: "HIDELEFT"
            AnchorAnimation { duration: 250 }
        },
        Transition {
            from: "HIDERIGHT"
            to: "SHOWRIGHT"
            AnchorAnimation { duration: 250 }
        },
        Transition {
            from: "SHOWRIGHT"
            to: "HIDERIGHT"
            AnchorAnimation { duration: 250 }
        }
    ]
}
