import QtQuick 2.6
import DvControls 1.0

// One numbered button of the equaliser's band row. It never toggles itself: `buttonUp` (false =
// shown pressed, the selected band) is decided by its user. Reads `grayed` (the equaliser is
// off) from the component that creates it.
Item {
    id: root

    property alias buttonText: btn.buttonText
    property alias buttonUp: btn.buttonUp
    readonly property alias button: btn

    signal btnClicked()

    TextButton {
        id: btn
        objectName: "bandButton"
        width: parent.width
        height: parent.height
        buttonFontSize: 12 * fontFactor
        toggle: false
        active.backgroundColor: "#095571"
        active.borderColor: "transparent"
        active.textColor: "#FFFFFF"
        available.backgroundColor: "#082037"
        available.borderColor: "#657280"
        available.textColor: "#657280"
        unavailable.borderColor: root.dimmed ? QmlColors.gray45 : QmlColors.gray77
        unavailable.textColor: root.dimmed ? QmlColors.gray45 : QmlColors.gray77
        onBtnClicked: root.btnClicked()
    }

    readonly property bool dimmed: typeof grayed !== "undefined" && grayed
}
