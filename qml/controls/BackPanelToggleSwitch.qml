import QtQuick 2.6

// One two-position switch of a loudspeaker's back panel: a title, and below it a sliding
// switch between the caption of its off position (left) and of its on position (right).
Item {
    id: root

    property string titleTxt: ""
    property string offLabel: "offLabel"
    property string onLabel: "onLabel"
    property alias checkedState: toggle.checkedState
    property alias useSignal: toggle.useSignal

    signal check()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Text {
        objectName: "title"
        text: root.titleTxt
        textFormat: Text.PlainText
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: fs10
        width: root.width
        height: 0.33 * root.height
        anchors.top: parent.top
    }

    Item {
        id: buttonArea
        width: root.width
        height: 0.67 * root.height
        anchors.bottom: parent.bottom

        Item {
            id: leftText
            width: 0.25 * buttonArea.width
            height: buttonArea.height
            anchors.left: parent.left

            Text {
                id: leftLabel
                objectName: "leftLabel"
                text: root.offLabel
                textFormat: Text.PlainText
                color: "white"
                font.pointSize: fs8
                horizontalAlignment: Text.AlignRight
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        StyledLabelCheckBox {
            id: toggle
            objectName: "toggle"
            showLabels: false
            onOffColoration: false
            width: 0.5 * buttonArea.width
            height: 0.7 * buttonArea.height
            // The groove keeps clear of the two captions in a narrow switch.
            checkboxWidth: Math.min(60 * qResolution.visibleRatio, 0.8 * width)
            checkboxHeight: Math.min(30 * qResolution.visibleRatio, height)
            anchors.horizontalCenter: parent.horizontalCenter
            onClick: root.check()
        }

        Item {
            id: rightText
            width: 0.25 * buttonArea.width
            height: buttonArea.height
            anchors.right: parent.right

            Text {
                id: rightLabel
                objectName: "rightLabel"
                text: root.onLabel
                textFormat: Text.PlainText
                color: "white"
                font.pointSize: fs8
                horizontalAlignment: Text.AlignLeft
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
