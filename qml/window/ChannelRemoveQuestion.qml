import QtQuick 2.7
import "qrc:///Popups"

// Asks before a channel's instrument, or the ticked channels, are removed. Made the first time it
// opens, then kept.
ActionPromptPopup {
    id: channelRemoveQuestion

    height: 200 * scaleFactor
    width: 800 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    visible: false
    dim: false
    actionString: "Yes"
    cancelString: "No"
    titleString: channelRemovePopup.removeSelectedChannels
                 ? "Do you want to remove the selected Channel(s)?"
                 : "Do you want to remove the '" + channelRemovePopup.channelTypeName
                   + "' Instrument from Channel " + (channelRemovePopup.channelIndex + 1) + "?"

    onActionBtnClicked: {
        if (channelRemovePopup.removeSelectedChannels) {
            var first = mixerModel.channelAt(0)
            if (first && first.selectedforGrouping)
                onBoardingWizard.resumeVisible = false
            mixerModel.deleteSelectedChannels()
            mixerModel.unSelectAllChannels()
            close()
        } else {
            if (channelRemovePopup.channelIndex === 0)
                onBoardingWizard.resumeVisible = false
            mixerModel.removeAt(channelRemovePopup.channelIndex)
            close()
        }
        channelRemovePopup.removeSelectedChannels = false
    }
    onCancelBTnClicked: {
        channelRemovePopup.removeSelectedChannels = false
        mixerModel.unSelectAllChannels()
        close()
        if (multiSelectBarLoader.item)
            multiSelectBarLoader.item.selectAllCheckMark.checked = false
    }
}
