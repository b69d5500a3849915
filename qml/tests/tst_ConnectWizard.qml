import QtQuick 2.7
import QtTest 1.2
import LobbySystemListModel 1.0
import "qrc:///Components"
import "host"

// The connect-to-mixer wizard, the send-or-receive prompt and the quick list of discovered
// mixers on the real models, with fake mixers answering the discovery on 127.0.143.2 (a RivoA,
// which also takes the connection) and 127.0.143.3 (a RivoC).
LobbyHost {
    id: host

    width: 1366
    height: 768
    lobbyMixerType: "rivoa"
    moreMixers: ["rivoc"]

    Component {
        id: inputDetailsComponent
        DeviceViewInputDetails {}
    }

    TestCase {
        name: "ConnectWizard"
        when: windowShown && host.screens !== null

        function item(name) {
            var found = findChild(host.screens, name)
            verify(found !== null, name + " exists")
            return found
        }
        function stored() {
            var text = host.lobby.indexText()
            return text === "" ? {} : JSON.parse(text)
        }
        function addSystem(name, typeIndex) {
            lobbySystemListModel.createNewSystem(name)
            lobbySystemListModel.addSystemToExistingList()
            var row = lobbySystemListModel.systemCount - 1
            lobbySystemListModel.setIndexData(row, lobbyDeviceListModel.getIndexData(typeIndex),
                                              LobbySystemListModel.SystemTypeRole)
            lobbySystemListModel.setIndexData(row, typeIndex, LobbySystemListModel.SystemTypeIndexRole)
            return row
        }
        // Opens the wizard and picks the mixer at that address on its first page.
        function pick(address) {
            var wizard = item("devicesDiscoveredListPopup")
            wizard.open()
            tryCompare(wizard, "visible", true)
            var grid = item("deviceGridView")
            tryCompare(grid, "count", 2)
            tryVerify(function() { return findChild(grid, "deviceTile1") !== null })
            for (var row = 0; row < grid.count; ++row) {
                var tile = findChild(grid, "deviceTile" + row)
                if (tile && tile.modelRef.ipAddress === address) {
                    mouseClick(tile)
                    return
                }
            }
            fail("no tile for " + address)
        }

        function initTestCase() {
            compare(host.lobby.discover(), 2, "both fakes answer the discovery")
        }

        function cleanup() {
            var names = ["devicesDiscoveredListPopup", "sendReceivePrompt", "discoveredListPopup"]
            for (var i = 0; i < names.length; ++i) {
                var popup = findChild(host.screens, names[i])
                if (popup && popup.visible)
                    popup.close()
            }
        }

        // The wizard's pages are made when it first opens; before, it holds no items.
        function test_a0_thePagesAreMadeOnFirstOpening() {
            var wizard = item("devicesDiscoveredListPopup")
            var pages = item("wizardPages")
            compare(pages.item, null)
            compare(findChild(host.screens, "selectMixerDevice"), null)
            wizard.open()
            tryCompare(wizard, "opened", true)
            verify(pages.item, "opening makes the pages")
            verify(item("selectMixerDevice").visible)
            compare(item("stack").currentIndex, 0)
            wizard.close()
            tryCompare(wizard, "visible", false)
            verify(pages.item, "they are kept")
        }

        function test_a_theMixerFoundIsReceivedIntoANewSystem() {
            var studio = addSystem("Studio", 1)
            lobbySystemListModel.loadSystem(studio)
            // Without a mixer the list has the mixer model simulate one of the system's model.
            tryCompare(lobbySystemListModel, "currentSystemType", "BELVANE RivoA", 5000)
            compare(lobbySystemListModel.syncAction, SessionOpening.Send)
            // Studio's first channel has a preset, which the device view's details show.
            tryVerify(function() { return mixerModel.channelAt(0) !== null })
            mixerModel.channelAt(0).presetName = "Drums OH"
            var details = createTemporaryObject(inputDetailsComponent, host, { mixerChannel: mixerModel.channelAt(0) })
            compare(findChild(details, "presetValueText").text, ": Drums OH")

            var wizard = item("devicesDiscoveredListPopup")
            wizard.open()
            compare(lobbySystemListModel.syncAction, SessionOpening.Send, "the wizard tells its choice only as it ends")
            var cont = item("continueButton")
            verify(!cont.enabled, "nothing chosen yet")
            pick(host.lobby.mixerAddress)
            var tile = item("deviceGridView").currentItem
            compare(findChild(tile, "tileLabel").text, "rivoa: 127.0.143.2")
            verify(cont.enabled)
            mouseClick(cont)
            var stack = item("stack")
            compare(stack.currentIndex, 1)

            var connect = item("connectMixerDevice")
            verify(connect.mixerMatches)
            compare(connect.state, "ConfirmReceive")
            compare(item("deviceText").text, "Receive current settings from the mixer hardware")
            verify(item("sendSettingsRect").visible && !item("loadNewRect").visible)
            waitForRendering(connect)
            mouseClick(findChild(item("sendSettingsRect"), "cardArea"))
            compare(connect.state, "ConfirmSend")
            mouseClick(item("continueBtn"))
            compare(stack.currentIndex, 2)
            mouseClick(findChild(item("confirmMixerDevice"), "backBtn"))
            compare(stack.currentIndex, 1)
            compare(lobbySystemListModel.syncAction, SessionOpening.Send, "going back tells nothing")
            compare(connect.state, "ConfirmReceive", "a new visit starts on receive again")
            mouseClick(item("continueBtn"))

            var confirm = item("confirmMixerDevice")
            compare(findChild(confirm, "confirmButton").text, "Receive from Mixer")
            verify(item("contentRectReceive").visible)
            waitForRendering(confirm)
            mouseClick(findChild(confirm, "confirmButton"))
            var prompt = findChild(confirm, "createSystemPropmt")
            tryCompare(prompt, "visible", true)
            compare(prompt.systemNameString.text, "New System 1")
            prompt.systemNameString.text = "Studio"
            mouseClick(findChild(prompt, "promptOkButton"))
            var message = findChild(prompt, "nameMessage")
            tryCompare(message, "visible", true)
            compare(message.titleString, "'Studio' already exits.")
            message.close()
            prompt.systemNameString.text = "Gig"
            mouseClick(findChild(prompt, "promptOkButton"))
            verify(!wizard.visible)
            compare(stack.currentIndex, 0, "closing returns to the first page")
            compare(lobbySystemListModel.syncAction, SessionOpening.New)

            // The new system is made, selected and connected to the mixer.
            tryCompare(lobbySystemListModel, "currentSystemName", "Gig", 5000)
            var gig = stored().lobbySystems[1]
            compare(gig.systemName, "Gig")
            compare(gig.systemType, "BELVANE RivoA")
            compare(gig.venueType, "NONE")
            tryVerify(function() { return host.lobby.mixerConnected() }, 10000, "the mixer is connected")
            tryVerify(function() { return host.lobby.mixerOpening().indexOf("GET /raw HTTP1.1") === 0 }, 5000)
            tryCompare(mixerModel, "isDisconnected", false, 10000)
            compare(mixerModel.ipAddress, "127.0.143.2")
            compare(lobbySystemListModel.selectedIpAddress, "", "the wizard's choice is used once")
            // The received system has none of Studio's channel data.
            compare(mixerModel.channelAt(0).presetName, "No Preset")
            compare(findChild(details, "presetValueText").text, ": No Preset")
            tryCompare(lobbySystemListModel, "syncAction", SessionOpening.Receive, 10000)

            // The connected mixer is marked and cannot be chosen again.
            wizard.open()
            pick(host.lobby.mixerAddress)
            verify(findChild(item("deviceGridView").currentItem, "connectedMark").visible)
            verify(!item("continueButton").enabled)
            // The page says why Continue is grey.
            var note = item("alreadyConnectedNote")
            verify(note.visible, "the page says why Continue takes no press")
            compare(note.text, "This mixer is already connected.")
            wizard.close()

            // The send-or-receive prompt starts on receive; Confirm asks the mixer for everything.
            var sendReceive = item("sendReceivePrompt")
            var receiving = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'receiving' }", host)
            receiving.target = sendReceive
            sendReceive.open()
            tryCompare(sendReceive, "visible", true)
            var send = findChild(sendReceive, "sendSettingsRect")
            var receive = findChild(sendReceive, "receiveSettingsRect")
            verify(receive.checked)
            verify(!send.checked)
            waitForRendering(send)
            mouseClick(findChild(send, "cardArea"))
            verify(send.checked && !receive.checked)
            sendReceive.close()
            sendReceive.open()
            tryCompare(sendReceive, "visible", true)
            verify(receive.checked, "every opening starts on receive")
            mouseClick(item("confirmBtn"))
            verify(!sendReceive.visible)
            compare(receiving.count, 1)
            tryVerify(function() { return host.lobby.mixerLines().indexOf("INIT") >= 0 }, 5000,
                      "the mixer is asked for its settings")
        }

        function test_b_anotherMixerModelIsOnlyLoadedAsNew() {
            compare(lobbySystemListModel.currentSystemType, "BELVANE RivoA")
            pick("127.0.143.3")
            mouseClick(item("continueButton"))
            var connect = item("connectMixerDevice")
            verify(!connect.mixerMatches)
            compare(connect.state, "ConfirmLoadNew")
            verify(item("warningText").visible)
            verify(!item("deviceText").visible)
            verify(item("loadNewRect").visible && !item("receiveSettingsRect").visible)
            mouseClick(item("continueBtn"))
            compare(findChild(item("confirmMixerDevice"), "confirmButton").text, "Create New System")
            verify(item("contentRectLoadNew").visible)
            mouseClick(findChild(item("confirmMixerDevice"), "wizardCloseButton"))
            verify(!item("devicesDiscoveredListPopup").visible)
            compare(item("stack").currentIndex, 0)
        }

        function test_c_theQuickListConnectsWithOneClick() {
            var list = item("discoveredListPopup")
            list.open()
            tryCompare(list, "visible", true)
            compare(discoveredDeviceListModel.rowCount(), 2)
            // The views apply model changes when they are laid out, once the popup shows.
            tryCompare(item("connectToDevice"), "text", "Connect to device")
            verify(!item("upArrowButton").visible, "two rows need no arrows")
            var view = item("deviceListView")
            tryVerify(function() { return findChild(view, "listDelegate1") !== null })
            verify(findChild(findChild(view, "listDelegate0"), "connectedItem").visible)
            // Closed and opened again, it is the same list on the row the user moved to.
            view.currentIndex = 1
            list.close()
            tryCompare(list, "visible", false)
            list.open()
            tryCompare(list, "visible", true)
            compare(item("deviceListView"), view)
            compare(view.currentIndex, 1)
            ioNexaDiscoveryThread.startDiscovery = true
            mouseClick(findChild(view, "listDelegate1"))
            verify(!list.visible)
            verify(!ioNexaDiscoveryThread.startDiscovery)
            compare(mixerModel.ipAddress, "127.0.143.3")
        }

        function test_d_theNoticeLeadsToTheWizard() {
            var notice = item("newDevicesFoundPopup")
            notice.open()
            tryCompare(notice, "visible", true)
            mouseClick(findChild(notice, "noticeArea"))
            verify(!notice.visible || notice.opacity < 1)
            tryCompare(item("devicesDiscoveredListPopup"), "visible", true)
        }

        function test_e_mixersThatGoSilentLeaveTheLists() {
            host.lobby.silenceMixers()
            compare(host.lobby.discover(), 0)
            var list = item("discoveredListPopup")
            list.open()
            tryCompare(item("connectToDevice"), "text", "No devices to connect")
            compare(lobbyDeviceListModel.getIndexData(1, 258), false, "RivoA no longer online")
        }
    }
}
