import QtQuick 2.6
import DvControls 1.0
import "qrc:///CustomControls"
import "qrc:///Components"

// The mixer's working surface: the instrument cluster at the left while setting up, and a
// scrolling row of channel strips (or of aux-send strips), or nothing while the mixer cannot
// be used. The row does not scroll while a fader is held.
Item {
    id: contentAreaItem

    property bool shouldVisible: mixerModel.isDisconnected ? false
                                 : mixerModel.inDeviceView ? false
                                 : mixerModel.miniModeView ? false
                                 : appState.inMixerMode
    // The height that the window's view switch takes in the area's bottom-left corner: the
    // instrument cluster ends above it, so that the switch covers none of its list.
    property real cornerReserve: 0
    // The width that the output section's tab and its press area take at the area's right
    // edge, beside the strips' headers: the row ends before it, so that the tab neither covers
    // a strip nor takes the presses meant for one.
    property real edgeReserve: 0

    Item {
        id: instClusterRect
        objectName: "instClusterRect"
        width: visible ? instCluster.width : 0
        height: parent.height - contentAreaItem.cornerReserve
        clip: true
        visible: !mixerModel.inDeviceView && appState.appMode === AppState.SetupMode

        InstrumentCluster {
            id: instCluster
            height: parent.height
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    KeptPopup {
        id: errPopup
        objectName: "channelFailedPopup"
        parentItem: contentAreaItem
        source: "qrc:/Popups/ChannelFailedPopup.qml"
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onChannelStripCreationFailed() { errPopup.open() }
    }

    Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) {
            var stripSteps = ["OB_CHANNEL_STRIP", "OB_CHANNEL_MENU", "OB_EDIT_ACTION", "OB_DELETE_ACTION",
                              "OB_GROUP_ACTION", "OB_PAIR_ACTION", "OB_DYNAMICS_ACTION"]
            // A row not made yet starts at its beginning.
            if (stripSteps.indexOf(String(currentStep)) >= 0 && chRowLoader.item)
                chRowLoader.item.positionViewAtIndex(0, ListView.Beginning)
        }
    }

    // Nothing while the mixer cannot be used, else the aux-send row or the channel row.
    Item {
        id: stackLayout
        objectName: "stripStack"

        property int currentIndex: !contentAreaItem.shouldVisible ? 0 : (mixerModel.auxSendMode ? 1 : 2)

        anchors.left: instClusterRect.right
        anchors.leftMargin: 52 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: Math.max(10 * scaleFactor, contentAreaItem.edgeReserve)

        // The aux-send row and the channel row are each made the first time they are shown
        // and kept, with their scroll positions, for the next time: hidden, each strip would
        // hold some hundreds of items, and until a mixer is connected neither row nor the
        // strips' types are loaded.
        ShownLoader {
            id: auxRowLoader
            objectName: "auxRowLoader"
            anchors.fill: parent
            visible: shown
            shown: stackLayout.currentIndex === 1
            itemSource: "qrc:/Components/StripRow.qml"
            itemProperties: ({ "objectName": "chList1", "model": auxSendModel })
        }

        ShownLoader {
            id: chRowLoader
            objectName: "chRowLoader"
            anchors.fill: parent
            visible: shown
            shown: stackLayout.currentIndex === 2
            itemSource: "qrc:/Components/StripRow.qml"
            itemProperties: ({ "objectName": "chList", "model": mixerModel })
        }
    }
}
