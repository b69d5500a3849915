import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The system options of the loudspeaker interface: onboarding help, audible locate and meter
// shut-off, and (with the test controls) the protocol's four update intervals. Every value
// lives in the application state; the dialog shows and edits it and has it stored. The host
// holds the dialog as `settingsDlg`; CLOSE hides it, and the window's mask follows it.
Rectangle {
    id: root

    property real boxHeight: height * 0.06
    property real boxWidth: width * 0.8
    property real itemWidth: width * 0.7

    // Stores a finished interval edit when it changes the application state's text.
    function commitInterval(field, member) {
        if (field.text === String(appState[member]))
            return
        appState[member] = field.text
        appState.writeSystemSettings()
    }

    color: QmlColors.gray34
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    onVisibleChanged: disableMask.visible = visible

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        text: "SYSTEM OPTIONS"
        color: "white"
        font.pointSize: fs18
    }

    CheckedItem {
        id: showOnboarding
        objectName: "showOnboarding"
        width: root.itemWidth
        height: root.boxHeight
        anchors.top: title.bottom
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        txt: "Show Onboard Help"
        isChecked: appState.showHelp === true
        onItemClicked: appState.showHelp = !appState.showHelp
    }

    CheckedItem {
        id: audibleLocate
        objectName: "audibleLocate"
        width: root.itemWidth
        height: root.boxHeight
        anchors.top: showOnboarding.bottom
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        txt: "Speaker Audible Locate"
        isChecked: appState.audibleLocate === true
        onItemClicked: {
            appState.audibleLocate = !appState.audibleLocate
            if (appState.audibleLocate) {
                // With no loudspeaker selected there is nothing to locate.
                if (speakersModel.selectedSpeaker)
                    speakersModel.selectedSpeaker.setLocateOn(true)
            } else {
                speakersModel.clearLocates()
            }
        }
    }

    CheckedItem {
        id: slowMeters
        objectName: "slowMeters"
        width: root.itemWidth
        height: root.boxHeight
        anchors.top: audibleLocate.bottom
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        txt: "Shut off Meters"
        isChecked: appState.slowMeters === true
        onItemClicked: appState.slowMeters = !appState.slowMeters
    }

    Repeater {
        id: intervalRows

        // One row per interval: the label, the application state's member and the largest
        // accepted value.
        model: [
            { name: "meterRate", label: "Meter Update Rate (ms)", member: "meterUpdateInterval", top: 3000 },
            { name: "faderRate", label: "Fader Update Rate (ms)", member: "faderUpdateInterval", top: 2000 },
            { name: "discoRate", label: "Disco Update Rate (sec)", member: "discoUpdateInterval", top: 60 },
            { name: "keepAliveTimeout", label: "KeepAlive Timeout (sec)", member: "keepAliveTimeoutInterval",
              top: 300 }
        ]

        Item {
            id: row
            objectName: modelData.name + "Rect"
            width: root.width * 0.5
            height: root.boxHeight
            x: audibleLocate.x
            y: slowMeters.y + slowMeters.height + (index + 1) * root.height * 0.06 + index * root.boxHeight
            visible: showTestControls

            Text {
                id: label
                objectName: modelData.name + "Txt"
                text: modelData.label
                color: "white"
                horizontalAlignment: Text.AlignLeft
                font.pointSize: fs14
            }

            Rectangle {
                id: inputRect
                objectName: modelData.name + "InputRect"
                width: row.width * 0.2
                height: root.boxHeight * 1.2
                anchors.verticalCenter: label.verticalCenter
                anchors.left: label.right
                anchors.leftMargin: row.width * 0.05
                color: "transparent"
                border.color: QmlColors.gray120
                border.width: qResolution.visibleRatio

                TextInput {
                    id: input
                    objectName: modelData.name + "Input"
                    width: inputRect.width * 0.9
                    height: defBtnHeight
                    anchors.centerIn: parent
                    text: appState[modelData.member]
                    color: "white"
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font.pointSize: fs14
                    validator: IntValidator { bottom: 0; top: modelData.top }
                    onEditingFinished: root.commitInterval(input, modelData.member)
                }
            }
        }
    }

    TextButton {
        id: closeBtn
        objectName: "closeBtn"
        width: defBtnWidth
        height: defBtnHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.05
        anchors.horizontalCenter: parent.horizontalCenter
        buttonText: qsTr("CLOSE")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            buttonUp = false
            appState.writeSystemSettings()
            settingsDlg.visible = false
        }
    }
}
