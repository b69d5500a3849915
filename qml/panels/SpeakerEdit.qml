import QtQuick 2.6
import DvControls 1.0
import "qrc:///qml/controls"

// The details of the selected loudspeaker: its type, its name, the mixer AUX output that feeds
// a monitor loudspeaker (chosen in mixer mode), and its firmware version, IP and MAC address.
// It follows the system model's selection by itself; the one thing it changes is the
// loudspeaker's AUX port number.
Rectangle {
    id: root

    property string typeStr: "Type"
    property bool isMon: false
    property real buttonHt: 0.04 * height
    property var devModel: speakersModel.selectedSpeaker

    // The AUX choices; the row number is the loudspeaker's AUX port number.
    readonly property var auxChoices: [qsTr("AUX None"), qsTr("AUX1"), qsTr("AUX2"), qsTr("AUX3"), qsTr("AUX4")]

    function isMonitorGroup(group) {
        return group === QmlEnums.Monitor1 || group === QmlEnums.Monitor2 || group === QmlEnums.Monitor3
                || group === QmlEnums.Monitor4 || group === QmlEnums.Monitor5 || group === QmlEnums.Monitor6
                || group === QmlEnums.Monitor7 || group === QmlEnums.Monitor8
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // One info block: a left-aligned label over a centred value, shown only while the value
    // is known.
    component InfoBlock: Column {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        readonly property bool shown: valueText.text.length > 0

        width: 0.9 * speakerInfoColumn.width
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        spacing: speakerInfoColumn.interiorSpacing
        visible: shown
        height: shown ? speakerInfoColumn.childHeight : 0

        Text {
            id: labelText
            width: parent.width
            height: speakerInfoColumn.lineHeight
            horizontalAlignment: Text.AlignLeft
            color: "#657280"
            font.pixelSize: 12 * fontFactor
        }
        Text {
            id: valueText
            width: parent.width
            height: speakerInfoColumn.lineHeight
            horizontalAlignment: Text.AlignHCenter
            color: "#657280"
            font.pixelSize: 12 * fontFactor
        }
    }

    color: "#051522"

    onDevModelChanged: auxCombo.selectedIndex = devModel ? devModel.auxPort : -1

    Item {
        id: typeRect
        objectName: "typeRect"
        anchors.top: parent.top
        width: parent.width
        height: 0.05 * root.height

        Text {
            id: typeTxt
            objectName: "typeTxt"
            anchors.centerIn: parent
            text: root.typeStr
            color: "#657280"
            font.pixelSize: 14 * fontFactor
        }
    }

    Item {
        id: nameArea
        objectName: "nameArea"
        anchors.top: typeRect.bottom
        anchors.bottom: speakerInfoColumn.top
        width: parent.width

        Rectangle {
            id: nameRect
            objectName: "nameRect"
            anchors.centerIn: parent
            width: 0.9 * nameArea.width
            height: 1.1 * nameTxt.height
            color: "transparent"
            border.color: "transparent"
            visible: !!root.devModel && root.devModel.inGroup === true

            ElidingTextInput {
                id: nameTxt
                objectName: "nameTxt"

                property bool hasName: !!root.devModel && typeof root.devModel.editableName === "string"
                                       && root.devModel.editableName.length > 0

                userText: root.devModel ? root.textOf(root.devModel.editableName) : ""
                color: hasName ? "#657280" : QmlColors.gray100
                enabled: false
            }
        }
    }

    Item {
        id: auxBoxRect
        objectName: "auxBoxRect"
        width: 0.8 * root.width
        height: root.buttonHt
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.62 * root.height
        visible: !!root.devModel && appState.inMixerMode === true && root.isMonitorGroup(root.devModel.group)

        onVisibleChanged: {
            if (visible)
                auxCombo.selectedIndex = root.devModel.auxPort
        }

        StyledComboBox {
            id: auxCombo
            objectName: "auxCombo"
            anchors.fill: parent
            model: root.auxChoices
            itemPixelSize: fs10
            visible: root.isMon
            onSelectedIndexChanged: {
                if (root.devModel)
                    root.devModel.auxPort = selectedIndex
            }
        }
    }

    Column {
        id: speakerInfoColumn
        objectName: "speakerInfoColumn"

        property real lineHeight: 14 * fontFactor
        property real interiorSpacing: 0.25 * lineHeight
        property real childHeight: 2 * lineHeight + interiorSpacing
        property int visibleCount: (ostrelRect.shown ? 1 : 0) + (idAddress.shown ? 1 : 0)
                                   + (idMacAddress.shown ? 1 : 0)

        width: parent.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.06 * root.height
        spacing: 1.5 * childHeight
        height: childHeight * visibleCount + spacing * Math.max(visibleCount - 1, 0)

        InfoBlock {
            id: ostrelRect
            objectName: "ostrelRect"
            label: qsTr("Firmware Version:")
            value: root.devModel ? root.textOf(root.devModel.fwVersion) : ""
            valueName: "fwValue"
        }
        InfoBlock {
            id: idAddress
            objectName: "idAddress"
            label: qsTr("IP Address:")
            value: root.devModel ? root.textOf(root.devModel.ipString) : ""
            valueName: "ipValue"
        }
        InfoBlock {
            id: idMacAddress
            objectName: "idMacAddress"
            label: qsTr("MAC Address:")
            value: root.devModel ? root.textOf(root.devModel.macString) : ""
            valueName: "macValue"
        }
    }
}
