import QtQuick 2.6
import "qrc:///CustomControls"

// Says that no channel strip could be created because no input channel is free.
PopupBase {
    id: errPopup

    objectName: "channelFailedPopup"
    text: qsTr("Channel strip not created!. No Slots available.")
    cancelVisible: false
}
