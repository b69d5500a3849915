import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// Asks before an instrument dropped on a channel in use takes that channel.
PopupBase {
    id: replacePopup

    property int instrumentType: -1
    property int instrument: -1
    property int channelIndex: -1

    text: "Do you want to replace the Channel?"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    okText: "Yes"
    cancelText: "No"
    onOkClicked: mixerModel.addInstrumentAtChannelSlot(replacePopup.channelIndex, replacePopup.instrument,
                                                       replacePopup.instrumentType)
}
