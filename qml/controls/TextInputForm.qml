import QtQuick 2.6
import QtQuick.Window 2.2
import DvControls 1.0

// Asks for one name over the window's dimming mask: a title, one field and OK / CANCEL. OK
// (or Return) reports the name through ok(), unchanged, or cancel() when the field is empty;
// CANCEL reports cancel(). Either way the form hides itself. What the name is used for is the
// placing screen's business.
Item {
    id: root

    property string title: "SAVE SHOW"
    property alias value: idInput.text

    signal ok(string fname)
    signal cancel()

    function getName() {
        if (idInput.text !== undefined && idInput.text !== null)
            return idInput.text
        if (idInput.displayText !== undefined && idInput.displayText !== null)
            return idInput.displayText
        return "UNTITLED"
    }

    function processOk() {
        var name = getName()
        if (name !== null && name !== undefined && name.length > 0)
            root.ok(name)
        else
            root.cancel()
        root.visible = false
    }

    function processCancel() {
        root.cancel()
        root.visible = false
    }

    anchors.fill: parent

    onVisibleChanged: {
        disableMask.visible = root.visible
        if (root.visible) {
            idInput.selectAll()
            idInput.forceActiveFocus()
        } else {
            root.forceActiveFocus()
        }
    }

    Rectangle {
        id: panel
        objectName: "panel"

        property int headerSize: 0.25 * height

        width: 0.5 * root.width
        height: 0.35 * root.height
        anchors.centerIn: parent
        color: QmlColors.darkBlue
        radius: 5 * qResolution.visibleRatio

        Text {
            id: titleLine
            objectName: "titleLine"
            text: root.title
            textFormat: Text.PlainText
            color: "white"
            font.pointSize: fs16
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: (panel.headerSize - fs16 - 6) * 0.5
        }

        Rectangle {
            id: fieldFrame
            color: QmlColors.mostlyblackBlue
            radius: 5 * qResolution.visibleRatio
            anchors.fill: parent
            anchors.leftMargin: 0.125 * panel.width
            anchors.rightMargin: 0.125 * panel.width
            anchors.topMargin: panel.headerSize
            anchors.bottomMargin: 0.45 * panel.height

            TextInput {
                id: idInput
                objectName: "idInput"
                anchors.fill: parent
                anchors.margins: 20 * qResolution.visibleRatio
                color: "white"
                font.pointSize: fs28
                clip: true
                cursorVisible: true
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                onAccepted: root.processOk()
            }
        }

        DlgButton {
            id: okButton
            objectName: "okButton"
            text: qsTr("OK")
            width: 0.2 * panel.width
            height: 0.12 * panel.height
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.15 * panel.height
            anchors.left: parent.left
            anchors.leftMargin: panel.width / 7
            onBtnClicked: root.processOk()
        }

        DlgButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            width: 0.2 * panel.width
            height: 0.12 * panel.height
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.15 * panel.height
            anchors.right: parent.right
            anchors.rightMargin: panel.width / 7
            onBtnClicked: root.processCancel()
        }
    }
}
