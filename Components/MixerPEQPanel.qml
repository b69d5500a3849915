import QtQuick 2.6
import QtQml 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls 2.0 as C2
import PEQGraphItem 1.0
import "qrc:///CustomControls"

// The equaliser page of a mixer channel: the response graph with a handle per band and the
// de-esser's handle, the band buttons ("HPF", "1" to "4", "LPF" on a mixer with twenty inputs),
// the de-esser switch, "Reset", the bypass switch, and under and beside the graph the selected
// band's (or the de-esser's) sliders with their values. Every value lives in the channel model
// as a number from 0 to 1; the panel shows it and hands the user's changes to the model.
//
// The graph listens to the channel model named by mixerChModel: a new model is listened to at
// once and its values are pushed into the graph.
Rectangle {
    id: eqRect

    property var mixerChModel
    property bool expanded: false
    property alias peq: peqGraph
    property alias deEsser: deesserButton
    property alias lpf: lpfButton
    // Shows the bypass as a round ON/OFF knob on a track, which moves only when the channel
    // reports its bypass, instead of the pill switch.
    property bool knobSwitch: false

    // True once the graph has been set up; the model's reports reach it from then on.
    property bool graphReady: false
    // The bands the graph was set up for.
    property string builtBands: ""

    function getFreqValueForTextField(val) {
        var f = Math.round(20 * Math.pow(1102.5, val))
        if (f >= 1000)
            return (f / 1000).toFixed(2) + " kHz"
        return f + " Hz"
    }
    function vToRatio_De(v) {
        return 1 / v
    }
    function vToDsRatio(a) {
        var x = a < 0.00001 ? 0.00001 : a
        var r = vToRatio_De(x)
        if (r > 60)
            return "\u221E"
        if (r < 2)
            return r.toFixed(2)
        return r.toFixed(1)
    }
    function deesserValueToFreq(val) {
        var f = 2000 * Math.pow(7.5, val)
        if (f >= 1000)
            return (f / 1000).toFixed(2) + " kHz"
        return f + " Hz"
    }
    function gainText(val) {
        return (40 * val - 20).toFixed(1) + " dB"
    }
    function qText(val) {
        return (0.05 * Math.pow(300, val)).toFixed(2)
    }
    function dsThresholdText(val) {
        return (96 * val - 90).toFixed(1) + " dB"
    }
    function selectedFilter() {
        return peqGraph.bandFilters[peqGraph.selectedBand]
    }

    // Sets the graph up for its bands and pushes every value of the channel into it; band "1"
    // is selected afterwards.
    function completeGraph() {
        builtBands = JSON.stringify(peqGraph.bandFilters) + "/" + peqGraph.bandCount
        peqGraph.componentCompleted()
        graphReady = true
        pushModelValues()
    }
    // Sets the graph up again when its bands are not those it was set up for (the mixer
    // model's report repeats itself and leaves the bands as they are).
    function bandsChanged() {
        if (graphReady && builtBands !== JSON.stringify(peqGraph.bandFilters) + "/" + peqGraph.bandCount)
            completeGraph()
    }
    function pushModelValues() {
        if (!mixerChModel || !graphReady)
            return
        for (var i = 0; i < peqGraph.bandCount; ++i) {
            peqGraph.setValue(i, "freq", mixerChModel.eqFreq(i))
            peqGraph.setValue(i, "gain", mixerChModel.eqGain(i))
            peqGraph.setValue(i, "q", mixerChModel.eqQ(i))
        }
        peqGraph.setDSValue("freq", mixerChModel.dsFreq())
        peqGraph.setDSValue("threshold", mixerChModel.dsThreshold())
        peqGraph.setDSValue("ratio", mixerChModel.dsRatio())
        peqGraph.setDSEnable(mixerChModel.dsEnabled)
        peqGraph.setEqBypass(mixerChModel.eqBypass)
        peqGraph.selectedBand = 0
    }

    color: "#061623"
    radius: 10 * scaleFactor

    onMixerChModelChanged: pushModelValues()

    Connections {
        target: eqRect.graphReady ? eqRect.mixerChModel : null
        function onEqValueChanged(band, param, val) { peqGraph.setValue(band, param, val) }
        function onDsValueChanged(word, value) { peqGraph.setDSValue(word, value) }
        function onDsEnabledChanged(dsEnabled) { peqGraph.setDSEnable(dsEnabled) }
        function onEqBypassChanged(eqBypass) { peqGraph.setEqBypass(eqBypass) }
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
            objectName: "eqBypass"
            anchors.top: parent.top
            anchors.left: parent.left
            textChecked: "ON"
            textUnChecked: "OFF"
            colorChecked: "#6EA62A"
            colorUnChecked: "#FF776C"
            visible: !eqRect.knobSwitch
            onCheckedChanged: eqRect.mixerChModel.eqBypass = checked
        }
        EqOnOffSwitch {
            id: bypassKnobSwitch
            objectName: "eqBypassKnobSwitch"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 5 * scaleFactor
            visible: eqRect.knobSwitch && peqGraph.visible
            bypassed: eqRect.mixerChModel ? eqRect.mixerChModel.eqBypass : false
            onToggled: {
                if (eqRect.mixerChModel)
                    eqRect.mixerChModel.setEqBypass(!eqRect.mixerChModel.eqBypass)
            }
        }
        Binding {
            target: bypass
            property: "checked"
            value: eqRect.mixerChModel ? eqRect.mixerChModel.eqBypass : false
            restoreMode: Binding.RestoreNone
        }
    }

    ExclusiveGroup {
        id: exculsiveButtonGroup
    }

    PeqBandButton {
        id: hpfButton
        graph: peqGraph
        exclusiveGroup: exculsiveButtonGroup
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        visible: peqGraph.visible
        objectName: "hpfButton"
        band: 4
        width: 50 * scaleFactor
        anchors.left: peqGraph.left
        text: "HPF"
    }
    PeqBandButton {
        id: oneButton
        graph: peqGraph
        exclusiveGroup: exculsiveButtonGroup
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        visible: peqGraph.visible
        objectName: "oneButton"
        band: 0
        width: 44 * scaleFactor
        anchors.left: hpfButton.right
        anchors.leftMargin: 10 * scaleFactor
        text: "1"
    }
    PeqBandButton {
        id: twoButton
        graph: peqGraph
        exclusiveGroup: exculsiveButtonGroup
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        visible: peqGraph.visible
        objectName: "twoButton"
        band: 1
        width: 44 * scaleFactor
        anchors.left: oneButton.right
        anchors.leftMargin: 10 * scaleFactor
        text: "2"
    }
    PeqBandButton {
        id: threeButton
        graph: peqGraph
        exclusiveGroup: exculsiveButtonGroup
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        visible: peqGraph.visible
        objectName: "threeButton"
        band: 2
        width: 44 * scaleFactor
        anchors.left: twoButton.right
        anchors.leftMargin: 10 * scaleFactor
        text: "3"
    }
    PeqBandButton {
        id: fourButton
        graph: peqGraph
        exclusiveGroup: exculsiveButtonGroup
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        visible: peqGraph.visible
        objectName: "fourButton"
        band: 3
        width: 44 * scaleFactor
        anchors.left: threeButton.right
        anchors.leftMargin: 10 * scaleFactor
        text: "4"
    }
    PeqBandButton {
        id: lpfButton
        graph: peqGraph
        exclusiveGroup: exculsiveButtonGroup
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        objectName: "lpfButton"
        band: 5
        width: 50 * scaleFactor
        anchors.left: fourButton.right
        anchors.leftMargin: 10 * scaleFactor
        text: "LPF"
        visible: mixerModel.rivoModel === 3
    }

    ImageButton {
        id: deesserButton
        objectName: "deesserButton"
        width: 100 * scaleFactor
        height: 44 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 92 * scaleFactor
        anchors.right: peqGraph.right
        checkable: true
        visible: peqGraph.visible
        text: "De-Esser"
        backgroundRect.color: checked ? "#095571" : "#082037"
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.border.width: 1 * scaleFactor
        backgroundRect.border.color: checked ? "transparent" : "#657280"
        buttonText.color: checked ? "#FFFFFF" : "#657280"
        buttonText.font.pixelSize: 16 * fontFactor
        onClicked: {
            eqRect.mixerChModel.setDSEnabled(checked)
            if (!checked && peqGraph.selectedBand === -1)
                peqGraph.selectedBand = 0
            else if (checked)
                peqGraph.selectedBand = -1
        }

        Binding {
            target: deesserButton
            property: "checked"
            value: eqRect.mixerChModel ? eqRect.mixerChModel.dsEnabled : false
            restoreMode: Binding.RestoreNone
        }
    }

    ImageButton {
        id: resetButton
        objectName: "resetButton"
        width: 100 * scaleFactor
        height: 44 * scaleFactor
        anchors.top: deesserButton.top
        anchors.right: deesserButton.left
        anchors.rightMargin: 10 * scaleFactor
        visible: peqGraph.visible
        text: "Reset"
        backgroundRect.color: "#082037"
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.border.color: "#657280"
        backgroundRect.border.width: 1 * scaleFactor
        buttonText.color: "#657280"
        buttonText.font.pixelSize: 16 * fontFactor
        onPressed: {
            backgroundRect.border.width = 2 * scaleFactor
            buttonText.font.pixelSize = 18 * fontFactor
        }
        onReleased: {
            backgroundRect.border.width = 1 * scaleFactor
            buttonText.font.pixelSize = 16 * fontFactor
            eqRect.mixerChModel.resetEq()
        }
    }

    PeqGraph {
        id: peqGraph
        objectName: "peqGraph"
        width: eqRect.expanded ? 750 * scaleFactor : 0
        height: eqRect.expanded ? 353 * scaleFactor : 0
        anchors.top: deesserButton.bottom
        anchors.topMargin: 8 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 21 * scaleFactor

        bandCount: mixerModel.rivoModel === 3 ? 6 : 5
        selectBandColors: mixerModel.rivoModel === 3
                          ? ["#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3"]
                          : ["#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3", "#32B4E3"]
        bandFilters: mixerModel.rivoModel === 3
                     ? [PEQGraphItem.Peaking, PEQGraphItem.Peaking, PEQGraphItem.Peaking, PEQGraphItem.Peaking,
                        PEQGraphItem.HighPass2, PEQGraphItem.LowPass2]
                     : [PEQGraphItem.Peaking, PEQGraphItem.Peaking, PEQGraphItem.Peaking, PEQGraphItem.Peaking,
                        PEQGraphItem.HighPass2]

        Component.onCompleted: eqRect.completeGraph()

        // Another mixer model brings another set of bands: the graph is set up again for them.
        onBandCountChanged: Qt.callLater(eqRect.bandsChanged)
        onBandFiltersChanged: Qt.callLater(eqRect.bandsChanged)

        onSelectedBandChanged: {
            if (!eqRect.mixerChModel)
                return
            eqFreqSlider.value = eqRect.mixerChModel.eqFreq(selectedBand)
            eqGainSlider.value = eqRect.mixerChModel.eqGain(selectedBand)
            eqQSlider.value = eqRect.mixerChModel.eqQ(selectedBand)
        }

        onWidthChanged: {
            if (!eqRect.graphReady || !eqRect.mixerChModel)
                return
            for (var i = 0; i < bandCount; ++i) {
                setValue(i, "freq", eqRect.mixerChModel.eqParams(i, "freq"))
                if (bandFilters[i] !== PEQGraphItem.LowPass2 && bandFilters[i] !== PEQGraphItem.HighPass2) {
                    setValue(i, "gain", eqRect.mixerChModel.eqParams(i, "gain"))
                    setValue(i, "q", eqRect.mixerChModel.eqParams(i, "q"))
                } else {
                    setValue(i, "gain", 0.5)
                }
            }
        }

        onNewFreq: {
            eqRect.mixerChModel.setEqFreq(band, val, false)
            eqFreqSlider.value = val
            eqFreqTextField.text = eqRect.getFreqValueForTextField(val)
        }
        onNewGain: {
            eqRect.mixerChModel.setEqGain(band, val, false)
            eqGainSlider.value = val
            eqGainTextFieldRect.text = eqRect.gainText(val)
        }
        onSetDSFreq: eqRect.mixerChModel.setDSFreq(val)
        onSetDSThreshold: eqRect.mixerChModel.setDSThreshold(val)

        onNewValue: {
            if (band !== selectedBand)
                return
            if (param === "freq") {
                if (!eqFreqSlider.pressed) {
                    eqFreqSlider.value = val
                    eqFreqTextField.text = eqRect.getFreqValueForTextField(val)
                }
            } else if (param === "gain") {
                if (!eqGainSlider.pressed) {
                    eqGainSlider.value = val
                    eqGainTextFieldRect.text = eqRect.gainText(val)
                }
            } else if (param === "q") {
                if (!eqQSlider.pressed) {
                    eqQSlider.value = val
                    eqQTextField.text = eqRect.qText(val)
                }
            }
        }
        onNewDSFreq: {
            eqDsFreqSlider.value = val
            eqDsFreqTextField.text = eqRect.deesserValueToFreq(val)
        }
        onNewDSThreshold: {
            eqDsThresholdSlider.value = val
            eqDsThresholdTextFieldRect.text = eqRect.dsThresholdText(val)
        }
        onNewDSRatio: {
            eqDsRatioSlider.value = val
            eqRatioTextField.text = eqRect.vToDsRatio(val)
        }
    }

    // The selected band's and the de-esser's controls.
    readonly property bool deesserShown: peqGraph.selectedBand === -1
    readonly property bool bandShown: peqGraph.selectedBand !== -1
    readonly property bool shapedBandShown: selectedFilter() !== PEQGraphItem.LowPass2
                                            && selectedFilter() !== PEQGraphItem.HighPass2
                                            && peqGraph.selectedBand !== -1

    component ValueBox: Rectangle {
        property alias text: valueText.text
        property alias textItem: valueText
        width: 100 * scaleFactor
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
    component PanelSlider: CustomSlider {
        from: 0
        to: 1
        stepSize: 0.1
        enableMultiTouch: false
    }
    component PresetButton: ImageButton {
        backgroundRect.color: "#071c28"
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.border.color: "#465664"
        backgroundRect.border.width: 1
        backgroundRect.anchors.margins: 5 * scaleFactor
        buttonText.color: "white"
        buttonText.font.pixelSize: 16 * fontFactor
    }

    // De-esser threshold, frequency and ratio; each slider writes at most every 20 ms.
    ValueBox {
        id: eqDsThresholdTextFieldRect
        anchors.horizontalCenter: eqDsThresholdSlider.horizontalCenter
        anchors.verticalCenter: deesserButton.verticalCenter
        visible: eqRect.deesserShown
        textItem.objectName: "eqDsThresholdTextField"
        text: "0 dB"
    }
    PanelSlider {
        id: eqDsThresholdSlider
        objectName: "eqDsThresholdSlider"
        orientation: Qt.Vertical
        width: 40 * scaleFactor
        anchors.top: peqGraph.top
        anchors.bottom: peqGraph.bottom
        anchors.left: peqGraph.right
        anchors.leftMargin: 50 * scaleFactor
        visible: eqRect.deesserShown
        value: eqRect.mixerChModel ? eqRect.mixerChModel.dsThreshold() : 0
        onPositionChanged: {
            if (pressed && !eqDsThresholdUpdateTimer.running)
                eqDsThresholdUpdateTimer.running = true
            eqDsThresholdTextFieldRect.text = eqRect.dsThresholdText(position)
        }
        Timer {
            id: eqDsThresholdUpdateTimer
            objectName: "eqDsThresholdUpdateTimer"
            interval: 20
            repeat: false
            onTriggered: eqRect.mixerChModel.setDSThreshold(eqDsThresholdSlider.position)
        }
    }
    PanelLabel {
        id: eqDsThresholdText
        anchors.top: eqDsThresholdSlider.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.horizontalCenter: eqDsThresholdSlider.horizontalCenter
        visible: eqRect.deesserShown
        text: qsTr("Threshold")
    }
    PanelLabel {
        id: eqDsFreqText
        anchors.top: peqGraph.bottom
        anchors.topMargin: 60 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.deesserShown
        text: qsTr("Frequency")
    }
    PanelSlider {
        id: eqDsFreqSlider
        objectName: "eqDsFreqSlider"
        orientation: Qt.Horizontal
        width: peqGraph.width
        height: 40 * scaleFactor
        anchors.top: eqDsFreqText.bottom
        anchors.topMargin: 15 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.deesserShown
        value: eqRect.mixerChModel ? eqRect.mixerChModel.dsFreq() : 0
        onPositionChanged: {
            if (pressed && !eqDsFreqUpdateTimer.running)
                eqDsFreqUpdateTimer.running = true
            eqDsFreqTextField.text = eqRect.deesserValueToFreq(position)
        }
        Timer {
            id: eqDsFreqUpdateTimer
            objectName: "eqDsFreqUpdateTimer"
            interval: 20
            repeat: false
            onTriggered: eqRect.mixerChModel.setDSFreq(eqDsFreqSlider.position)
        }
    }
    ValueBox {
        id: eqDsFreqTextField
        anchors.left: eqDsFreqSlider.right
        anchors.leftMargin: 25 * scaleFactor
        anchors.verticalCenter: eqDsFreqSlider.verticalCenter
        visible: eqRect.deesserShown
        textItem.objectName: "eqDsFreq"
        text: ""
    }
    PanelLabel {
        id: eqDsRatioText
        anchors.top: eqDsFreqSlider.bottom
        anchors.topMargin: 40 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.deesserShown
        text: qsTr("Ratio")
    }
    PanelSlider {
        id: eqDsRatioSlider
        objectName: "eqDsRatioSlider"
        orientation: Qt.Horizontal
        width: peqGraph.width
        height: 40 * scaleFactor
        anchors.top: eqDsRatioText.bottom
        anchors.topMargin: 15 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.deesserShown
        value: eqRect.mixerChModel ? eqRect.mixerChModel.dsRatio() : 0
        onPositionChanged: {
            if (pressed && !eqDsRatioUpdateTimer.running)
                eqDsRatioUpdateTimer.running = true
            eqRatioTextField.text = eqRect.vToDsRatio(position)
        }
        Timer {
            id: eqDsRatioUpdateTimer
            objectName: "eqDsRatioUpdateTimer"
            interval: 20
            repeat: false
            onTriggered: eqRect.mixerChModel.setDSRatio(eqDsRatioSlider.position)
        }
    }
    ValueBox {
        id: eqRatioTextField
        anchors.left: eqDsRatioSlider.right
        anchors.leftMargin: 25 * scaleFactor
        anchors.verticalCenter: eqDsRatioSlider.verticalCenter
        radius: 5 * fontFactor
        visible: eqRect.deesserShown
        textItem.objectName: "eqRatioText"
        text: "0"
    }

    // The selected band's gain, frequency and Q; a held slider writes on every move.
    ValueBox {
        id: eqGainTextFieldRect
        anchors.horizontalCenter: eqGainSlider.horizontalCenter
        anchors.verticalCenter: deesserButton.verticalCenter
        visible: eqRect.shapedBandShown
        textItem.objectName: "eqGainTextField"
        text: "0 dB"
    }
    PanelSlider {
        id: eqGainSlider
        objectName: "eqGainSlider"
        orientation: Qt.Vertical
        width: 40 * scaleFactor
        anchors.top: peqGraph.top
        anchors.bottom: peqGraph.bottom
        anchors.left: peqGraph.right
        anchors.leftMargin: 50 * scaleFactor
        visible: eqRect.shapedBandShown
        value: eqRect.mixerChModel ? eqRect.mixerChModel.eqGain(peqGraph.selectedBand) : 0
        onPositionChanged: {
            if (pressed)
                eqRect.mixerChModel.setEqGain(peqGraph.selectedBand, position, false)
            eqGainTextFieldRect.text = eqRect.gainText(position)
        }
    }
    PanelLabel {
        id: gainText
        anchors.top: eqGainSlider.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.horizontalCenter: eqGainSlider.horizontalCenter
        visible: eqRect.shapedBandShown
        text: qsTr("Gain")
    }
    PanelLabel {
        id: freqText
        anchors.top: peqGraph.bottom
        anchors.topMargin: 60 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.bandShown
        text: qsTr("Frequency")
    }
    PanelSlider {
        id: eqFreqSlider
        objectName: "eqFreqSlider"
        orientation: Qt.Horizontal
        width: peqGraph.width
        height: 40 * scaleFactor
        anchors.top: freqText.bottom
        anchors.topMargin: 15 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.bandShown
        value: eqRect.mixerChModel ? eqRect.mixerChModel.eqFreq(peqGraph.selectedBand) : 0
        onPositionChanged: {
            if (pressed) {
                var type = eqRect.selectedFilter()
                var v = position
                if (type === PEQGraphItem.LowPass2)
                    v = Math.max(0.5588, position)
                else if (type === PEQGraphItem.HighPass2)
                    v = Math.min(0.5588, position)
                eqRect.mixerChModel.setEqFreq(peqGraph.selectedBand, v, false)
            }
            eqFreqTextField.text = eqRect.getFreqValueForTextField(position)
        }
        onPressedChanged: {
            if (pressed)
                return
            var type = eqRect.selectedFilter()
            if (type === PEQGraphItem.LowPass2)
                value = Math.max(0.5588, position)
            else if (type === PEQGraphItem.HighPass2)
                value = Math.min(0.5588, position)
        }
    }
    ValueBox {
        id: eqFreqTextField
        anchors.left: eqFreqSlider.right
        anchors.leftMargin: 25 * scaleFactor
        anchors.verticalCenter: eqFreqSlider.verticalCenter
        visible: eqRect.bandShown
        textItem.objectName: "eqFreqTextField"
        text: eqRect.mixerChModel ? eqRect.getFreqValueForTextField(eqRect.mixerChModel.eqFreq(peqGraph.selectedBand)) : ""
    }
    PanelLabel {
        id: qText
        anchors.top: eqFreqSlider.bottom
        anchors.topMargin: 40 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.shapedBandShown
        font.pixelSize: 16 * scaleFactor
        text: qsTr("Q")
    }
    PanelSlider {
        id: eqQSlider
        objectName: "eqQSlider"
        orientation: Qt.Horizontal
        width: peqGraph.width
        height: 40 * scaleFactor
        anchors.top: qText.bottom
        anchors.topMargin: 15 * scaleFactor
        anchors.left: peqGraph.left
        visible: eqRect.shapedBandShown
        value: eqRect.mixerChModel ? eqRect.mixerChModel.eqQ(peqGraph.selectedBand) : 0
        onPositionChanged: {
            if (pressed)
                eqRect.mixerChModel.setEqQ(peqGraph.selectedBand, position, false)
            eqQTextField.text = eqRect.qText(position)
        }
    }
    ValueBox {
        id: eqQTextField
        anchors.left: eqQSlider.right
        anchors.leftMargin: 25 * scaleFactor
        anchors.verticalCenter: eqQSlider.verticalCenter
        radius: 5 * fontFactor
        visible: eqRect.shapedBandShown
        textItem.objectName: "eqQTextField"
        text: "0"
    }

    // Equaliser presets: the buttons that open the list and the save window stay hidden.
    PresetButton {
        id: loadPresetBtn
        objectName: "loadPresetBtn"
        width: 100 * scaleFactor
        height: 50 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * scaleFactor
        anchors.left: peqGraph.left
        visible: false
        text: qsTr("Load")
        onClicked: {
            eqRect.mixerChModel.eqPreset.presetList()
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
        onClicked: presetSaveWindow.open()
    }

    PresetSaveWindow {
        id: presetSaveWindow
        objectName: "presetSaveWindow"
        width: 450 * scaleFactor
        height: 250 * scaleFactor
        x: eqRect.width / 2 - width / 2
        y: 100 * scaleFactor
        dialogTitle: qsTr("Save eq preset")
        Connections {
            target: presetSaveWindow.savePresetButton
            // A blank name is refused: nothing is stored and the window stays open.
            function onClicked() {
                var name = presetSaveWindow.presetTextField.text
                if (name.trim() === "")
                    return
                eqRect.mixerChModel.eqPreset.savePreset(name)
                presetSaveWindow.close()
            }
        }
    }

    C2.Popup {
        id: presetPopup
        objectName: "eqPresetPopup"

        property string presetName: ""

        width: 200 * scaleFactor
        height: 300 * scaleFactor
        x: rootWindow.width * 0.25
        y: rootWindow.height * 0.25
        padding: 0
        dim: false
        modal: true
        focus: true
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
                model: eqRect.mixerChModel && eqRect.mixerChModel.eqPreset
                       ? eqRect.mixerChModel.eqPreset.presetNameList : []
                delegate: Rectangle {
                    height: 30
                    width: presetListView.width
                    color: presetListView.currentIndex === index ? "#123b3f" : "#142734"
                    Text {
                        id: presetName
                        anchors.fill: parent
                        text: modelData
                        textFormat: Text.PlainText
                        color: presetListView.currentIndex === index ? "#f1f1f1" : "#475660"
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
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                text: qsTr("Load")
                onClicked: {
                    if (presetPopup.presetName !== "")
                        eqRect.mixerChModel.eqPreset.loadPreset(presetPopup.presetName)
                    presetPopup.close()
                }
            }
        }
    }
}
