import QtQuick 2.6
import DvControls 1.0

// The compressor curve of one channel with two knobs: the threshold knob on the unity-gain
// diagonal and the ratio knob on the right edge, whose height sets the slope above the
// threshold. Dragging a knob writes the compressor model's normalised threshold or ratio.
// Values are kept between 0 and 1 both ways, and a curve whose points are not numbers is not
// drawn.
Item {
    id: root

    property var model
    property real normRatio: model ? clampUnit(model.normRatio) : 0.5
    property bool isBypassed: false
    property real threshold: model ? clampUnit(model.threshold) : 0.6
    property real ratio: normRatio > 0.01 ? 1 / normRatio : 60
    property bool softKnee

    // The value limited to 0 to 1; NaN stays NaN, so that nothing is drawn for it.
    function clampUnit(value) {
        return Math.max(0, Math.min(1, value))
    }

    function allNumbers(values) {
        for (var i = 0; i < values.length; ++i) {
            if (!isFinite(values[i]))
                return false
        }
        return true
    }

    function paintCurve() {
        var ctx = canvas.getContext("2d")
        var x1 = thresholdKnob.x
        var y1 = thresholdKnob.y
        var x2 = ratioKnob.x
        var y2 = ratioKnob.y
        ctx.save()
        ctx.clearRect(0, 0, canvas.width, canvas.height)
        if (allNumbers([root.threshold, root.normRatio, x1, y1, x2, y2, canvas.width, canvas.height])) {
            ctx.strokeStyle = canvas.strokeStyle
            ctx.fillStyle = canvas.fillStyle
            ctx.lineWidth = canvas.lineWidth
            ctx.beginPath()
            ctx.moveTo(0, canvas.height)
            if (root.softKnee) {
                ctx.lineTo(x1 / 2, (canvas.height + y1) / 2)
                ctx.quadraticCurveTo(x1, y1, (x1 + x2) / 2, (y1 + y2) / 2)
                ctx.lineTo(x2, y2)
            } else {
                ctx.lineTo(x1, y1)
                ctx.lineTo(x2, y2)
            }
            if (canvas.stroke)
                ctx.stroke()
        }
        ctx.restore()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    clip: true

    onThresholdChanged: canvas.requestPaint()
    onNormRatioChanged: canvas.requestPaint()
    onSoftKneeChanged: canvas.requestPaint()

    Connections {
        target: thresholdKnob
        function onKnobmove(index, knobX, knobY) {
            if (!root.model || !(canvas.width > 0))
                return
            var value = knobX / canvas.width
            if (isFinite(value))
                root.model.threshold = root.clampUnit(value)
        }
    }

    Connections {
        target: ratioKnob
        function onKnobmove(index, knobX, knobY) {
            if (!root.model)
                return
            var slope = (thresholdKnob.y - knobY) / (canvas.width - thresholdKnob.x)
            // The threshold on the right edge leaves no span to measure a slope over.
            if (isFinite(slope))
                root.model.normRatio = root.clampUnit(slope)
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        width: 0.98 * root.width
        height: 0.98 * root.height
        anchors.centerIn: parent
        color: QmlColors.gray34
        radius: 2 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio
        border.color: QmlColors.gray64

        Rectangle {
            width: qResolution.visibleRatio
            height: frame.height
            anchors.centerIn: parent
            color: QmlColors.gray64
        }

        Rectangle {
            width: frame.width
            height: qResolution.visibleRatio
            anchors.centerIn: parent
            color: QmlColors.gray64
        }

        DynController {
            id: dyn
            objectName: "dyn"
            width: frame.width - 2
            height: frame.height - 2
            anchors.centerIn: parent
            color: "transparent"
            inputSignalLevel: -20
            isBypassed: root.isBypassed
            primaryLineColor: QmlColors.gray64
            curveColor: root.isBypassed ? QmlColors.darkBlue : QmlColors.lightBlue
        }

        Canvas {
            id: canvas
            objectName: "canvas"

            property color fillStyle: "#14aaff"
            property color strokeStyle: Qt.darker(fillStyle, 1.3)
            property real lineWidth: 2 * qResolution.visibleRatio
            property bool stroke: true

            width: dyn.width
            height: dyn.height
            anchors.centerIn: parent
            onPaint: root.paintCurve()
        }

        Knob {
            id: thresholdKnob
            objectName: "thresholdKnob"
            index: 1
            x: root.threshold * canvas.width
            y: (1 - root.threshold) * canvas.height
        }

        Knob {
            id: ratioKnob
            objectName: "ratioKnob"
            index: 2
            x: canvas.width
            y: thresholdKnob.y - (canvas.width - thresholdKnob.x) / root.ratio
        }
    }
}
