import QtQuick 2.6
import DvControls 1.0

// The "DYNAMICS" button of the older strips: opens the dynamics page for the strip's channel
// (`model`) and goes back to the mixer page from it, and shows the channel compressor's gate
// (a dot, top right) and gain reduction (a bar growing leftwards along the bottom). Its look
// follows the page, whatever changed it.
Item {
    id: root

    property var model
    property var compModel: model ? model.dynModel : null
    property bool isMaster: false
    property color textColor: QmlColors.cyan
    property bool buttonUp: appState.pageState !== AppState.ChDynamics
    property color borderColor: "transparent"
    property color backgroundColor: QmlColors.gray34
    property color gateColor: QmlColors.green
    property color reductionColor: QmlColors.red
    property bool gated: compModel ? compModel.gated : true
    property real gainReduction: compModel ? compModel.vuCompMeter : 0.1
    property ButtonColorSet available: ButtonColorSet {
        borderColor: root.isMaster ? QmlColors.white : QmlColors.cyan
        backgroundColor: "transparent"
        textColor: QmlColors.cyan
    }
    property ButtonColorSet unavailable: ButtonColorSet {
        borderColor: QmlColors.gray77
        backgroundColor: QmlColors.gray45
        textColor: QmlColors.gray77
    }
    property ButtonColorSet active: ButtonColorSet {
        borderColor: root.isMaster ? QmlColors.white : QmlColors.cyan
        backgroundColor: root.isMaster ? QmlColors.gray120 : QmlColors.halfCyan
        textColor: QmlColors.white
    }

    signal btnClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onBtnClicked: {
        if (buttonUp) {
            appState.selectedChannel = root.model ? root.model : null
            appState.setPageState(AppState.ChDynamics)
        } else {
            appState.setPageState(AppState.Mixer)
        }
    }

    Rectangle {
        id: face
        objectName: "face"
        width: root.width
        height: Math.max(root.height, fs10 + 4 * qResolution.visibleRatio)
        anchors.centerIn: parent
        radius: 5 * qResolution.visibleRatio
        color: root.backgroundColor
        border.width: 2 * qResolution.visibleRatio
        border.color: root.borderColor

        Text {
            id: idText
            objectName: "idText"
            anchors.fill: parent
            text: qsTr("DYNAMICS")
            font.pointSize: fs10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: root.textColor
        }

        FingerMouseArea {
            objectName: "fingerArea"
            propagateComposedEvents: true
            onClicked: root.btnClicked()
        }
    }

    Rectangle {
        id: gate
        objectName: "gate"
        width: 6 * qResolution.visibleRatio
        height: width
        radius: width / 2
        color: root.gateColor
        visible: root.gated
        anchors.top: root.top
        anchors.topMargin: 5 * qResolution.visibleRatio
        anchors.right: root.right
        anchors.rightMargin: 5 * qResolution.visibleRatio
    }

    Rectangle {
        id: gainRedRect
        objectName: "gainReduction"
        width: root.gainReduction * root.width
        height: 3 * qResolution.visibleRatio
        color: root.reductionColor
        anchors.bottom: root.bottom
        anchors.bottomMargin: 5 * qResolution.visibleRatio
        anchors.right: root.right
        anchors.rightMargin: 2 * qResolution.visibleRatio
    }

    // A disabled button shows the unavailable colours.
    states: [
        State {
            name: "on"
            when: root.buttonUp === false && root.enabled === true
            PropertyChanges {
                target: root
                textColor: root.active.textColor
                borderColor: root.active.borderColor
                backgroundColor: root.active.backgroundColor
            }
        },
        State {
            name: "off"
            when: root.buttonUp === true && root.enabled === true
            PropertyChanges {
                target: root
                textColor: root.available.textColor
                borderColor: root.available.borderColor
                backgroundColor: root.available.backgroundColor
            }
        },
        State {
            name: "disabled"
            when: root.enabled === false
            PropertyChanges {
                target: root
                textColor: root.unavailable.textColor
                borderColor: root.unavailable.borderColor
                backgroundColor: root.unavailable.backgroundColor
            }
        }
    ]
}
