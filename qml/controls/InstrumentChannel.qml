import QtQuick 2.6
import DvControls 1.0

// The older stand-alone instrument strip: an instrument name, a preset pane, the name of the
// loudspeaker model `devModel` of the enclosing screen (editable, kept unique among the
// loudspeakers), and either the aux feed selector (`configure`) or a fader with a solo button.
// The host screen also gives `ostrelRect` (the name area ends at its top), `buttonHt`,
// `isMon`, `showControls` and the font sizes `fs1` and `fs2`.
Rectangle {
    id: root

    property var instrModel
    property real buttonHeight: 0.049 * height
    property real buttonWidth: 0.9 * width
    // The strip's own flag; only the opacity follows it.
    property bool enabled: false
    property string instrumentName: "DRUMS"
    property bool configure: true
    // Top of the host's ostrelRect in the strip's coordinates.
    property real nameAreaBottom: areaBottom(ostrelRect.y, root.y, root.height)

    function areaBottom() {
        return mapFromItem(ostrelRect, 0, 0).y
    }

    // The entered name without blanks at either end; a blank name or one that another
    // loudspeaker carries is refused and the field keeps the focus.
    function acceptName(text) {
        var trimmed = text.trim()
        if (trimmed.length === 0 || !speakersModeModel.isUniqueName(trimmed))
            return
        devModel.name = trimmed
        nameTxt.text = Qt.binding(function() { return root.instrModel ? devModel.name : "NAME" })
        root.forceActiveFocus()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray45
    radius: 20 * qResolution.visibleRatio
    border.width: 2 * qResolution.visibleRatio
    border.color: QmlColors.gray100
    opacity: enabled ? 1 : 0.2

    Item {
        id: typeRect
        width: root.width
        height: 0.05 * root.height
        anchors.top: root.top
        anchors.topMargin: 5 * qResolution.visibleRatio

        Text {
            id: typeTxt
            objectName: "typeTxt"
            anchors.centerIn: parent
            text: root.instrumentName
            color: "white"
            font.pointSize: fs2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Item {
        id: presetItem
        objectName: "presetItem"
        width: root.width
        height: 0.3 * root.height
        anchors.top: typeRect.bottom
        anchors.topMargin: 0.02 * root.height
        visible: !showControls

        PresetPane {
            objectName: "presetPane"
            width: 0.8 * root.width
            height: parent.height
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            color: QmlColors.halfWhite
            borderColor: QmlColors.white
            labelColor: QmlColors.halfCyan
        }
    }

    InstrumentExpand {
        objectName: "expandArrow"
        width: root.width
        height: root.buttonHeight
        anchors.top: root.top
        anchors.left: root.left
        isExpanded: true
        visible: root.instrumentName === "DRUMS"
    }

    Item {
        id: nameRect
        objectName: "nameRect"
        width: root.width
        y: typeRect.y + typeRect.height
        height: Math.max(0, root.nameAreaBottom - y)

        Rectangle {
            id: nameBox
            objectName: "nameBox"
            width: 0.9 * root.width
            height: 1.1 * nameTxt.height
            anchors.centerIn: parent
            color: "transparent"
            border.width: 2 * qResolution.visibleRatio
            border.color: nameTxt.activeFocus ? QmlColors.cyan : "transparent"
            visible: !!devModel && devModel.inGroup

            TextInput {
                id: nameTxt
                objectName: "nameTxt"
                anchors.centerIn: parent
                text: root.instrModel ? devModel.name : "NAME"
                color: "white"
                font.pointSize: fs2
                horizontalAlignment: TextInput.AlignHCenter
                maximumLength: 10
                clip: true
                onAccepted: root.acceptName(text)

                MouseArea {
                    objectName: "nameArea"
                    anchors.fill: parent
                    onClicked: nameTxt.forceActiveFocus()
                }
            }
        }
    }

    Item {
        id: auxBoxRect
        objectName: "auxBoxRect"
        width: 0.8 * root.width
        height: buttonHt
        anchors.top: root.top
        anchors.topMargin: 0.62 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        visible: root.configure

        onVisibleChanged: {
            if (visible && devModel)
                auxCombo.selectedIndex = devModel.auxPort
        }

        StyledComboBox {
            id: auxCombo
            objectName: "auxCombo"
            anchors.fill: parent
            visible: isMon
            model: [qsTr("NO MON"), qsTr("AUX1"), qsTr("AUX2"), qsTr("AUX3"), qsTr("AUX4")]
            selectedIndex: 0
            itemPixelSize: fs1
            onCurrentIndexChanged: {
                if (devModel)
                    devModel.auxPort = selectedIndex
            }
        }
    }

    Item {
        id: faderRect
        objectName: "faderRect"
        width: root.width
        height: 0.4634 * root.height
        anchors.top: root.top
        anchors.topMargin: 0.44 * root.height
        visible: !root.configure

        SignalGainControl {
            id: fadermeter
            objectName: "fadermeter"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    MuteButton {
        id: solobtn
        objectName: "solobtn"
        width: root.buttonWidth
        height: root.buttonHeight
        anchors.bottom: root.bottom
        anchors.bottomMargin: 10 * qResolution.visibleRatio
        anchors.horizontalCenter: root.horizontalCenter
        isSolo: true
        visible: !root.configure
    }
}
