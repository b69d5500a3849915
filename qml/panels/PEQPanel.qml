import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///CustomControls"
import "../controls"

// The parametric equaliser of the selected loudspeaker or group (appState.eqModel): a row of
// band buttons with FLATTEN/RESTORE, an ON/OFF switch, the response graph with one knob per
// band, the filter type of the selected band, and its gain fader, frequency fader and Q slider
// with their readouts (a de-esser ratio row for a mixer channel's de-esser).
//
// The panel writes band values only through the graph view, which applies them to the model's
// selected band and reports the band's values back into graphNormFreq, graphNormGain,
// graphNormQ and graphNormFilterType; the controls move from those. It writes the model itself
// only for the selection, the flatten and bypass switches and the de-esser.
//
// Reads defBtnHeight, faderHandleHeight, sliderWidth and toFixed from the panel that holds it,
// and scaleFactor and fontFactor from the window.
Rectangle {
    id: peqRoot

    property var eqModel: appState.eqModel
    property int numBandpass: eqModel ? eqModel.numBandpass : 4
    property int numKnobs: eqModel ? eqModel.numKnobs : 0
    property real graphNormGain: 0
    property real graphNormFreq: 0
    property real graphNormQ: peqgraph ? peqgraph.curNormQ : 0
    property real graphNormFilterType: peqgraph ? peqgraph.curInternalFilterType : 0
    property bool isEQBypassed: eqModel ? eqModel.isBypassed : false
    property bool isEQFlattened: eqModel ? eqModel.isFlattened : false
    property bool grayed: isEQBypassed
    property bool grayedBand: grayed || selectedBand === -1
    property int selectedBand: eqModel ? eqModel.selectedBand : -1
    property int btnSpacing: width * 0.005
    property bool curBandIsHPF: appState.inMixerMode && selectedBand == 4
    property bool dsSelected: appState.inMixerMode && selectedBand == 5
    property real graphWidth: peqgraph.width
    property int numFilterTypes: 10
    property bool peqGraphVisible: peqgraph.visible
    property ButtonThemes buttonColors: ButtonThemes {
        colorTheme: "whiteOnBlue"
        isBypassed: peqRoot.grayedBand
    }

    function log10(val) {
        return Math.log(val) / Math.log(10)
    }

    function freqReadoutText() {
        var f = freqFader.displayVal
        if (f < 1000)
            return toFixed(f, 0) + " Hz"
        if (f < 10000)
            return toFixed(f / 1000, 1) + " kHz"
        return toFixed(f / 1000, 2) + " kHz"
    }

    function ratioReadoutText() {
        return toFixed(1 / ratioFader.displayVal, 0) + ":1"
    }

    function freqLeftMargin(parentWidth) {
        if (appState.inMixerMode && dsSelected)
            return parentWidth * 0.62
        return 15 * scaleFactor - faderHandleHeight * 0.5
    }

    function freqRightMargin(parentWidth) {
        var margin = 15 * scaleFactor - faderHandleHeight * 0.5
        if (appState.inMixerMode && selectedBand === 4)
            margin += parentWidth * 0.444
        if (appState.inMixerMode && dsSelected)
            margin += parentWidth * 0.06
        return margin
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#000000"
    radius: 30 * scaleFactor
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 7 * scaleFactor

    onEqModelChanged: {
        if (eqModel)
            eqModel.selectedBand = -1
        eqtypecb.currentIndex = -1
        if (eqModel)
            qSlider.enabled = peqgraph.curInternalFilterType === 0
    }
    onSelectedBandChanged: {
        graphNormFreq = eqModel ? eqModel.selectedFreq : 0
        graphNormGain = eqModel ? eqModel.selectedGain : 0
        qSlider.enabled = eqtypecb.currentIndex === 0
    }
    onGraphNormFreqChanged: freqFader.normExternalVal = graphNormFreq
    onGraphNormGainChanged: gainFader.normExternalVal = graphNormGain
    onGraphNormQChanged: {
        peqgraph.curNormQ = graphNormQ
        qSlider.normVal = graphNormQ
    }
    onGraphNormFilterTypeChanged: {
        eqtypecb.currentIndex = Math.floor(graphNormFilterType * 10 + 0.1)
        qSlider.enabled = eqtypecb.currentIndex === 0
        peqgraph.update()
    }
    onNumKnobsChanged: {
        if (numKnobs === 0 && eqModel)
            eqModel.selectedBand = -1
    }
    onDsSelectedChanged: {
        if (dsSelected && eqModel) {
            graphNormFreq = eqModel.dsFreq
            graphNormGain = eqModel.dsThreshold
        }
    }

    // Presses on the panel's background go no further.
    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: false
    }

    Rectangle {
        id: titleRect
        width: parent.width
        height: 80 * scaleFactor
        anchors.top: parent.top
        color: "transparent"
        radius: 30 * scaleFactor

        ImageButton {
            id: closeButton
            objectName: "closeButton"
            width: 35 * scaleFactor
            height: 35 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: parent.width * 0.01
            backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
            onClicked: appState.setPageState(AppState.Speakers)
        }

        Text {
            id: titleText
            anchors.fill: parent
            text: "EQ"
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20 * fontFactor
        }
    }

    Rectangle {
        id: contentRect
        anchors.top: titleRect.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5 * scaleFactor
        color: "#071623"
        radius: 30 * scaleFactor

        Rectangle {
            id: root
            anchors.fill: parent
            color: "transparent"

            MouseArea {
                anchors.fill: parent
            }

            // Band row.
            Rectangle {
                id: bandBtns
                width: 475 * scaleFactor
                height: 50 * scaleFactor
                anchors.bottom: peqRect.top
                anchors.bottomMargin: 10 * scaleFactor
                anchors.left: peqRect.left
                color: "transparent"

                Row {
                    id: eqBandBtns
                    spacing: btnSpacing

                    Repeater {
                        id: idBandRepeater
                        model: numBandpass

                        Item {
                            id: bandBtn
                            objectName: "band" + index
                            width: 44 * scaleFactor
                            height: 44 * scaleFactor

                            EQBandButton {
                                id: btn
                                anchors.fill: parent
                                buttonText: index + 1
                                buttonUp: selectedBand !== index
                            }

                            FingerMouseArea {
                                enabled: btn.enabled
                                propagateComposedEvents: true
                                onClicked: {
                                    if (eqModel)
                                        eqModel.selectedBand = index
                                    mouse.accepted = false
                                }
                            }
                        }
                    }

                    ImageButton {
                        id: restoreButton
                        objectName: "restoreButton"
                        width: 100 * scaleFactor
                        height: 44 * scaleFactor
                        checkable: true
                        enabled: numKnobs > 0
                        visible: peqGraphVisible
                        backgroundRect.radius: 5 * scaleFactor
                        backgroundRect.color: checked ? "#095571" : "#082037"
                        backgroundRect.border.color: checked ? "transparent" : "#657280"
                        backgroundRect.border.width: 1
                        buttonText.text: isEQFlattened ? "RESTORE" : "FLATTEN"
                        buttonText.color: checked ? "white" : "#657280"
                        buttonText.font.pixelSize: 16 * fontFactor
                        onClicked: {
                            if (!eqModel)
                                return
                            eqModel.isFlattened = !eqModel.isFlattened
                            eqModel.selectedBand = -1
                            // The click inverted checked; the switch decides. (Offline the switch
                            // flattens every band at once and falls back, announcing nothing new.)
                            checked = isEQFlattened
                        }

                        Binding {
                            target: restoreButton
                            property: "checked"
                            value: isEQFlattened
                        }
                    }
                }
            }

            // ON/OFF switch of the whole equaliser.
            Rectangle {
                id: bypassItem
                width: bypass.width + 20 * scaleFactor
                height: bypass.height
                anchors.top: parent.top
                anchors.topMargin: parent.height * 0.07
                anchors.right: parent.right
                anchors.rightMargin: parent.width * 0.07
                color: "transparent"

                Rectangle {
                    id: bypass
                    objectName: "bypassSwitch"
                    width: 80 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 5 * scaleFactor
                    color: "#2E414F"
                    radius: height * 0.5
                    visible: peqGraphVisible
                    state: isEQBypassed ? "notbypassed" : "bypassed"

                    Rectangle {
                        id: toggle
                        objectName: "toggle"
                        width: parent.height
                        height: parent.height
                        color: "transparent"

                        Rectangle {
                            objectName: "toggleDisc"
                            anchors.fill: parent
                            anchors.margins: Math.max(1, scaleFactor)
                            radius: width * 0.5
                            color: isEQBypassed ? "#FF776C" : "#6EA62A"

                            Text {
                                objectName: "toggleText"
                                anchors.fill: parent
                                text: isEQBypassed ? "OFF" : "ON"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: 16 * fontFactor
                            }
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (eqModel)
                                eqModel.isBypassed = !eqModel.isBypassed
                        }
                    }

                    states: [
                        State {
                            name: "bypassed"
                            AnchorChanges { target: toggle; anchors.right: bypass.right }
                        },
                        State {
                            name: "notbypassed"
                            AnchorChanges { target: toggle; anchors.left: bypass.left }
                        }
                    ]
                }
            }

            // Graph area and filter type.
            Rectangle {
                id: peqRect
                width: parent.width * 0.775
                height: parent.height * 0.45
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -(parent.height * 0.03)
                anchors.left: parent.left
                anchors.leftMargin: parent.width * 0.05
                color: isEQBypassed ? QmlColors.mostlyblackBlue : "transparent"
                opacity: isEQBypassed ? 0.7 : 1
                radius: 2 * scaleFactor
                border.width: 2 * scaleFactor
                border.color: "#095571"

                PEQGraphView {
                    id: peqgraph
                    objectName: "peqgraph"
                    anchors.fill: parent
                    anchors.margins: 20 * scaleFactor
                    z: 1
                    grayed: peqRoot.grayed
                    opacity: isEQBypassed ? 0.7 : 1
                }
            }

            Rectangle {
                id: filtertype
                width: 200 * scaleFactor
                height: defBtnHeight
                anchors.right: peqRect.right
                anchors.bottom: peqRect.top
                anchors.bottomMargin: 15 * scaleFactor
                color: "transparent"
                visible: !appState.inMixerMode

                ComboBox {
                    id: eqtypecb
                    objectName: "eqtypecb"
                    width: 200 * scaleFactor
                    height: defBtnHeight
                    model: [qsTr("PARAMETRIC EQ"), qsTr("LO SHELF"), qsTr("HI SHELF")]
                    currentIndex: -1
                    enabled: currentIndex !== -1
                    // Without a selected band the box says what to do rather than nothing.
                    displayText: currentIndex === -1 ? qsTr("SELECT A BAND") : currentText

                    onCurrentIndexChanged: {
                        if (currentIndex === -1)
                            return
                        var type = currentIndex / numFilterTypes
                        peqgraph.setFilterType(type)
                        qSlider.enabled = type === 0
                    }

                    delegate: ItemDelegate {
                        width: eqtypecb.width
                        contentItem: Text {
                            text: modelData
                            color: buttonColors.textColor
                            font.pixelSize: 16 * scaleFactor
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    indicator: Canvas {
                        id: canvas
                        x: eqtypecb.width - width - eqtypecb.rightPadding
                        y: eqtypecb.topPadding + (eqtypecb.availableHeight - height) / 2
                        width: 12
                        height: 8
                        contextType: "2d"

                        Connections {
                            target: eqtypecb
                            function onPressedChanged() { canvas.requestPaint() }
                        }

                        onPaint: {
                            var ctx = getContext("2d")
                            ctx.reset()
                            ctx.moveTo(0, 0)
                            ctx.lineTo(width, 0)
                            ctx.lineTo(width / 2, height)
                            ctx.closePath()
                            ctx.fillStyle = buttonColors.textColor
                            ctx.fill()
                        }
                    }

                    contentItem: Text {
                        leftPadding: 10
                        rightPadding: eqtypecb.indicator.width + eqtypecb.spacing
                        text: eqtypecb.displayText
                        color: buttonColors.textColor
                        font.pixelSize: 16 * scaleFactor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }

                    background: Rectangle {
                        implicitWidth: 200
                        implicitHeight: defBtnHeight
                        color: buttonColors.fillColor
                        border.color: buttonColors.borderColor
                        border.width: eqtypecb.visualFocus ? 2 : 1
                        radius: 2
                    }

                    popup: Popup {
                        y: eqtypecb.height - 1
                        width: eqtypecb.width
                        implicitHeight: contentItem.implicitHeight
                        padding: 1

                        contentItem: ListView {
                            clip: true
                            implicitHeight: contentHeight
                            model: eqtypecb.popup.visible ? eqtypecb.delegateModel : null
                            ScrollIndicator.vertical: ScrollIndicator {}
                        }

                        background: Rectangle {
                            color: buttonColors.fillColor
                            border.color: buttonColors.borderColor
                            radius: 2
                        }
                    }
                }
            }

            // Gain column.
            Item {
                id: gainRect
                width: parent.width * 0.09
                height: childrenRect.height
                anchors.top: filtertype.top
                anchors.left: peqRect.right
                visible: !curBandIsHPF

                Rectangle {
                    id: gainReadout
                    property alias text: eqGain.text
                    width: 84 * scaleFactor
                    height: 35 * scaleFactor
                    radius: 5 * scaleFactor
                    color: "#2E363E"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter

                    Text {
                        id: eqGain
                        objectName: "gainReadout"
                        anchors.fill: parent
                        text: toFixed(gainFader.displayVal, 1) + " dB"
                        color: "#32B5E4"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 16 * fontFactor
                        fontSizeMode: Text.HorizontalFit
                    }
                }

                Fader {
                    id: gainFader
                    objectName: "gainFader"
                    width: parent.width * 0.5
                    height: peqRect.height
                    anchors.top: gainReadout.bottom
                    anchors.topMargin: 15 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    handleWidth: 20
                    handleHeight: 20
                    slotBackground: "#2e414f"
                    isBypassed: grayedBand
                    enabled: selectedBand !== -1 && !grayed
                    minDisplayVal: dsSelected ? -90 : (eqModel ? eqModel.minGain : -24)
                    maxDisplayVal: dsSelected ? 24 : (eqModel ? eqModel.maxGain : 24)
                    onNormInternalValChanged: {
                        if (dsSelected) {
                            eqModel.dsThreshold = normInternalVal
                        } else if (eqModel && selectedBand >= 0 && selectedBand < eqModel.numKnobs) {
                            peqgraph.curNormGain = normInternalVal
                        }
                    }
                }

                Text {
                    id: gainLabel
                    height: 35 * scaleFactor
                    anchors.top: gainFader.bottom
                    anchors.topMargin: 15 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Gain")
                    color: Qt.lighter("#2E414F")
                    font.pixelSize: 16 * fontFactor
                }
            }

            // Frequency label and row.
            Text {
                id: freqLabelRect
                anchors.top: peqRect.bottom
                anchors.topMargin: 50 * scaleFactor
                anchors.left: freqRect.left
                anchors.leftMargin: freqLeftMargin(peqRect.width) + 10 * scaleFactor
                text: "Frequency"
                color: Qt.lighter("#2E414F")
                font.pixelSize: 16 * fontFactor
            }

            Item {
                id: freqRect
                width: peqRect.width - freqRightMargin(peqRect.width) - freqLeftMargin(peqRect.width)
                height: parent.height * 0.05
                anchors.top: freqLabelRect.bottom
                anchors.topMargin: 10 * scaleFactor
                anchors.left: peqRect.left
                anchors.leftMargin: freqLeftMargin(peqRect.width)

                Item {
                    id: freqfaderRect
                    width: peqRect.width
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left

                    Fader {
                        id: freqFader
                        objectName: "freqFader"
                        width: parent.width
                        height: sliderWidth
                        orientation: 1
                        type: 1
                        handleWidth: 20
                        handleHeight: 20
                        slotBackground: "#2e414f"
                        isBypassed: grayedBand
                        enabled: selectedBand !== -1 && !grayed
                        minDisplayVal: dsSelected ? log10(2000) : log10(20)
                        maxDisplayVal: curBandIsHPF ? log10(1000) : (dsSelected ? log10(15000) : log10(20000))
                        onNormInternalValChanged: {
                            if (dsSelected)
                                eqModel.dsFreq = normInternalVal
                            else if (curBandIsHPF)
                                peqgraph.curNormFreq = normInternalVal * eqModel.norm1kHz
                            else
                                peqgraph.curNormFreq = normInternalVal
                        }
                        onNormExternalValChanged: freqreadoutText.text = freqReadoutText()
                    }
                }

                Rectangle {
                    id: freqreadoutText
                    property alias text: eqFreq.text
                    width: 84 * scaleFactor
                    height: 35 * scaleFactor
                    radius: 5 * scaleFactor
                    color: "#2E363E"
                    anchors.top: parent.top
                    anchors.topMargin: 5 * scaleFactor
                    anchors.left: freqfaderRect.right
                    anchors.leftMargin: 15 * scaleFactor
                    anchors.verticalCenter: freqfaderRect.verticalCenter

                    Text {
                        id: eqFreq
                        objectName: "freqReadout"
                        anchors.fill: parent
                        text: freqReadoutText()
                        color: "#32B5E4"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 16 * fontFactor
                        fontSizeMode: Text.HorizontalFit
                    }
                }
            }

            // De-esser ratio row (mixer channels only).
            Item {
                id: ratioItems
                width: peqRect.width
                height: parent.height * 0.1
                anchors.bottom: root.bottom
                anchors.bottomMargin: 40 * scaleFactor
                anchors.horizontalCenter: peqRect.horizontalCenter
                visible: dsSelected

                Item {
                    id: ratioRect
                    width: peqRect.width * 0.48
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter

                    Rectangle {
                        id: ratioReadoutRect
                        width: faderHandleHeight * 1.2
                        height: qReadout.height + 4
                        color: buttonColors.fillColor
                        border.color: buttonColors.borderColor
                        border.width: 2
                        radius: 2

                        Text {
                            id: ratioText
                            anchors.centerIn: parent
                            text: ratioReadoutText()
                            color: buttonColors.textColor
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 16 * fontFactor
                        }
                    }

                    Fader {
                        id: ratioFader
                        objectName: "ratioFader"
                        width: parent.width * 0.93
                        height: 35 * scaleFactor
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        orientation: 1
                        type: 1
                        minDisplayVal: 0.000001
                        maxDisplayVal: 1
                        handleWidth: 20
                        handleHeight: 20
                        slotBackground: grayed ? "#2e414f" : Qt.darker("#2e414f")
                        isBypassed: grayedBand
                        onNormExternalValChanged: {
                            ratioText.text = ratioReadoutText()
                            ratioReadoutRect.x = xPosition() - faderHandleHeight * 0.25
                        }
                    }
                }
            }

            // Q label and row.
            Text {
                id: qLabel
                anchors.top: freqRect.bottom
                anchors.topMargin: 30 * scaleFactor
                anchors.left: peqRect.left
                anchors.leftMargin: freqLeftMargin(peqRect.width)
                text: "Q"
                color: Qt.lighter("#2E414F")
                font.pixelSize: 16 * fontFactor
            }

            Item {
                id: qSliderItems
                width: peqRect.width
                height: parent.height * 0.05
                anchors.top: qLabel.bottom
                anchors.topMargin: 10 * scaleFactor
                anchors.left: peqRect.left
                anchors.leftMargin: freqLeftMargin(peqRect.width)
                visible: !appState.inMixerMode || (selectedBand >= 0 && selectedBand < 4)

                Item {
                    id: qSliderRect
                    width: peqRect.width
                    height: parent.height
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left

                    EqQSlider {
                        id: qSlider
                        objectName: "qSlider"
                        width: parent.width
                        height: parent.height
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        orientation: 1
                        handleWidth: 20
                        handleHeight: 20
                        slotBackground: "#2e414f"
                        isBypassed: grayedBand || !enabled
                        onNormValChanged: {
                            peqgraph.curNormQ = normVal
                            qReadout.text = qReadout.qText()
                        }
                    }
                }

                Rectangle {
                    id: qReadout
                    property alias text: q.text

                    // The selected band's Q; a dash without one.
                    function qText() {
                        return peqgraph.curQString !== "" ? peqgraph.curQString : "\u2014"
                    }

                    width: 84 * scaleFactor
                    height: 35 * scaleFactor
                    radius: 5 * scaleFactor
                    color: "#2E363E"
                    anchors.top: parent.top
                    anchors.topMargin: 5 * scaleFactor
                    anchors.left: qSliderRect.right
                    anchors.leftMargin: 15 * scaleFactor
                    anchors.verticalCenter: qSliderRect.verticalCenter

                    Text {
                        id: q
                        objectName: "qReadout"
                        anchors.fill: parent
                        text: qReadout.qText()
                        color: "#32B5E4"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 16 * fontFactor
                        fontSizeMode: Text.HorizontalFit
                    }
                }
            }
        }
    }
}
