import QtQuick 2.6
import DvControls 1.0

// The push button of the older mixer strips: a text button in white on dark grey, with a
// greyed variant of its up and down looks. `grayed` only changes colours; a disabled button
// shows the unavailable look whatever it says.
Item {
    id: root

    property string text: ""
    property bool toggle: true
    property bool grayed: false
    property alias buttonUp: button.buttonUp

    signal btnClicked()

    width: defBtnWidth
    height: defBtnHeight

    TextButton {
        id: button
        objectName: "button"
        width: root.width
        height: root.height
        buttonText: root.text
        toggle: root.toggle
        buttonFontSize: fs10
        enabled: root.enabled
        available.textColor: root.grayed ? QmlColors.gray100 : QmlColors.white
        available.borderColor: root.grayed ? QmlColors.gray100 : QmlColors.white
        available.backgroundColor: root.grayed ? QmlColors.gray35 : QmlColors.gray34
        active.textColor: QmlColors.gray77
        active.borderColor: root.grayed ? QmlColors.gray100 : QmlColors.white
        active.backgroundColor: root.grayed ? QmlColors.gray55 : QmlColors.halfWhite
        unavailable.textColor: QmlColors.gray100
        unavailable.borderColor: QmlColors.gray100
        unavailable.backgroundColor: QmlColors.gray35
        onBtnClicked: root.btnClicked()
    }
}
