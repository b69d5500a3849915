import QtQuick 2.6
import QtQml 2.15
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// A compressor's static transfer curve, output against input in normalised units (0 to 1 on
// both axes, y upward), with its knee and the gate's band, and two handles: the ratio handle
// at the right end of the curve and the threshold handle on the knee. The graph never touches a
// model: the panel binds the four inputs and handles changes of graphThreshold and graphRatio,
// which a held handle reports every reportInterval ms. A handle that is not held reports
// nothing; reports are clamped to 0..1 and a graph without room for a handle's travel reports
// nothing.
Item {
    id: rootCompressorGraph

    property real threshold: 0.2
    property real ratio: 0.5
    property bool softKnee: false
    property real gateThreshold: 0
    property real kneeWidth: softKnee ? 0.2 * scaleFactor : 0
    property real ratioSlope: canvas.width > 0 ? ratio * canvas.height / canvas.width : 0
    property real touchPointWidth: 40 * scaleFactor
    property real graphThreshold: 0
    property real graphRatio: 0
    property bool graphSoftKnee: false
    property int reportInterval: 50

    function unitValue(val) {
        var v = Number(val)
        if (!isFinite(v))
            return NaN
        return Math.max(0, Math.min(1, v))
    }

    smooth: true
    antialiasing: true

    Component.onCompleted: {
        canvas.requestPaint()
        thresholdChanged.connect(canvas.requestPaint)
        ratioSlopeChanged.connect(canvas.requestPaint)
        kneeWidthChanged.connect(canvas.requestPaint)
        gateThresholdChanged.connect(canvas.requestPaint)
    }

    Rectangle {
        id: graphRect
        objectName: "graphRect"
        x: rootCompressorGraph.touchPointWidth / 2
        y: rootCompressorGraph.touchPointWidth / 2
        width: Math.max(0, rootCompressorGraph.width - rootCompressorGraph.touchPointWidth)
        height: Math.max(0, rootCompressorGraph.height - rootCompressorGraph.touchPointWidth)
        color: "black"
        smooth: true
        antialiasing: true
        transform: Rotation {
            axis { x: 1; y: 0; z: 0 }
            angle: 180
            origin.x: 0
            origin.y: graphRect.height / 2
        }

        Canvas {
            id: canvas
            objectName: "canvas"
            anchors.fill: parent

            property color lineColor: Qt.rgba(50 / 255, 181 / 255, 228 / 255, 1)
            property color fillColor: Qt.rgba(28 / 255, 53 / 255, 59 / 255, 0.8)
            property color lineGateColor: Qt.rgba(28 / 255, 100 / 255, 59 / 255, 1)
            property color fillGateColor: Qt.rgba(28 / 255, 100 / 255, 59 / 255, 0.3)

            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var W = width
                var H = height
                var t = rootCompressorGraph.threshold
                var s = rootCompressorGraph.ratioSlope
                var k = rootCompressorGraph.kneeWidth
                var g = rootCompressorGraph.gateThreshold
                if (!(W > 0 && H > 0) || !isFinite(t) || !isFinite(s) || !isFinite(k))
                    return
                ctx.lineWidth = 1
                ctx.strokeStyle = lineColor
                ctx.fillStyle = fillColor
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(t * W - k * 0.5 * W, t * H - k * 0.5 * H)
                if (rootCompressorGraph.softKnee)
                    ctx.quadraticCurveTo(t * W, t * H, t * W + k * W * 0.5, t * H + s * k * W * 0.5)
                ctx.lineTo(W, t * H + s * (W - t * W))
                ctx.stroke()
                ctx.lineTo(W, 0)
                ctx.lineTo(0, 0)
                ctx.fill()
                ctx.closePath()

                if (isFinite(g) && g > 0) {
                    ctx.lineWidth = 1
                    ctx.fillStyle = fillGateColor
                    ctx.strokeStyle = lineGateColor
                    ctx.beginPath()
                    ctx.moveTo(0, g * H)
                    ctx.lineTo(W, g * H)
                    ctx.stroke()
                    ctx.lineTo(W, 0)
                    ctx.lineTo(0, 0)
                    ctx.lineTo(0, g * H)
                    ctx.fill()
                    ctx.closePath()
                }
            }
        }
    }

    Rectangle {
        id: touchPointRect
        anchors.fill: parent
        color: "transparent"
        border.color: "#095571"
        border.width: 2 * scaleFactor
        radius: 2 * scaleFactor
        transform: Rotation {
            axis { x: 1; y: 0; z: 0 }
            angle: 180
            origin.x: 0
            origin.y: touchPointRect.height / 2
        }

        Item {
            id: touchPointsGrid
            objectName: "touchPointsGrid"
            anchors.fill: parent

            // 0: the ratio handle; 1: the threshold dot; 2: the threshold handle that takes the
            // drags, invisible, above the dot.
            Repeater {
                model: 3

                Item {
                    width: touchPointsGrid.width
                    height: touchPointsGrid.height

                    TouchPointControl {
                        id: touchPoint
                        objectName: ["ratioTouchPoint", "thresholdDot", "thresholdTouchPoint"][index]

                        readonly property real effectiveWidth: Math.max(0, touchPointsGrid.width - width)
                        readonly property real effectiveHeight: Math.max(0, touchPointsGrid.height - height)
                        readonly property real t: rootCompressorGraph.threshold

                        width: rootCompressorGraph.touchPointWidth
                        height: rootCompressorGraph.touchPointWidth
                        radius: width / 2
                        z: index === 2 ? 10 : 5
                        color: "transparent"
                        touchPointLabelText: ""
                        labelText: ""
                        touchPointID: index
                        pressed: dragArea.pressed
                        enabled: index !== 1

                        Binding {
                            target: touchPoint
                            property: "x"
                            when: !dragArea.pressed
                            value: index === 0 ? touchPoint.effectiveWidth : touchPoint.t * touchPoint.effectiveWidth
                            restoreMode: Binding.RestoreNone
                        }
                        Binding {
                            target: touchPoint
                            property: "y"
                            when: !dragArea.pressed
                            value: index === 0
                                   ? touchPoint.t * touchPoint.effectiveHeight
                                     + rootCompressorGraph.ratioSlope * (touchPoint.effectiveWidth - touchPoint.t * touchPoint.effectiveWidth)
                                   : Math.min(touchPoint.t * touchPoint.effectiveHeight, touchPoint.effectiveHeight)
                            restoreMode: Binding.RestoreNone
                        }

                        Rectangle {
                            anchors.centerIn: parent
                            width: rootCompressorGraph.touchPointWidth / 2
                            height: width
                            radius: width / 2
                            border.width: 2 * scaleFactor
                            color: index === 0 ? "#E1E533" : index === 1 ? "#33E5B7" : "transparent"
                            border.color: color
                        }

                        MouseArea {
                            id: dragArea
                            objectName: "dragArea"
                            anchors.fill: parent
                            drag.target: touchPoint
                            drag.threshold: 0.01
                            drag.minimumX: index === 0 ? touchPoint.effectiveWidth : 0
                            drag.maximumX: touchPoint.effectiveWidth
                            drag.minimumY: index === 0 ? Math.min(touchPoint.t, 1) * touchPoint.effectiveHeight
                                                       : thresholdLineY
                            drag.maximumY: index === 0 ? touchPoint.effectiveHeight : thresholdLineY

                            // The threshold handle travels along the diagonal through the origin.
                            readonly property real thresholdLineY: touchPoint.effectiveWidth > 0
                                ? touchPoint.effectiveHeight / touchPoint.effectiveWidth * touchPoint.x : 0

                            // Reports start from the model's value, so a value reported before
                            // and set again after a change made elsewhere is still reported.
                            onPressed: {
                                if (index === 0)
                                    rootCompressorGraph.graphRatio = rootCompressorGraph.ratio
                                else if (index === 2)
                                    rootCompressorGraph.graphThreshold = rootCompressorGraph.threshold
                            }
                        }

                        Timer {
                            id: updateTimer
                            objectName: "updateTimer"
                            interval: rootCompressorGraph.reportInterval
                            repeat: true
                            running: dragArea.visible && dragArea.pressed
                            onTriggered: {
                                var drag = dragArea.drag
                                var v
                                if (index === 0 && drag.maximumY > drag.minimumY) {
                                    v = rootCompressorGraph.unitValue((touchPoint.y - drag.minimumY) / (drag.maximumY - drag.minimumY))
                                    if (!isNaN(v))
                                        rootCompressorGraph.graphRatio = v
                                } else if (index === 2 && drag.maximumX > drag.minimumX) {
                                    v = rootCompressorGraph.unitValue((touchPoint.x - drag.minimumX) / (drag.maximumX - drag.minimumX))
                                    if (!isNaN(v))
                                        rootCompressorGraph.graphThreshold = v
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
