import QtQuick 2.7
import ApplicationUpdater 1.0
import "qrc:///Popups"

// Offers a newer version of the application, then its download and installation. Made the first
// time it opens, then kept.
ApplicationUpdaterPrompt {
    id: updatePrompt
    titleString: applicationUpdaterPrompt.titleString
    okText: applicationUpdaterPrompt.okText
    width: 830 * scaleFactor
    height: 210 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
    cancelText: "Cancel"
    okButtonEnabled: applicationUpdater.isIdle
    cancelButtonEnabled: applicationUpdater.isIdle
    cancelButtonVisible: applicationUpdater.isIdle
    progressBarValue: applicationUpdater.progress

    onOkButtonClicked: {
        if (applicationUpdater.updateState === ApplicationUpdater.DownloadUpdate)
            applicationUpdater.downLoadUpdate()
        else if (applicationUpdater.updateState === ApplicationUpdater.InstallUpdate)
            applicationUpdater.installUpdate()
    }
    onCancelButtonClicked: {
        close()
        applicationUpdater.reset()
    }
    Component.onCompleted: visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)
}
