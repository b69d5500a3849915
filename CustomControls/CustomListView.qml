import QtQuick 2.6

// Vertical list of text entries with one current entry, lit in a green-cyan tint. A click
// or double click makes a row current and then tells the owner.
ListView {
    id: listviewRoot

    property string selectedItemText: currentIndex !== -1 && currentItem ? currentItem.selectedText : ""
    property int horizontalTextAlignment: Text.AlignHCenter

    signal clicked()
    signal doubleClicked()

    spacing: 2
    clip: true

    delegate: Item {
        property string selectedText: modelData

        width: listviewRoot.width
        height: 45 * scaleFactor

        Rectangle {
            anchors.fill: parent
            opacity: 0.15
            color: listviewRoot.currentIndex === index ? "#50E3C2" : "#657280"
        }

        Text {
            id: txt
            anchors.fill: parent
            anchors.leftMargin: 2 * scaleFactor
            anchors.rightMargin: 2 * scaleFactor
            color: "#FFFFFF"
            opacity: listviewRoot.currentIndex === index ? 1 : 0.4
            elide: Text.ElideRight
            horizontalAlignment: listviewRoot.horizontalTextAlignment
            verticalAlignment: Text.AlignVCenter
            text: modelData
            font.pixelSize: 16 * fontFactor
        }

        MouseArea {
            id: ma
            anchors.fill: parent
            onClicked: {
                listviewRoot.currentIndex = index
                listviewRoot.clicked()
            }
            onDoubleClicked: {
                listviewRoot.currentIndex = index
                listviewRoot.doubleClicked()
            }
        }
    }
}
