import QtQuick 2.7
import "qrc:///Popups"

// The first-use explanation pages of the loudspeaker side. Made the first time it opens, then kept.
PageOverlay {
    id: speakerOnBoardingOverlay
    width: 900 * scaleFactor
    height: 600 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5

    Component.onCompleted: visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)
    // The pages are made the first time they open, then kept: they open again where the
    // user left them unless the opener starts them at the first page.
    onAboutToShow: {
        if (!speakerOnBoardingLoader.item)
            speakerOnBoardingLoader.setSource("qrc:/Popups/SpeakerOnBoardingDiag1.qml",
                                              { "objectName": "speakerOnBoardingDiag1", "visible": false })
        speakerOnBoardingLoader.item.visible = true
    }

    // Opens the explanation pages at the first page.
    function openAtFirstPage() {
        open()
        speakerOnBoardingLoader.item.state = "Page1"
    }

    function closeIntoWifiSettings() {
        close()
        speakerOnBoardingLoader.item.visible = false
        wapOverlay.openSettings()
    }

    Loader {
        id: speakerOnBoardingLoader
        objectName: "speakerOnBoardingLoader"
        anchors.fill: parent
    }

    Connections {
        target: speakerOnBoardingLoader.item
        function onNextBtnClicked() {
            var pages = speakerOnBoardingLoader.item
            if (pages.state === "Page4")
                speakerOnBoardingOverlay.closeIntoWifiSettings()
            if (pages.state === "Page3")
                pages.state = "Page4"
            else if (pages.state === "Page2")
                pages.state = "Page3"
            else if (pages.state === "Page1")
                pages.state = "Page2"
        }
        function onPreviousBTnClicked() {
            var pages = speakerOnBoardingLoader.item
            if (pages.state === "Page2")
                pages.state = "Page1"
            else if (pages.state === "Page3")
                pages.state = "Page2"
            else if (pages.state === "Page4")
                pages.state = "Page3"
        }
        function onSkipBtnClicked() {
            speakerOnBoardingLoader.item.state = "Page1"
            speakerOnBoardingOverlay.closeIntoWifiSettings()
        }
    }
}
