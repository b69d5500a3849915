import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///qml/panels"
import "qrc:///Popups"
import "../host"

// The older onboarding pages, the name form, the back-panel flyout and the small older
// controls on the real models, with two test loudspeakers on 127.0.148.100 and .101 and the
// fake mixer on 127.0.148.150: older-controls-*.png in the folder OMBREL_SCREENSHOT_DIR names,
// each name ending in "-software" when drawn by the software renderer.
OlderControlsHost {
    id: host

    loudspeakers: 2
    designs: ["TarnF1", "TarnS1"]

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
        z: -1
    }

    Component {
        id: formComponent
        TextInputForm {
            z: 30
            visible: false
            title: "SAVE SHOW"
        }
    }

    Component {
        id: wifiInfoComponent
        WifiSettingInfo {}
    }

    Component {
        id: flyoutComponent
        Item {
            property alias flyout: theFlyout
            x: 40; y: 104; width: 944; height: 560
            SpeakerBackPanelFlyout { id: theFlyout }
        }
    }

    Component {
        id: galleryComponent
        Item {
            id: gallery
            property alias combo: combo
            property alias presets: presetPopup
            anchors.fill: parent

            Text {
                x: 20; y: 12
                color: "white"
                font.pixelSize: 14
                text: "meters 0, 0.3, 0.76, 1 · gain columns · back-panel and labelled switches · icon, badge · test toggles · picture boxes · presets"
            }
            Row {
                x: 20; y: 50; spacing: 14
                Repeater {
                    model: [0, 0.3, 0.76, 1]
                    Item {
                        width: 12; height: 220
                        SignalLevelMeter { level: modelData; backgndColor: "black" }
                    }
                }
            }
            Item {
                x: 120; y: 40; width: 70; height: 420
                InputSignalGainControl {
                    channelLabel: "XLR 1"
                    faderValue: -12.3
                    faderExternalValue: 0.6
                    rmsLevel1Internal: 0.7
                    isClipped: true
                    handleHeight: 0.67 * faderHandleHeight
                    fontsize: fs8
                }
            }
            Item {
                x: 210; y: 40; width: 84; height: 420
                property bool isSub: true
                InputSignalGainControl {
                    channelLabel: "XLR1/XLR2"
                    speakerNotSubs: false
                    faderValue: 3.3
                    faderExternalValue: 0.8
                    rmsLevel1Internal: 0.5
                    rmsLevel2Internal: 0.9
                    isClipped2: true
                    handleHeight: 0.67 * faderHandleHeight
                    fontsize: fs8
                }
            }
            Column {
                x: 320; y: 50; spacing: 16
                Item {
                    width: 240; height: 56
                    BackPanelToggleSwitch { titleTxt: "TUNING"; offLabel: "NORMAL"; onLabel: "BOOST" }
                }
                Item {
                    width: 240; height: 56
                    BackPanelToggleSwitch { titleTxt: "MIX"; offLabel: "TRUE"; onLabel: "50/50"; checkedState: false }
                }
                Item {
                    width: 240; height: 56
                    BackPanelToggleSwitch {}
                }
            }
            Column {
                x: 600; y: 50; spacing: 16
                Item { width: 220; height: 40; StyledLabelCheckBox { text: "LINK"; anchors.right: parent.right } }
                Item { width: 220; height: 40; StyledLabelCheckBox { text: "MUTE"; checkedState: false; anchors.right: parent.right } }
                Item { width: 220; height: 40; StyledLabelCheckBox { checkedState: false; onOffColoration: false } }
                Item { width: 220; height: 40; StyledLabelCheckBox { text: "OFF AIR"; enabled: false; anchors.right: parent.right } }
            }
            Rectangle {
                x: 860; y: 50; width: 60; height: 100
                color: QmlColors.gray64
                SpeakerIcon {}
            }
            Rectangle {
                x: 930; y: 50; width: 60; height: 100
                color: QmlColors.gray64
                VelkIcon { isRotated: true }
            }
            Row {
                x: 860; y: 180; spacing: 8; height: 20
                TestingButton { buttonText: "M" }
                TestingButton { buttonText: "F"; isActive: false }
                TestingButton { buttonText: "X"; isAllowed: false }
            }
            ImageComboBox {
                id: combo
                x: 330; y: 290
                width: 200; height: 60
                model: ["qrc:///Icons/RivoA.png", "qrc:///Icons/RivoB.png", "qrc:///Icons/RivoC.png"]
            }
            ImageComboBox {
                x: 560; y: 290
                width: 200; height: 60
                isBypassed: true
                selectedIndex: 2
                model: ["qrc:///Icons/RivoA.png", "qrc:///Icons/RivoB.png", "qrc:///Icons/RivoC.png"]
            }
            LoadPresetPopup {
                id: presetPopup
                x: 860; y: 220
            }
        }
    }

    TestCase {
        name: "OlderControlsScreens"
        when: windowShown

        function shoot(name) {
            wait(400)
            waitForRendering(host, 2000)
            var suffix = GraphicsInfo.api === GraphicsInfo.Software ? "-software" : ""
            var path = screenshotDirectory + "/older-controls-" + name + suffix + ".png"
            grabImage(host).save(path)
            console.log("screenshot: " + path)
        }

        function hideScreens() {
            for (var i = 0; i < host.screens.children.length; ++i)
                host.screens.children[i].visible = false
        }

        function test_renderTheScreens() {
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            verify(host.mixerRig.waitForConnection(), "the fake mixer answers")
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")

            // The small controls, with the first channel's presets as the mixer reports them.
            var channel = mixerModel.channelAt(0)
            channel.preset.presetList()
            host.mixerRig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Snare Drum 1^f:Piano^u:Sunday")
            tryVerify(function () { return channel.preset.presetNameList.length === 4 }, 5000)
            var gallery = createTemporaryObject(galleryComponent, host)
            gallery.presets.listViewModel = channel.preset.presetNameList
            gallery.presets.open()
            shoot("small")
            gallery.presets.close()
            mouseClick(findChild(gallery.combo, "boxArea"))
            shoot("small-combo-open")
            gallery.destroy()
            var full = host.rig.speakerByModel("TarnF1")
            var sub = host.rig.speakerByModel("TarnS1")
            host.rig.placeInGroup(full, QmlEnums.LeftMain)
            host.rig.placeInGroup(sub, QmlEnums.LeftSubs)

            // Two saved shows for the welcome box and the venue list.
            for (var name of ["Harbour Hall", "Friday Gig"]) {
                fileService.fileName = name
                appState.setModelDirty()
                fileService.save()
            }
            fileService.fileName = "Sunday Session"

            var form = createTemporaryObject(formComponent, host)
            form.value = "Friday Gig"
            form.visible = true
            shoot("name-form")
            form.visible = false

            hideScreens()
            host.onboard1.visible = true
            shoot("welcome")
            hideScreens()
            host.onBoardExistingVenue.visible = true
            fileService.savedVenueNames.setOnlySelected("Harbour Hall", true)
            shoot("existing-venue")
            hideScreens()
            appState.bandName = "The Quiet Ones"
            host.onboardConnect.visible = true
            shoot("names")
            findChild(host.onboardConnect, "venueName").text = "gigs/Harbour"
            shoot("names-refused")
            findChild(host.onboardConnect, "venueName").text = "Sunday Session"
            hideScreens()
            var wifi3 = host.onBoardWifi3
            for (var step = 1; step <= 3; ++step) {
                wifi3.pageNo = step
                wifi3.visible = true
                shoot("wifi-page3-step" + step)
            }
            hideScreens()
            var info = createTemporaryObject(wifiInfoComponent, host)
            shoot("wifi-info-page1")
            info.state = "Page2"
            shoot("wifi-info-page2")
            info.destroy()
            host.startupInfo.visible = true
            shoot("system-information")
            hideScreens()
            host.loadingVenueName = ""
            host.waitingDlg.visible = true
            shoot("waiting")
            hideScreens()

            // The flyout of each loudspeaker, with values the loudspeakers report.
            host.rig.setDeviceValue(full, "Node/Back Panel/XLR1InputGain", "-30")
            host.rig.setDeviceValue(full, "Node/Back Panel/XLR2RCAInputGain", "-6")
            host.rig.setDeviceValue(full, "Node/Back Panel/MicLineInput2", "Line")
            host.rig.setDeviceValue(full, "Node/Back Panel/Mix", "FiftyFifty")
            full.refreshSpeakerGain()
            host.rig.setDeviceValue(sub, "Node/Back Panel/XLRInputGains", "-12")
            sub.refreshSpeakerGain()
            host.rig.run(500)
            full.in1Meter = 0.6
            full.in2Meter = 0.85
            full.rcaMeter = 0.3
            full.in2Clip = true
            speakersModel.selectedSpeaker = full
            var flyout = createTemporaryObject(flyoutComponent, host)
            host.showFlyout = true
            shoot("flyout-full-range")
            mouseClick(flyout.flyout.input2.micLineButton)
            shoot("flyout-mic-warning")
            mouseClick(findChild(host.yesnoDlg, "noBtn"))
            flyout.destroy()
            host.showFlyout = false
            speakersModel.selectedSpeaker = sub
            sub.in1Meter = 0.5
            sub.in2Meter = 0.7
            flyout = createTemporaryObject(flyoutComponent, host)
            host.showFlyout = true
            shoot("flyout-subwoofer")
            flyout.destroy()
            host.showFlyout = false
            speakersModel.selectedSpeaker = null
            flyout = createTemporaryObject(flyoutComponent, host)
            shoot("flyout-no-loudspeaker")
            flyout.destroy()

        }
    }
}
