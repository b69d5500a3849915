import QtQuick 2.6
import DvControls 1.0

// The button of the name form: a text button in the dialog colours (white text and border on
// dark blue) that never flips, so it keeps that look; its caption is `text`.
TextButton {
    id: root

    property string text: "OK"

    toggle: false
    buttonText: text
    available.textColor: "white"
    available.backgroundColor: QmlColors.darkBlue
    available.borderColor: "white"

    // The caption stays the same in every look.
    onTextChanged: {
        available.text = text
        unavailable.text = text
        active.text = text
    }
}
