import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The graph area of the equaliser panel: the equaliser graph item with its band knobs, bound to
// the current equaliser model; a press on the graph's zero line brings a free band into use
// there and drags it at once; and the de-esser's knob and hump while the model's de-esser is on.
//
// It keeps the panel and the graph item in step: the panel's edits of the current band
// (curNormFreq, curNormGain, curNormQ) go to the graph item, and the graph item's current band
// values go back into the enclosing panel's graphNormFreq, graphNormGain, graphNormQ and
// graphNormFilterType (and eqtypecb.currentIndex). It also reads the panel's curBandIsHPF and
// log10.
Rectangle {
    id: peqroot

    property var eqmdl: appState.eqModel
    property real curNormFreq: 0
    property real curNormGain: 0
    property real curNormQ: 0
    property bool grayed: false
    property real dsDx: freqToX(5000) - freqToX(2000)
    property real dsX: dsNormValToX(dsNormFreq)
    property real dsNormFreq: eqmdl ? eqmdl.dsFreq : 0.77330998175
    property real dsNormThreshold: eqmdl ? eqmdl.dsThreshold : 0.53125
    property bool dsEnabled: eqmdl ? eqmdl.dsEnabled : false
    property alias curInternalFilterType: eqGraph.curInternalFilterType
    property alias curQString: eqGraph.curQString
    readonly property alias graph: eqGraph
    readonly property alias graphArea: idBallisticsArea
    readonly property alias deEsserKnob: knob

    signal mousePressed()
    signal mouseReleased()

    function updateCurBand() {
        if (eqGraph.curBand !== -1 || eqmdl === null || eqmdl === undefined)
            return
        if (eqmdl.selectedBand >= 0) {
            eqGraph.curBand = eqmdl.selectedBand
        } else if (eqmdl.numKnobs > 0) {
            eqGraph.curBand = -1
            eqmdl.selectedBand = -1
        }
    }

    function knobIsVisible(index) {
        return eqGraph.knobIsVisible(index)
    }

    function flattenCurBand() {
        eqGraph.flattenCurBand()
    }

    function flattenAll() {
        eqGraph.flattenAll()
        if (eqmdl)
            eqmdl.dsEnabled = false
    }

    function bypassAll(doBypass) {
        eqGraph.bypassAll(doBypass)
    }

    function setFilterType(val) {
        eqGraph.setFilterType(val)
    }

    // Three decades, 20 Hz to 20 kHz, across the full width.
    function freqToX(val) {
        if (val < 20)
            return 0
        if (val > 20000)
            return width
        return width / 3 * (log10(val) - log10(20))
    }

    function dsNormValToFreq(val) {
        return Math.pow(10, (log10(15000) - log10(2000)) * val + log10(2000))
    }

    function dsNormValToX(val) {
        return freqToX(dsNormValToFreq(val))
    }

    function dsXtoNormFreq(x) {
        var n = (x - freqToX(2000)) / (freqToX(15000) - freqToX(2000))
        return n > 1 ? 1 : (n < 0 ? 0 : n)
    }

    function dsNormValToY(val) {
        return (1 - val * 0.5) * height
    }

    function dsYtoNormThreshold(y) {
        var n = 1 - (2 * y - height) / height
        return n < 0 ? 0 : (n > 1 ? 1 : n)
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "transparent"
    clip: false
    border.width: qResolution.visibleRatio
    border.color: QmlColors.darkBlue

    onEqmdlChanged: {
        if (eqmdl)
            eqGraph.setEqModel(eqmdl)
        updateCurBand()
        canvas.requestPaint()
    }
    onCurNormFreqChanged: {
        eqGraph.setCurNormFreq(curNormFreq)
        canvas.requestPaint()
    }
    onCurNormGainChanged: eqGraph.setCurNormGain(curNormGain)
    onCurNormQChanged: eqGraph.setCurNormQ(curNormQ)
    onDsNormFreqChanged: canvas.requestPaint()
    onDsNormThresholdChanged: canvas.requestPaint()
    onMousePressed: mixerModel.mouseActive = true
    onMouseReleased: mixerModel.mouseActive = false
    Component.onCompleted: {
        if (eqmdl)
            eqGraph.setEqModel(eqmdl)
        updateCurBand()
    }

    Connections {
        target: knob
        function onKnobmove(index, knobX, knobY) {
            if (!eqmdl)
                return
            eqmdl.dsThreshold = dsYtoNormThreshold(knobY)
            eqmdl.dsFreq = dsXtoNormFreq(knobX)
            graphNormFreq = eqmdl.dsFreq
            graphNormGain = eqmdl.dsThreshold
        }
        function onKnobSelect(index) {
            if (eqmdl)
                eqmdl.selectedBand = 5
        }
    }

    PEQGraph {
        id: eqGraph
        objectName: "eqGraph"
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        color: "black"
        primaryLineColor: "transparent"
        curveColor: "#114966"
        darkerColor: "#114966"
        compCurveColor: "#33B5E5"
        showAxes: true
        eqModel: appState.eqModel
        horizontalDivisions: Math.abs(width)
        isBypassed: peqroot.grayed
        visibleRatio: qResolution.visibleRatio

        onCurBandChanged: {
            graphNormFreq = curInternalFreq
            graphNormGain = curInternalGain
            graphNormQ = curNormQ
            graphNormFilterType = curInternalFilterType
        }
        onCurNormQChanged: graphNormQ = curNormQ
        onCurInternalFreqChanged: graphNormFreq = curInternalFreq
        onCurInternalGainChanged: graphNormGain = curInternalGain
        onCurInternalFilterTypeChanged: {
            graphNormFilterType = curInternalFilterType
            eqtypecb.currentIndex = Math.floor(graphNormFilterType * 10 + 0.1)
        }

        BallisticsArea {
            id: idBallisticsArea
            objectName: "graphArea"
            width: eqGraph.width
            height: eqGraph.height
            isBallisticsMode: false
            propagateComposedEvents: true
            drag.axis: curBandIsHPF ? Drag.XAxis : Drag.XAndYAxis

            onPressed: {
                target = eqGraph.addKnobAtPos(mouse.x, mouse.y)
                peqroot.mousePressed()
                if (target) {
                    var p = target.parent.mapFromItem(idBallisticsArea, mouse.x, mouse.y)
                    pressedPosX = p.x
                    pressedPosY = p.y
                    startX = target.x
                    startY = target.y
                    target.knobSelect(target.index)
                }
            }
            onInternalPositionChanged: {
                if (target)
                    target.knobmove(target.index, targetx, targety)
            }
            onReleased: peqroot.mouseReleased()
        }
    }

    Canvas {
        id: canvas
        objectName: "deEsserHump"

        property color fillStyle: "#14aaff"
        property color strokeStyle: Qt.darker(fillStyle, 1.3)
        property real lineWidth: qResolution.visibleRatio * 2
        property bool stroke: true

        width: parent.width
        height: parent.height
        visible: peqroot.dsEnabled

        onPaint: {
            var ctx = getContext("2d")
            ctx.save()
            ctx.clearRect(0, 0, width, height)
            ctx.strokeStyle = strokeStyle
            ctx.fillStyle = fillStyle
            ctx.lineWidth = lineWidth
            ctx.beginPath()
            var h = peqroot.height
            ctx.moveTo(peqroot.dsX - peqroot.dsDx, h)
            ctx.quadraticCurveTo(peqroot.dsX, (h - 6) * (1 - peqroot.dsNormThreshold) + 3,
                                 peqroot.dsX + peqroot.dsDx, h)
            if (stroke)
                ctx.stroke()
            ctx.restore()
        }
    }

    Knob {
        id: knob
        objectName: "deEsserKnob"
        index: 5
        visibleIndex: true
        isCurrent: false
        x: peqroot.dsNormValToX(peqroot.dsNormFreq)
        y: peqroot.dsNormValToY(peqroot.dsNormThreshold)
        visible: peqroot.dsEnabled
    }
}
