import QtQuick 2.7
import QtQuick.Controls 1.4 as C1
import "qrc:///Components"
import "qrc:///CustomControls"

// The insides of the send-or-receive prompt: the two choices, receiving checked, and Confirm.
Rectangle {
    id: contentRect

    // Confirm was pressed with receiving (true) or sending (false) chosen.
    signal confirmed(bool receive)

    color: "black"

    Item {
        id: syncMixerSettingRect
        anchors.fill: parent
        anchors.margins: 25 * scaleFactor

        C1.ExclusiveGroup { id: exculsiveButtonGroup }

        Row {
            id: optionRow
            anchors.fill: parent
            spacing: 5 * scaleFactor

            SyncOptionCard {
                id: sendSettingsRect
                objectName: "sendSettingsRect"
                width: optionRow.width / 2 - optionRow.spacing
                height: optionRow.height - confirmBtn.height - 20 * scaleFactor
                exclusiveGroup: exculsiveButtonGroup
                image: "qrc:///Icons/Icon_MI-SendSettings.png"
                text: "Send current settings\nto the mixer hardware"
            }
            SyncOptionCard {
                id: receiveSettingsRect
                objectName: "receiveSettingsRect"
                width: optionRow.width / 2 - optionRow.spacing
                height: optionRow.height - confirmBtn.height - 20 * scaleFactor
                exclusiveGroup: exculsiveButtonGroup
                checked: true
                image: "qrc:///Icons/Icon_MI-LoadNew.png"
                text: "Receive current settings\nfrom the mixer hardware"
                Connections {
                    target: receiveSettingsRect.checkButton
                    function onVisibleChanged() {
                        if (receiveSettingsRect.checkButton.visible)
                            receiveSettingsRect.checked = true
                    }
                }
            }
        }
    }

    ImageButton {
        id: confirmBtn
        objectName: "confirmBtn"
        width: 0.25 * contentRect.width
        height: 45 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 25 * scaleFactor + 2 * optionRow.spacing
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * scaleFactor
        backgroundRect.color: "#095571"
        backgroundRect.radius: 10 * scaleFactor
        text: "Confirm"
        buttonText.color: "#FFFFFF"
        buttonText.font.pixelSize: 16 * fontFactor
        onClicked: contentRect.confirmed(receiveSettingsRect.checked)
    }
}
