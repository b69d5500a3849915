import QtQuick 2.6

// The loudspeaker set-up page, as far as the window needs it: the names it gives the
// controls placed inside it.
Item {
    id: mainPanelRoot

    property real delBtnSize: width * 0.03
    property int zmuting: 3
    property int zselection: 8
    property real fs10: 10 * fontFactor
    property real fs12: 12 * fontFactor
    property int zcombobox: 5

    Text {
        objectName: "speakerPageTitle"
        anchors.centerIn: parent
        text: "Loudspeakers"
        color: "#657280"
        font.pixelSize: 28 * fontFactor
    }
}
