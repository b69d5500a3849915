import QtQuick 2.6
import QtQuick.Controls 2.0

// Asks whether the stored system goes to the newly connected mixer or the mixer's state is
// received, as far as the window needs it.
ActionPromptPopup {
    id: sendReceive

    signal receiving()

    titleString: "Send the stored system to the mixer, or receive the mixer's settings?"
    actionString: "Send"
    cancelString: "Receive"
    onActionBtnClicked: close()
    onCancelBTnClicked: {
        close()
        receiving()
    }
}
