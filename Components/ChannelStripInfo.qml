import QtQuick 2.6
import ChannelInfo 1.0
import "../CustomControls"

// The header of a mixer strip: who the channel is (instrument picture and name, the
// channel's name, its input, the loaded preset, its colour) and the header buttons. It
// calls no model: the embedding strip binds the texts, handles the buttons and mouse areas
// (reached through the aliases) and writes the name back. The layout follows channelView:
// the expanded block with the name field, the compact column in the normal and dynamics
// views, nothing (faded out) in the empty view.
Item {
    id: rootItem

    property string channelInfoImgSrc: ""
    // A ChannelInfo view value.
    property int channelView: 0
    // The name's line holds a status the strip writes (the player's stick) rather than a name:
    // one too wide is drawn smaller, to be read whole. A name is drawn at the size of the lines
    // under it and elided, as the preset list elides its names.
    property bool nameLineIsStatus: false

    property alias colorCoding: instrumentColorCoding.color
    property alias channelInstrumentText: channelInstrumentName.text
    property alias channelNameText: channelName.text
    property alias channelNameEdit: channelName
    property alias channelInputNameText: channelInputName.text
    property alias channelPresetText: channelPresetName.text
    property alias editButton: btnChannelActions
    property alias okButton: okStripButton
    property alias closeButton: closeStripButton
    property alias groupSelectButton: grpButton
    property alias dragArea: dragMouseArea
    property alias editShortcut: shortcutMouseArea

    implicitWidth: 136 * scaleFactor
    implicitHeight: 186 * scaleFactor
    clip: true
    opacity: channelView == ChannelInfo.EmptyView ? 0 : 1

    Behavior on opacity {
        NumberAnimation { duration: 1000 }
    }

    // The expanded view: a large picture (or the framed picture with the instrument's name),
    // the name field and its underline.
    Column {
        id: expandedBlock
        objectName: "expandedBlock"
        width: parent.width
        y: 50 * scaleFactor
        spacing: 5 * scaleFactor
        visible: rootItem.channelView == ChannelInfo.ExpandedView

        Image {
            id: largeInstrumentImg
            objectName: "largeInstrumentImage"
            width: 65 * scaleFactor
            height: 55 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            source: rootItem.channelInfoImgSrc
            visible: channelInstrumentName.text === ""
        }

        Row {
            id: infoRow
            objectName: "infoRow"
            leftPadding: 30 * scaleFactor
            spacing: 20 * scaleFactor
            visible: channelInstrumentName.text !== ""

            Image {
                id: dottedImage
                width: 50 * scaleFactor
                height: 50 * scaleFactor
                source: "qrc:///Icons/EmptyStripTextBackground.png"
                fillMode: Image.PreserveAspectFit

                Image {
                    anchors.fill: parent
                    anchors.margins: 10 * scaleFactor
                    source: rootItem.channelInfoImgSrc
                }
            }

            // As wide as the name is drawn, up to the strip's right margin; elided only past it.
            Text {
                id: instrTextItem
                objectName: "instrumentHeading"
                width: Math.min(implicitWidth, expandedBlock.width - infoRow.leftPadding - dottedImage.width
                                - infoRow.spacing - 15 * scaleFactor)
                height: 50 * scaleFactor
                text: channelInstrumentName.text
                color: "#FFFFFF"
                opacity: 0.4
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                visible: text !== ""
            }
        }

        TextInput {
            id: channelName
            objectName: "channelName"
            width: parent.width
            leftPadding: 15 * scaleFactor
            color: "#FFFFFF"
            font.pixelSize: 18 * fontFactor
            horizontalAlignment: TextInput.AlignLeft
            // A user types at most 20 of these characters; a longer name the mixer holds is
            // shown and kept whole (a length limit would cut it, and the cut name would go back
            // to the mixer).
            validator: RegExpValidator { regExp: /^[a-zA-Z0-9 ']{0,20}$/ }

            Text {
                objectName: "namePlaceholder"
                anchors.fill: parent
                leftPadding: 15 * scaleFactor
                text: "NAME"
                color: "#657280"
                font.pixelSize: 18 * fontFactor
                visible: channelName.displayText === ""
            }
        }

        Hairline {
            x: 15 * scaleFactor
            width: parent.width - 30 * scaleFactor
            height: Math.max(1, 1 * scaleFactor)
            color: "#657280"
        }
    }

    // The normal and dynamics views: colour bar, drag handle, instrument picture and name,
    // and the panel of the channel's name, input and preset.
    Column {
        id: infoCol
        objectName: "infoCol"
        width: 129 * scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5 * scaleFactor
        visible: rootItem.channelView == ChannelInfo.NormalView || rootItem.channelView == ChannelInfo.DynamicView

        Rectangle {
            id: instrumentColorCoding
            objectName: "colorBar"
            width: infoCol.width / 1.7
            height: 2 * scaleFactor
            radius: height
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#FFFFFF"
        }

        Image {
            id: dragControl
            width: parent.width
            height: 9 * scaleFactor
            source: "qrc:///Icons/Icon_Drag.png"
            fillMode: Image.PreserveAspectFit
        }

        Image {
            id: channelInstrument
            objectName: "channelInstrument"
            width: 40 * scaleFactor
            height: 40 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            source: rootItem.channelInfoImgSrc
            fillMode: Image.PreserveAspectFit

            MouseArea {
                id: dragMouseArea
                objectName: "dragArea"
                anchors.fill: parent
            }
        }

        Text {
            id: channelInstrumentName
            objectName: "channelInstrumentName"
            width: parent.width
            height: 18 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            color: "#FFFFFF"
            opacity: 0.4
            font.pixelSize: 16 * fontFactor
        }

        Item {
            width: parent.width
            height: 2
        }

        Item {
            id: infoPanel
            width: parent.width
            height: 95 * scaleFactor

            Rectangle {
                id: lightBackgroundRect
                objectName: "lightBackgroundRect"
                width: 129 * scaleFactor
                height: 96 * scaleFactor
                anchors.centerIn: parent
                opacity: 0.15
                color: rootItem.channelView == ChannelInfo.ExpandedView ? "transparent" : "#657280"
            }

            MouseArea {
                id: shortcutMouseArea
                objectName: "editShortcut"
                anchors.fill: parent
            }

            Column {
                anchors.fill: parent

                // A long name is elided at its size; a long status (the player's "USB Not
                // Present") is drawn smaller rather than cut at both ends by the header's clip,
                // and elided only when even the smallest size is too wide. Whatever its size, it
                // stands on the baseline of a name of the full size centred in the line, as the
                // other strips' names do: centred itself, a smaller text stood above them.
                Item {
                    width: parent.width
                    height: 30 * scaleFactor

                    Text {
                        id: nameLineGuide
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 16 * fontFactor
                        text: "CH"
                        visible: false
                    }
                    Text {
                        id: channelNameLine
                        objectName: "channelNameLine"
                        width: parent.width
                        anchors.baseline: nameLineGuide.baseline
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        fontSizeMode: rootItem.nameLineIsStatus ? Text.HorizontalFit : Text.FixedSize
                        minimumPixelSize: 11 * fontFactor
                        color: "#9B9B9B"
                        font.pixelSize: 16 * fontFactor
                        text: channelName.text
                    }
                }
                Text {
                    id: channelInputName
                    objectName: "channelInputName"
                    width: parent.width
                    height: 30 * scaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: "#9B9B9B"
                    font.pixelSize: 16 * fontFactor
                    text: "Mic 1"
                }
                Text {
                    id: channelPresetName
                    objectName: "channelPresetName"
                    width: parent.width
                    height: 30 * scaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: "#9B9B9B"
                    font.pixelSize: 16 * fontFactor
                    text: "Rock Bass"
                }
            }
        }
    }

    ImageButton {
        id: grpButton
        objectName: "groupSelectButton"
        width: 40 * scaleFactor
        height: 40 * scaleFactor
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 11 * scaleFactor
        checkable: true
        enabled: visible
        backgroundImage.source: checked ? "qrc:///Icons/Icon_Selected.png" : "qrc:///Icons/Icon_UnSelected.png"
    }

    ImageButton {
        id: btnChannelActions
        objectName: "editButton"
        width: 40 * scaleFactor
        height: 40 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 2 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 11 * scaleFactor
        visible: rootItem.channelView == ChannelInfo.NormalView
        enabled: visible
        backgroundImage.source: "qrc:///Icons/Icon_ChannelActions.png"
    }

    Row {
        id: btnRow
        objectName: "btnRow"
        layoutDirection: Qt.RightToLeft
        anchors.right: parent.right
        anchors.rightMargin: 18 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 17 * scaleFactor
        spacing: 18 * scaleFactor
        visible: rootItem.channelView == ChannelInfo.ExpandedView

        ImageButton {
            id: closeStripButton
            objectName: "closeButton"
            width: 30 * scaleFactor
            height: 30 * scaleFactor
            enabled: btnRow.visible
            backgroundImage.source: "qrc:///Icons/Icon_Collapse.png"
        }

        Item {
            id: okbtnholder
            width: 30 * scaleFactor
            height: 30 * scaleFactor

            ImageButton {
                id: okStripButton
                objectName: "okButton"
                width: 30 * scaleFactor
                height: 30 * scaleFactor
                enabled: btnRow.visible
                backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
                backgroundImage.opacity: 0.5
            }
        }
    }
}
