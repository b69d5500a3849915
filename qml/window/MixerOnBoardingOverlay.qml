import QtQuick 2.7
import "qrc:///Popups"

// The first-use explanation of the mixer's Wi-Fi. Made the first time it opens, then kept.
PageOverlay {
    id: mixerOnBoardingOverlay
    width: parent.width
    height: parent.height
    Component.onCompleted: visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)
    // Made the first time it opens, then kept.
    onAboutToShow: {
        if (!mixerOnBoardingLoader.item)
            mixerOnBoardingLoader.setSource("qrc:/Popups/MixerOnBoardingDiag1.qml", {
                "objectName": "mixerOnBoardingDiag1",
                "contentString": "Go to your device Wi-Fi Setup and choose a Wi-Fi network labelled \"Belvane Rivo_XX\" and connect. The default setting requires no password. Once you are connected, return to this application.",
                "contentString2": "If you want to use an external Wi-Fi network or a stand-alone access point, look for Advanced Ombrel setup here:\n https://video.dorvic.example/ombrel-setup"
            })
    }

    Loader {
        id: mixerOnBoardingLoader
        objectName: "mixerOnBoardingLoader"
        anchors.fill: parent
    }

    Connections {
        target: mixerOnBoardingLoader.item
        function onOkBtnClicked() {
            mixerOnBoardingOverlay.close()
            appSettings.showMixerOnBoarding = false
            onBoardingWizard.show(mixerModel.isDisconnected ? "OB_DEVICE_DISCOVERY" : "OB_ADD_INSTRUMENT")
        }
    }
}
