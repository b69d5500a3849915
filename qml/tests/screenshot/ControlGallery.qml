import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:///CustomControls"
import "qrc:///Components"
import "qrc:///Popups"
import "qrc:///qml/controls"
import "../host"

// Every reusable control on one page, rendered with OpenGL and saved as controls.png in the
// folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at.
PanelTestHost {
    id: host

    width: 1260
    height: 1000

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Grid {
        x: 20
        y: 20
        columns: 5
        columnSpacing: 30
        rowSpacing: 30

        Column {
            spacing: 6
            Text { text: "CustomSlider"; color: "#657280" }
            Row {
                spacing: 20
                CustomSlider { width: 40 * scaleFactor; height: 200; orientation: Qt.Vertical; value: 0.7 }
                CustomSlider { width: 40 * scaleFactor; height: 200; orientation: Qt.Vertical; value: 0.3; handleColor: "#F5A623" }
            }
            CustomSlider { width: 150; height: 20; value: 0.4; isPanControl: true }
        }
        Column {
            spacing: 6
            Text { text: "Meter"; color: "#657280" }
            Row {
                spacing: 12
                Meter { height: 200; level: 0.5 }
                Meter { height: 200; level: 0.85 }
                Meter { height: 200; level: 1.2 }
            }
            Meter { orientation: Qt.Horizontal; width: 150; level: 0.7 }
        }
        Column {
            spacing: 6
            Text { text: "PanZoom / PanControl"; color: "#657280" }
            PanZoom { value: 0.3 }
            PanControl { zoom: true; value: 0.8; stepSize: 0.1; label: "Balance" }
        }
        Column {
            spacing: 6
            Text { text: "DialZoom (held) / DialControl"; color: "#657280" }
            Item {
                width: 200
                height: 140
                DialZoom { id: heldDial; anchors.centerIn: parent; width: 90 * scaleFactor; height: 90 * scaleFactor; value: 0.6; stepSize: 0.01; units: "dB" }
            }
            DialControl { width: 90 * scaleFactor; height: 90 * scaleFactor; value: 0.35; stepSize: 0.01 }
        }
        Column {
            spacing: 6
            Text { text: "ValueDisplay"; color: "#657280" }
            ValueDisplay { text: "250 ms" }
            ValueDisplay { text: "12000.5 Hz" }
            Text { text: "ImageButton"; color: "#657280" }
            Row {
                spacing: 8
                ImageButton {
                    width: 100 * scaleFactor; height: 40 * scaleFactor
                    backgroundRect.color: "#095571"; backgroundRect.radius: 8; text: "OK"
                }
                CircularImageButton {
                    width: 40; height: 40
                    backgroundRect.radius: 20; backgroundRect.border.color: "#33B5E5"; backgroundRect.border.width: 2
                    backgroundImage.source: "qrc:///Icons/CheckMark_white.png"; backgroundImage.anchors.margins: 8
                }
            }
            CustomText { text: "CustomText" }
        }
        Column {
            spacing: 6
            Text { text: "ToggleButton / Toggle"; color: "#657280" }
            ToggleButton {}
            ToggleButton { checked: true }
            ToggleButton { textUnChecked: "Pre"; textChecked: "Post"; colorChecked: "#50E3C2"; colorUnChecked: "#50E3C2" }
            Toggle { width: 227 * scaleFactor; height: 45 * scaleFactor; textChecked: "Go Live"; textUnChecked: "Setup" }
            Toggle { width: 227 * scaleFactor; height: 45 * scaleFactor; textChecked: "Go Live"; textUnChecked: "Setup"; checked: true }
        }
        Column {
            spacing: 8
            Text { text: "TextButton"; color: "#657280" }
            Item { width: 120; height: 34; TextButton { buttonText: "YES" } }
            Item { width: 120; height: 34; TextButton { buttonText: "NO"; buttonUp: false } }
            Item { width: 120; height: 34; TextButton { buttonText: "DONE"; enabled: false } }
            Item { width: 120; height: 34; TextButton { buttonText: "ROUND"; rndstate: 1 } }
        }
        Column {
            spacing: 8
            Text { text: "CustomCheckBox / CheckedItem"; color: "#657280" }
            Item { width: 220; height: 30; CustomCheckBox { txt: "Don't show this message again"; isChecked: true } }
            Item { width: 220; height: 30; CustomCheckBox { txt: "Unchecked" } }
            Item { width: 220; height: 30; CheckedItem { txt: "WPA2(Default)"; isChecked: true } }
            Item { width: 220; height: 30; CheckedItem { txt: "WEP" } }
        }
        Column {
            spacing: 8
            Text { text: "StyledComboBox (open) / ElidingTextInput"; color: "#657280" }
            StyledComboBox { id: openCombo; width: 140; height: 30; model: ["AUX None", "AUX1", "AUX2", "AUX3", "AUX4"]; selectedIndex: 1 }
            Item { width: 10; height: 150 }
            Item { width: 160; height: 30; ElidingTextInput { userText: "Main Left loudspeaker with a long name"; color: "#FFFFFF" } }
            Item { width: 160; height: 30; ElidingTextInput { userText: ""; color: "#657280" } }
        }
        Column {
            spacing: 6
            Text { text: "CustomListView"; color: "#657280" }
            CustomListView {
                width: 180
                height: 200
                currentIndex: 1
                model: ["Vocal Warm", "Acoustic Guitar", "Kick Drum", "A preset name far too long to fit"]
            }
        }
        Column {
            spacing: 6
            Text { text: "DottedBorder"; color: "#657280" }
            DottedBorder { width: 180; height: 100 }
        }
    }

    PopupBase {
        id: popupBase
        x: 40
        y: 780
        text: "Do you want to replace the Channel?"
        okText: "Yes"
        cancelText: "No"
    }

    ActionPromptPopup {
        id: actionPrompt
        x: 600
        y: 780
        width: 440
        height: 190
        modal: false
        titleString: "Do you want to remove the 'Vocal' Instrument from Channel 3?"
        actionString: "Yes"
        cancelString: "No"
        borderWidth: Math.max(1, 2 * scaleFactor)
        borderColor: "#888888"
    }

    TestCase {
        name: "ControlGallery"
        when: windowShown

        function test_renderEveryControl() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            popupBase.modal = false
            popupBase.open()
            actionPrompt.open()
            tryCompare(actionPrompt, "opened", true)
            tryCompare(popupBase, "opened", true)
            openCombo.state = "dropDown"

            var dial = findChild(heldDial, "dialControlZoomed")
            var centre = dial.mapToItem(host, dial.width / 2, dial.height / 2)
            mousePress(host, centre.x, centre.y)
            verify(dial.mousePressed)

            waitForRendering(host, 2000)
            wait(300)
            var image = grabImage(host)
            var path = screenshotDirectory + "/controls.png"
            image.save(path)
            console.log("screenshot: " + path)
            mouseRelease(host, centre.x, centre.y)
        }
    }
}
