import QtQuick 2.6
import "qrc:///Components"

// The four pages that explain the loudspeaker network, as far as the window needs them: the
// page states and the buttons that the window turns into page changes.
PagePanel {
    id: speakerDiag

    signal nextBtnClicked()
    signal previousBTnClicked()
    signal skipBtnClicked()

    width: 900 * scaleFactor
    height: 600 * scaleFactor
    state: "Page1"
    states: [
        State { name: "Page1" },
        State { name: "Page2" },
        State { name: "Page3" },
        State { name: "Page4" }
    ]
    title: "Loudspeaker network"
    message: speakerDiag.state
    actionString: "Next"
    cancelString: "Skip"
    onActionClicked: nextBtnClicked()
    onCancelClicked: skipBtnClicked()
}
