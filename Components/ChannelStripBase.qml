import QtQuick 2.6
import ChannelInfo 1.0

// The root of every mixer strip: its width and background for each view of the strip
// (empty slot, normal, expanded, dynamics) and the artwork of an empty slot, a dashed
// outline with the prompt "Drag your Instrument here" and the slot's label. A strip raises
// dragDropHighlight while an instrument is dragged over it, which hides the empty-slot
// artwork; entering any view clears it again. The strips draw everything else above. A strip
// that opens its expanded or dynamics view has the row it stands in scrolled so that the
// whole of it lies in view.
Rectangle {
    id: cStripBaseRootItem

    // A ChannelInfo view value; the strips bind it to their model's view.
    property int channelView: ChannelInfo.EmptyView
    property bool dragDropHighlight: false
    // The label in the empty slot's box ("CH 3", "FX", "LINE LR").
    property alias channelNumberText: emptyChnlNumberTxt.text
    // Set once the strip is made: a strip made in a wide view has not opened it.
    property bool made: false

    width: 110 * scaleFactor
    height: 600 * scaleFactor
    radius: 20
    color: "transparent"
    border.width: 0
    border.color: "#3a6969"
    state: "EMPTY"

    // The row of strips that holds this one, if any: the list that can show a strip whole.
    function holdingRow() {
        for (var item = parent; item; item = item.parent) {
            if (typeof item.showWhole === "function")
                return item
        }
        return null
    }

    onChannelViewChanged: {
        if (made && (channelView === ChannelInfo.ExpandedView || channelView === ChannelInfo.DynamicView))
            showWholeLater.restart()
    }
    Component.onCompleted: made = true

    // Once the strip and its row have taken the new width.
    Timer {
        id: showWholeLater
        interval: 0
        onTriggered: {
            var row = cStripBaseRootItem.holdingRow()
            if (row)
                row.showWhole(cStripBaseRootItem)
        }
    }

    Item {
        id: imageBackground
        objectName: "emptySlotArtwork"
        anchors.fill: parent
        clip: true
        visible: cStripBaseRootItem.channelView == ChannelInfo.EmptyView
        opacity: Number(cStripBaseRootItem.channelView == ChannelInfo.EmptyView)

        Binding {
            target: imageBackground
            property: "visible"
            value: !cStripBaseRootItem.dragDropHighlight
            when: cStripBaseRootItem.dragDropHighlight
        }

        Image {
            anchors.fill: imageBackground
            source: "qrc:///Icons/EmptyStrip.png"
        }

        Image {
            id: emptyStripImg
            width: 102 * scaleFactor
            height: 102 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 5 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: 10
            source: "qrc:///Icons/EmptyStripTextBackground.png"
            fillMode: Image.PreserveAspectFit

            Text {
                id: emptyPanelText
                objectName: "emptyPanelText"
                // The square inscribed in the circle (its side is the diameter over the square
                // root of 2); the font shrinks until the wrapped prompt fits inside it.
                anchors.fill: emptyStripImg
                anchors.margins: emptyStripImg.width * (1 - Math.SQRT1_2) / 2
                text: "Drag your Instrument here"
                color: "#657280"
                font.pixelSize: 16 * fontFactor
                fontSizeMode: Text.Fit
                minimumPixelSize: 6
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Rectangle {
            id: emptyChnlNumberRect
            objectName: "emptyChannelNumberBox"
            width: 57 * scaleFactor
            height: 25 * scaleFactor
            anchors.top: emptyStripImg.bottom
            anchors.topMargin: 10 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"
            border.color: "#657280"
            radius: 2
            opacity: 0.3

            Text {
                id: emptyChnlNumberTxt
                width: parent.width
                height: parent.height
                text: "CH "
                color: "#FFFFFF"
                font.pixelSize: 14 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    states: [
        State {
            name: "EMPTY"
            when: cStripBaseRootItem.channelView == ChannelInfo.EmptyView
            PropertyChanges {
                target: cStripBaseRootItem
                width: 110 * scaleFactor
                color: "transparent"
                dragDropHighlight: false
            }
        },
        State {
            name: "NORMAL"
            when: cStripBaseRootItem.channelView == ChannelInfo.NormalView
            PropertyChanges {
                target: cStripBaseRootItem
                width: 137 * scaleFactor
                color: Qt.rgba(0, 0, 0, 0.4)
                dragDropHighlight: false
            }
        },
        State {
            name: "EXPANDED"
            when: cStripBaseRootItem.channelView == ChannelInfo.ExpandedView
            PropertyChanges {
                target: cStripBaseRootItem
                width: 277 * scaleFactor
                color: Qt.rgba(0, 0, 0, 0.4)
                border.width: 1
                dragDropHighlight: false
            }
        },
        State {
            name: "DYNAMICS"
            when: cStripBaseRootItem.channelView == ChannelInfo.DynamicView
            PropertyChanges {
                target: cStripBaseRootItem
                width: 1064 * scaleFactor
                color: Qt.rgba(0, 0, 0, 0.4)
                dragDropHighlight: false
            }
        }
    ]
}
