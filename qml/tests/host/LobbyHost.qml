import QtQuick 2.7
import QtQuick.Controls 2.0
import OmbrelTest 1.0
import "qrc:///Components"
import "qrc:///Popups"

// The test host of the lobby screens: the real mixer model of a MixerRig (offline) and the
// real lobby models of a LobbyRig, with its fake mixers on 127.0.143.x. Once the models are up,
// `screens` holds the window's lobby overlays and popups as the main window declares them
// (My Systems, the lobby page, the connect wizard, the send-or-receive prompt, the discovered
// devices popup, the new-devices notice and the mode popup), with stand-ins for the other
// window items they reach. A case finds them by object name under `screens`.
MixerHost {
    id: lobbyHost

    // The first fake mixer's model token, and the models of further ones that only answer
    // the discovery.
    property string lobbyMixerType: "rivoa"
    property var moreMixers: []
    readonly property LobbyRig lobby: lobbyRig
    readonly property Item screens: screensLoader.item

    property QtObject lobbySystemListModel: lobbyRig.lobbySystemListModel
    property QtObject lobbyDeviceListModel: lobbyRig.lobbyDeviceListModel
    property QtObject discoveredDeviceListModel: lobbyRig.discoveredDeviceListModel
    property QtObject ioNexaDiscoveryThread: QtObject { property bool startDiscovery: false }
    property QtObject appSettings: AppSettingsStub {}

    mixerType: "rivoa"

    LobbyRig {
        id: lobbyRig
        mixerModel: lobbyHost.mixerModel
        mixerType: lobbyHost.lobbyMixerType
        moreMixers: lobbyHost.moreMixers
    }

    Loader {
        id: screensLoader
        anchors.fill: parent
        active: lobbyHost.lobbySystemListModel !== null && lobbyHost.lobbyDeviceListModel !== null
                && lobbyHost.discoveredDeviceListModel !== null
        sourceComponent: Item {
            anchors.fill: parent

            // Stand-ins for the window items the mode popup and the discovered devices
            // popup reach.
            QtObject {
                id: masterPanel
                objectName: "masterPanel"
                property bool expanded: false
                property bool expandAnimation: true
                property QtObject masterContent: QtObject { property bool visible: false }
            }
            QtObject {
                id: onboardingBase
                objectName: "onboardingBase"
                property Item hilitItem: null
                property int offsetY: 0
            }
            PopupStandIn {
                id: wapOverlay
                objectName: "wapOverlay"
                function openSettings() {
                    open()
                    wapDialog.visible = true
                }
            }
            QtObject { id: wapDialog; objectName: "wapDialog"; property bool visible: false }
            PopupStandIn {
                id: onBoardingSpeakerOverlay
                objectName: "onBoardingSpeakerOverlay"
                function openAtFirstPage() {
                    open()
                    speakerOnBoardingDiag1.state = "Page1"
                    speakerOnBoardingDiag1.visible = true
                }
            }
            QtObject {
                id: speakerOnBoardingDiag1
                objectName: "speakerOnBoardingDiag1"
                property string state: ""
                property bool visible: false
            }
            Item {
                id: discoImage
                x: parent.width - 100
                y: 10
                width: 60
                height: 60
            }

            PageOverlay {
                id: mySytemOverlay
                objectName: "mySytemOverlay"
                width: parent.width
                height: parent.height
                // Follows the list a restart of the rig puts in place.
                Connections {
                    target: lobbySystemListModel
                    function onCurrentLobbySystemChanged() { mySytemOverlay.close() }
                }
                MySystem {
                    id: mySystem
                    objectName: "mySystem"
                }
            }

            PageOverlay {
                id: lobbyOverlay
                objectName: "lobbyOverlay"
                property alias index: lobbyPage.index
                width: parent.width
                height: parent.height
                LobbyPage {
                    id: lobbyPage
                    objectName: "lobbyPage"
                    onSaveClicked: lobbyOverlay.close()
                    onCancelClicked: lobbyOverlay.close()
                    onCreateSystemClicked: lobbyOverlay.close()
                }
            }

            DevicesDiscoveredListPopup {
                id: devicesDiscoveredListPopup
                objectName: "devicesDiscoveredListPopup"
                width: 900 * scaleFactor
                height: 600 * scaleFactor
                x: (parent.width - width) * 0.5
                y: (parent.height - height) * 0.5
                padding: 0
                modal: true
                focus: true
                closePolicy: Popup.NoAutoClose
            }

            SendReceivePrompt {
                id: sendReceivePrompt
                objectName: "sendReceivePrompt"
                width: 660 * scaleFactor
                height: 400 * scaleFactor
                x: (parent.width - width) * 0.5
                y: (parent.height - height) * 0.5
            }

            DevicesDiscoveredPopup {
                id: discoveredListPopup
                objectName: "discoveredListPopup"
                modal: true
                x: discoImage.x + discoImage.width - width
                y: discoImage.y + discoImage.height + 5 * scaleFactor
            }

            NewDevicesFoundPopup {
                id: newDevicesFoundPopup
                objectName: "newDevicesFoundPopup"
                property bool showNewDevicesFoundPopupLater: false
                x: discoImage.x + discoImage.width - width
                y: discoImage.y + discoImage.height + 5 * scaleFactor
            }

            LandingPageModePopup {
                id: landingPageModePopup
                objectName: "landingPageModePopup"
                x: 200
                width: 300 * scaleFactor
                height: implicitContentHeight
                topMargin: 60 * scaleFactor
            }

            IONEXADiscoveryPopup {
                id: ioNexaDiscoveryPopup
                objectName: "ioNexaDiscoveryPopup"
                width: 1050 * scaleFactor
                height: 850 * scaleFactor
                x: (parent.width - width) * 0.5
                y: (parent.height - height) * 0.5
            }
        }
    }
}
