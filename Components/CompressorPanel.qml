import QtQuick 2.6
import QtQml 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls 2.0 as C2
import CompressorGraphItem 1.0
import "qrc:///CustomControls"

// The dynamics page of a mixer channel: the compressor's transfer graph with its threshold and
// ratio handles, six sliders (ratio, gate and gain beside the graph; threshold, attack and
// release below it), the knee and bypass switches and the input, output and gain-reduction
// meters. Every value lives in the channel model (mixerChModel) as a number from 0 to 1; a
// held slider sends its place every 50 ms, the graph's handles as they report. The effects
// returns' dynamics page is this panel on the return's model, never collapsed.
Rectangle {
    id: compressorRect

    property var mixerChModel
    property bool expanded: false
    // How often a held slider sends its place, in ms.
    property int updateInterval: 50
    // From the foot of the OUT and COMP meters to their labels: close enough that the OUT
    // label ends above the IN label beside the input meter's end.
    readonly property real meterLabelGap: 5 * scaleFactor

    function desqr(a) {
        a = Number(a)
        return 1 - (1 - a) * (1 - a)
    }
    function vToRatio_De(v) {
        return 1 / Number(v)
    }
    function vToDynRatio(a) {
        var x = a < 0.00001 ? 0.00001 : a
        var r = vToRatio_De(x)
        if (r > 60)
            return "\u221E"
        if (r < 2)
            return r.toFixed(2)
        return r.toFixed(1)
    }
    function vtoDynAttack(a) {
        return Math.pow(400, desqr(a))
    }
    function vtoDynRelease(a) {
        return 10 * Math.pow(200, desqr(a))
    }
    function levelText(v) {
        return (96 * v - 90).toFixed(1) + "dB"
    }
    function gainText(v) {
        var t = (72 * v - 24).toFixed(1)
        return (t === "-0.0" ? "0.0" : t) + "dB"
    }
    // A meter's level: nothing while no mixer is driving the meters.
    function meterLevel(v) {
        if (mixerModel.isDisconnected || mixerModel.inOfflineMode)
            return 0
        return v
    }

    color: "#061623"
    radius: 10 * scaleFactor

    component ValueBox: Rectangle {
        property alias text: valueText.text
        property alias textItem: valueText
        width: 84 * scaleFactor
        height: 35 * scaleFactor
        radius: 5 * scaleFactor
        color: "#2E363E"
        Text {
            id: valueText
            anchors.fill: parent
            color: "#32B5E4"
            font.pixelSize: 16 * fontFactor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    component PanelLabel: Text {
        color: "#2E414F"
        font.pixelSize: 16 * fontFactor
    }
    // A slider that follows the model while it is not held and, while held, sends its place
    // through the setter every updateInterval ms.
    component DynSlider: CustomSlider {
        id: dynSlider
        property real modelValue: 0
        signal send(real v)
        from: 0
        to: 1
        stepSize: 0.01
        enableMultiTouch: false
        Binding {
            target: dynSlider
            property: "value"
            value: dynSlider.modelValue
            when: !dynSlider.pressed
            restoreMode: Binding.RestoreNone
        }
        Timer {
            objectName: dynSlider.objectName + "UpdateTimer"
            interval: compressorRect.updateInterval
            repeat: true
            running: dynSlider.pressed
            onTriggered: dynSlider.send(dynSlider.position)
        }
    }
    component PresetButton: ImageButton {
        backgroundRect.color: "#071c28"
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.border.color: "#465664"
        backgroundRect.border.width: 1
        backgroundRect.anchors.margins: 5 * scaleFactor
        buttonText.color: "#FFFFFF"
        buttonText.font.pixelSize: 16 * fontFactor
    }

    ImageButton {
        id: softKnee
        objectName: "softKnee"
        width: 100 * scaleFactor
        height: 44 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 22 * scaleFactor
        checkable: true
        visible: compressorGraph.visible
        text: checked ? qsTr("Soft Knee") : qsTr("Hard Knee")
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.color: checked ? "#095571" : "#082037"
        backgroundRect.border.width: 1 * scaleFactor
        backgroundRect.border.color: checked ? "transparent" : "#657280"
        buttonText.color: checked ? "#FFFFFF" : "#657280"
        buttonText.font.pixelSize: 16 * fontFactor
        onClicked: compressorRect.mixerChModel.setDynSoftKnee(checked)
        Binding {
            target: softKnee
            property: "checked"
            value: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynSoftKnee : false
            restoreMode: Binding.RestoreNone
        }
    }

    Item {
        id: bypassItem
        width: bypass.width + 20 * scaleFactor
        height: bypass.height
        anchors.top: parent.top
        anchors.topMargin: 21 * scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 11 * scaleFactor

        ToggleButton {
            id: bypass
            objectName: "dynBypass"
            anchors.top: parent.top
            anchors.left: parent.left
            textChecked: "ON"
            textUnChecked: "OFF"
            colorChecked: "#6EA62A"
            colorUnChecked: "#FF776C"
            onCheckedChanged: compressorRect.mixerChModel.dynBypass = checked
        }
        Binding {
            target: bypass
            property: "checked"
            value: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynBypass : false
            restoreMode: Binding.RestoreNone
        }
    }

    CompressorGraph {
        id: compressorGraph
        objectName: "compressorGraph"
        width: compressorRect.expanded ? 353 * scaleFactor : 0
        height: compressorRect.expanded ? 353 * scaleFactor : 0
        anchors.top: softKnee.bottom
        anchors.topMargin: 8 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 22 * scaleFactor
        opacity: compressorRect.mixerChModel && compressorRect.mixerChModel.dynBypass ? 0.5 : 1
        threshold: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynThreshold : 0
        ratio: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynRatio : 1
        softKnee: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynSoftKnee : false
        gateThreshold: compressorRect.mixerChModel ? compressorRect.mixerChModel.gateThreshold : 0
        onGraphThresholdChanged: compressorRect.mixerChModel.setDynThreshold(graphThreshold)
        onGraphRatioChanged: compressorRect.mixerChModel.setDynRatio(graphRatio)
        onGraphSoftKneeChanged: compressorRect.mixerChModel.setDynSoftKnee(graphSoftKnee)
    }

    Meter {
        id: outputMeter
        objectName: "outputMeter"
        orientation: Qt.Vertical
        width: 10 * scaleFactor
        height: compressorGraph.height
        anchors.top: compressorGraph.top
        anchors.left: compressorGraph.right
        anchors.leftMargin: 40 * scaleFactor
        level: compressorRect.mixerChModel ? compressorRect.meterLevel(compressorRect.mixerChModel.dynOutMeter) : 0
    }
    PanelLabel {
        id: outputMeterLabel
        objectName: "outputMeterLabel"
        // As wide as the space between the meters, so that the two labels never meet.
        width: 46 * scaleFactor
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        anchors.top: outputMeter.bottom
        anchors.topMargin: compressorRect.meterLabelGap
        anchors.horizontalCenter: outputMeter.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        text: qsTr("OUT")
    }
    Meter {
        id: compressorMeter
        objectName: "compressorMeter"
        orientation: Qt.Vertical
        width: 10 * scaleFactor
        height: compressorGraph.height
        anchors.top: compressorGraph.top
        anchors.left: outputMeter.right
        anchors.leftMargin: 40 * scaleFactor
        transform: Rotation {
            axis { x: 1; y: 0; z: 0 }
            angle: 180
            origin.x: 0
            origin.y: compressorMeter.height / 2
        }
        level: {
            if (!compressorRect.mixerChModel)
                return 0
            var v = compressorRect.meterLevel(compressorRect.mixerChModel.dynCompMeter)
            return v > 0.0163 ? v : 0
        }
    }
    PanelLabel {
        id: compressorMeterLabel
        objectName: "compressorMeterLabel"
        // As wide as the space between the meters, so that the two labels never meet.
        width: 46 * scaleFactor
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        anchors.top: compressorMeter.bottom
        anchors.topMargin: compressorRect.meterLabelGap
        anchors.horizontalCenter: compressorMeter.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        text: qsTr("COMP")
    }

    Rectangle {
        id: ratioSliderRect
        color: "transparent"
        width: ratioText.width
        height: childrenRect.height
        anchors.top: compressorGraph.top
        anchors.topMargin: -(ratioText.height + 15 * scaleFactor)
        anchors.left: compressorMeter.right
        anchors.leftMargin: 52 * scaleFactor

        ValueBox {
            id: ratioText
            anchors.top: parent.top
            anchors.horizontalCenter: ratioSlider.horizontalCenter
            textItem.objectName: "ratioText"
            text: compressorRect.mixerChModel ? compressorRect.vToDynRatio(compressorRect.mixerChModel.dynRatio) : ""
        }
        DynSlider {
            id: ratioSlider
            objectName: "ratioSlider"
            orientation: Qt.Vertical
            width: 40 * scaleFactor
            height: compressorGraph.height
            anchors.top: ratioText.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            handleColor: "#E1E533"
            modelValue: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynRatio : 0
            onSend: compressorRect.mixerChModel.setDynRatio(v)
        }
        PanelLabel {
            id: ratioLabel
            anchors.top: ratioSlider.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Ratio")
        }
    }

    Rectangle {
        id: gateSliderRect
        color: "transparent"
        width: gateText.width
        height: childrenRect.height
        anchors.top: compressorGraph.top
        anchors.topMargin: -(gateText.height + 15 * scaleFactor)
        anchors.left: ratioSliderRect.right
        anchors.leftMargin: 20 * scaleFactor

        ValueBox {
            id: gateText
            anchors.top: parent.top
            anchors.horizontalCenter: gateSlider.horizontalCenter
            textItem.objectName: "gateText"
            text: {
                if (!compressorRect.mixerChModel)
                    return ""
                var v = compressorRect.mixerChModel.gateThreshold
                return v === 0 ? "\u221E" : compressorRect.levelText(v)
            }
        }
        DynSlider {
            id: gateSlider
            objectName: "gateSlider"
            orientation: Qt.Vertical
            width: 40 * scaleFactor
            height: compressorGraph.height
            anchors.top: gateText.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            modelValue: compressorRect.mixerChModel ? compressorRect.mixerChModel.gateThreshold : 0
            onSend: compressorRect.mixerChModel.setGateThreshold(v)
        }
        PanelLabel {
            id: gateLabel
            anchors.top: gateSlider.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Gate")
        }
    }

    Rectangle {
        id: gainSliderRect
        color: "transparent"
        width: gainText.width
        height: compressorGraph.height
        anchors.left: gateSliderRect.right
        anchors.leftMargin: 20 * scaleFactor
        anchors.bottom: gateSliderRect.bottom

        ValueBox {
            id: gainText
            anchors.top: parent.top
            anchors.horizontalCenter: gainSlider.horizontalCenter
            textItem.objectName: "gainText"
            text: compressorRect.mixerChModel ? compressorRect.gainText(compressorRect.mixerChModel.dynGain) : ""
        }
        DynSlider {
            id: gainSlider
            objectName: "gainSlider"
            orientation: Qt.Vertical
            width: 40 * scaleFactor
            anchors.top: gainText.bottom
            anchors.topMargin: 15 * scaleFactor
            anchors.bottom: gainLabel.top
            anchors.bottomMargin: 15 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            modelValue: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynGain : 0
            onSend: compressorRect.mixerChModel.setDynGain(v)
        }
        PanelLabel {
            id: gainLabel
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Gain")
        }
    }

    Meter {
        id: inputMeter
        objectName: "inputMeter"
        orientation: Qt.Horizontal
        width: compressorGraph.width
        height: 10 * scaleFactor
        anchors.left: compressorGraph.left
        anchors.top: compressorGraph.bottom
        anchors.topMargin: 40 * scaleFactor
        level: compressorRect.mixerChModel ? compressorRect.meterLevel(compressorRect.mixerChModel.dynInMeter) : 0
    }
    PanelLabel {
        id: inputMeterLabel
        objectName: "inputMeterLabel"
        anchors.left: inputMeter.right
        anchors.leftMargin: 15 * scaleFactor
        anchors.verticalCenter: inputMeter.verticalCenter
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: qsTr("IN")
    }

    // The rows under the graph: label, slider and value box.
    Rectangle {
        id: thresholdSliderRect
        color: "transparent"
        width: compressorGraph.width + thresholdText.width + 15 * scaleFactor
        height: thresholdLabel.height + thresholdSlider.height
        anchors.left: compressorGraph.left
        anchors.top: inputMeter.bottom
        anchors.topMargin: 15 * scaleFactor

        PanelLabel {
            id: thresholdLabel
            anchors.top: parent.top
            anchors.left: parent.left
            text: qsTr("Threshold")
        }
        DynSlider {
            id: thresholdSlider
            objectName: "thresholdSlider"
            orientation: Qt.Horizontal
            height: 40 * scaleFactor
            anchors.top: thresholdLabel.bottom
            anchors.left: parent.left
            anchors.right: thresholdText.left
            anchors.rightMargin: 15 * scaleFactor
            handleColor: "#33E5B7"
            modelValue: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynThreshold : 0
            onSend: compressorRect.mixerChModel.setDynThreshold(v)
        }
        ValueBox {
            id: thresholdText
            anchors.right: parent.right
            anchors.verticalCenter: thresholdSlider.verticalCenter
            textItem.objectName: "thresholdText"
            text: compressorRect.mixerChModel ? compressorRect.levelText(compressorRect.mixerChModel.dynThreshold) : ""
        }
    }
    Rectangle {
        id: attackSliderRect
        color: "transparent"
        width: compressorGraph.width + attackText.width
        height: attackLabel.height + attackSlider.height
        anchors.left: compressorGraph.left
        anchors.top: thresholdSliderRect.bottom
        anchors.topMargin: 15 * scaleFactor

        PanelLabel {
            id: attackLabel
            anchors.top: parent.top
            anchors.left: parent.left
            text: qsTr("Attack")
        }
        DynSlider {
            id: attackSlider
            objectName: "attackSlider"
            orientation: Qt.Horizontal
            height: 40 * scaleFactor
            anchors.top: attackLabel.bottom
            anchors.left: parent.left
            anchors.right: attackText.left
            anchors.rightMargin: 15 * scaleFactor
            modelValue: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynAttack : 0
            onSend: compressorRect.mixerChModel.setDynAttack(v)
        }
        ValueBox {
            id: attackText
            anchors.right: parent.right
            anchors.rightMargin: width
            anchors.verticalCenter: attackSlider.verticalCenter
            textItem.objectName: "attackText"
            text: compressorRect.mixerChModel ? compressorRect.vtoDynAttack(compressorRect.mixerChModel.dynAttack).toFixed(0) + "ms" : ""
        }
    }
    Rectangle {
        id: releaseSliderRect
        color: "transparent"
        width: compressorGraph.width + releaseText.width
        height: releaseLabel.height + releaseSlider.height
        anchors.left: compressorGraph.left
        anchors.top: attackSliderRect.bottom
        anchors.topMargin: 15 * scaleFactor

        PanelLabel {
            id: releaseLabel
            anchors.top: parent.top
            anchors.left: parent.left
            text: qsTr("Release")
        }
        DynSlider {
            id: releaseSlider
            objectName: "releaseSlider"
            orientation: Qt.Horizontal
            height: 40 * scaleFactor
            anchors.top: releaseLabel.bottom
            anchors.left: parent.left
            anchors.right: releaseText.left
            anchors.rightMargin: 15 * scaleFactor
            modelValue: compressorRect.mixerChModel ? compressorRect.mixerChModel.dynRelease : 0
            onSend: compressorRect.mixerChModel.setDynRelease(v)
        }
        ValueBox {
            id: releaseText
            anchors.right: parent.right
            anchors.rightMargin: width
            anchors.verticalCenter: releaseSlider.verticalCenter
            textItem.objectName: "releaseText"
            text: compressorRect.mixerChModel ? compressorRect.vtoDynRelease(compressorRect.mixerChModel.dynRelease).toFixed(0) + "ms" : ""
        }
    }

    // Dynamics presets: the buttons that open the list and the save window stay hidden.
    PresetButton {
        id: loadPresetBtn
        objectName: "loadPresetBtn"
        width: 100 * scaleFactor
        height: 50 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        anchors.left: compressorGraph.left
        anchors.leftMargin: compressorGraph.touchPointWidth / 2
        visible: false
        text: qsTr("Load")
        onClicked: {
            compressorRect.mixerChModel.dynPreset.presetList()
            presetPopup.open()
        }
    }
    PresetButton {
        id: savePresetBtn
        objectName: "savePresetBtn"
        width: 100 * scaleFactor
        height: 50 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        anchors.left: loadPresetBtn.right
        anchors.leftMargin: 10 * scaleFactor
        visible: false
        text: qsTr("Save")
        onClicked: dynPresetSaveWindow.open()
    }

    PresetSaveWindow {
        id: dynPresetSaveWindow
        objectName: "dynPresetSaveWindow"
        width: 450 * scaleFactor
        height: 250 * scaleFactor
        x: compressorRect.width / 2 - width / 2
        y: 100 * scaleFactor
        dialogTitle: qsTr("Save dyn preset")
        Connections {
            target: dynPresetSaveWindow.savePresetButton
            function onClicked() {
                compressorRect.mixerChModel.dynPreset.savePreset(dynPresetSaveWindow.presetTextField.text)
                dynPresetSaveWindow.close()
            }
        }
    }

    C2.Popup {
        id: presetPopup
        objectName: "dynPresetPopup"

        property string presetName: ""

        width: 200 * scaleFactor
        height: 300 * scaleFactor
        x: rootWindow.width * 0.25
        y: rootWindow.height * 0.25
        modal: true
        dim: false
        focus: true
        padding: 0
        closePolicy: C2.Popup.CloseOnEscape | C2.Popup.CloseOnPressOutside
        background: Item {}

        contentItem: Rectangle {
            color: "#031324"
            radius: 10
            clip: true

            ListView {
                id: presetListView
                objectName: "presetListView"
                width: parent.width
                anchors.top: parent.top
                anchors.bottom: loadBtn.top
                spacing: 2
                clip: true
                currentIndex: 0
                model: compressorRect.mixerChModel && compressorRect.mixerChModel.dynPreset
                       ? compressorRect.mixerChModel.dynPreset.presetNameList : []
                delegate: Rectangle {
                    height: 30
                    width: presetListView.width
                    color: index === presetListView.currentIndex ? "#123b3f" : "#142734"
                    Text {
                        id: presetName
                        anchors.fill: parent
                        text: modelData
                        textFormat: Text.PlainText
                        color: index === presetListView.currentIndex ? "#f1f1f1" : "#475660"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            presetListView.currentIndex = index
                            presetPopup.presetName = modelData
                            console.log(modelData)
                        }
                    }
                }
            }

            // Load names the row the user picked; with none picked it loads nothing.
            PresetButton {
                id: loadBtn
                objectName: "loadBtn"
                width: 100 * scaleFactor
                height: 60 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Load")
                onClicked: {
                    if (presetPopup.presetName !== "")
                        compressorRect.mixerChModel.dynPreset.loadPreset(presetPopup.presetName)
                    presetPopup.close()
                }
            }
        }
    }
}
