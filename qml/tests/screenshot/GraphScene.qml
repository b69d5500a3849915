import QtQuick 2.8
import DvControls 1.0
import PEQGraphItem 1.0
import CompressorGraphItem 1.0

// The equaliser and compressor graphs side by side, as the equaliser view, the mixer
// equaliser panel and the dynamics view show them. The loudspeaker's equaliser model and the
// compressor model come from the program (eqModel, compModel).
Rectangle {
    id: scene

    width: 1200
    height: 640
    color: "#071c35"

    Text { x: 20; y: 8; text: "EQGraph (loudspeaker, 3 bands)"; color: "#657280" }
    EQGraph {
        id: peqGraph
        objectName: "peqGraph"
        x: 20
        y: 30
        width: 700
        height: 280
        color: "black"
        primaryLineColor: "#3A4A5A"
        curveColor: "#114966"
        darkerColor: "#114966"
        compCurveColor: "#33B5E5"
        showAxes: true
        horizontalDivisions: width
        eqModel: equaliser
    }

    Text { x: 760; y: 8; text: "DynController / CompressorGraphItem"; color: "#657280" }
    DynController {
        id: dynController
        objectName: "dynController"
        x: 760
        y: 30
        width: 200
        height: 200
        primaryLineColor: "#5A6A7A"
        showAxes: true
        inputSignalLevel: 0.8
        compModel: compressor

        // The screen's transfer line: the diagonal up to the threshold, then the ratio's slope.
        Canvas {
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                var t = compressor.threshold
                var ratio = 2 + 30 * compressor.normRatio
                ctx.strokeStyle = "#33B5E5"
                ctx.lineWidth = 2
                ctx.beginPath()
                ctx.moveTo(0, height)
                ctx.lineTo(t * width, (1 - t) * height)
                ctx.lineTo(width, (1 - (t + (1 - t) / ratio)) * height)
                ctx.stroke()
            }
        }
        Rectangle { id: ratioKnob; property int index: 0; width: 12; height: 12; radius: 6; color: "#F5A623" }
        Rectangle { id: thresholdKnob; property int index: 1; width: 12; height: 12; radius: 6; color: "#6EA62A" }
        Rectangle {
            id: levelDot
            property bool isBypassed: false
            width: 10
            height: 10
            radius: 5
            color: "white"
            transform: Translate { x: -5; y: -5 }
        }
        Component.onCompleted: {
            appendKnob(ratioKnob)
            appendKnob(thresholdKnob)
            createSigLevelDot(levelDot)
            ratioKnob.x = width - 6
            ratioKnob.y = (1 - (0.5 + 0.5 / 8)) * height - 6
            thresholdKnob.x = 0.5 * width - 6
            thresholdKnob.y = 0.5 * height - 6
        }
    }
    CompressorGraphItem {
        id: compressorGraph
        objectName: "compressorGraph"
        x: 980
        y: 30
        width: 200
        height: 200
        threshold: 0.5
        kneeWidth: 0.2
        softKnee: true
        ratioSlope: 0.25
    }

    Text { x: 20; y: 330; text: "PEQGraphItem (mixer channel, 5 bands, room and target)"; color: "#657280" }
    Rectangle {
        x: 20
        y: 350
        width: 700
        height: 260
        color: "black"
        PEQGraphItem {
            id: mixerGraph
            objectName: "mixerGraph"
            anchors.fill: parent
            bandCount: 5
            filters: [PEQGraphItem.HighPass2, 0, 0, 0, 2]
            showRoomCurve: true
            finalResultantVisible: true
        }
    }

    Component.onCompleted: {
        mixerGraph.componentCompleted()
        // 1 kHz +12 dB Q 1; 120 Hz -6 dB Q 2; 6 kHz +6 dB high shelf; a high-pass at 80 Hz.
        var bands = [[0, 0.198, 0.5], [1, 0.2559, 0.35], [2, 0.5586, 0.8], [4, 0.8145, 0.65]]
        for (var i = 0; i < bands.length; ++i) {
            mixerGraph.setValue(bands[i][0], "freq", bands[i][1], true)
            mixerGraph.setValue(bands[i][0], "gain", bands[i][2], true)
        }
        mixerGraph.setValue(1, "q", 0.6467, true)
        mixerGraph.setValue(2, "q", 0.5252, true)
        var room = []
        var target = []
        for (var j = 0; j < 672; ++j) {
            room.push((4 * Math.sin(j / 40)).toFixed(2))
            target.push("0")
        }
        mixerGraph.roomCurveString = room.join(" ")
        mixerGraph.targetCurveString = target.join(" ")
    }
}
