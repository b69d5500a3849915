import QtQuick 2.6
import "qrc:///CustomControls"

// One selector column of the lobby page: an up arrow, a list showing four rows at a time and a
// down arrow. The arrows step the current row (no wrap-around); a click on a row makes it
// current and is reported by rowClicked. With `showStatus` the rows are the lobby device list's
// (model name and an online dot on the mixer rows); otherwise plain texts.
Item {
    id: selector

    property alias list: listView
    property alias model: listView.model
    property alias currentIndex: listView.currentIndex
    property bool arrowsEnabled: true
    property bool showStatus: false
    property color currentColor: "#0D2827"
    property color otherColor: "#10171C"
    property color currentTextColor: "#96A2A1"
    property color otherTextColor: "#575C60"

    signal rowClicked(int row)

    height: 281 * scaleFactor

    ImageButton {
        id: topNudge
        objectName: "topNudge"
        width: 19 * scaleFactor
        height: 11 * scaleFactor
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: selector.arrowsEnabled
        backgroundImage.source: "qrc:///Icons/UpArrow.png"
        onClicked: {
            if (listView.currentIndex > 0)
                listView.currentIndex = listView.currentIndex - 1
        }
    }

    ListView {
        id: listView
        objectName: "selectorList"
        anchors.top: topNudge.bottom
        anchors.bottom: bottomNudge.top
        anchors.topMargin: 5 * scaleFactor
        anchors.bottomMargin: 5 * scaleFactor
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: 2 * scaleFactor
        highlightFollowsCurrentItem: false

        delegate: Rectangle {
            id: row
            objectName: "row" + index
            readonly property bool current: ListView.isCurrentItem
            width: listView.width
            height: (listView.height - 3 * listView.spacing) / 4
            color: selector.enabled ? (current ? selector.currentColor : selector.otherColor)
                                    : Qt.darker(current ? selector.currentColor : selector.otherColor, 1.5)

            Text {
                anchors.fill: parent
                anchors.leftMargin: 30 * scaleFactor
                anchors.rightMargin: 30 * scaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: selector.showStatus ? model.modelName : model.modelData
                font.pixelSize: 16 * fontFactor
                color: {
                    if (!selector.enabled)
                        return Qt.darker(row.current && selector.showStatus ? "#575C60"
                                                                              : (row.current ? selector.currentTextColor
                                                                                             : selector.otherTextColor), 1.5)
                    return row.current ? selector.currentTextColor : selector.otherTextColor
                }
            }

            Rectangle {
                objectName: "statusDot"
                visible: selector.showStatus && index > 0
                width: 12 * scaleFactor
                height: 12 * scaleFactor
                radius: width / 2
                anchors.right: parent.right
                anchors.rightMargin: 15 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                color: selector.showStatus && model.online ? "#50E3C2" : "#FF776C"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    listView.currentIndex = index
                    selector.rowClicked(index)
                }
            }
        }
    }

    ImageButton {
        id: bottomNudge
        objectName: "bottomNudge"
        width: 19 * scaleFactor
        height: 11 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: selector.arrowsEnabled
        backgroundImage.source: "qrc:///Icons/DownArrow.png"
        onClicked: {
            if (listView.currentIndex < listView.count - 1)
                listView.currentIndex = listView.currentIndex + 1
        }
    }
}
