import QtQuick 2.6
import "qrc:///CustomControls"

// Says that no channel strip could be created because no input channel is free; centred in
// its parent.
PopupBase {
    id: errPopup

    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    text: qsTr("Channel strip not created!. No Slots available.")
    cancelVisible: false
}
