import QtQuick 2.6
import QtQml 2.15
import QtQuick.Controls 2.0
import PEQGraphItem 1.0
import "qrc:///CustomControls"

// The graph of a mixer channel's parametric equaliser: the painted band curves and their sum,
// one draggable handle per band and the de-esser's handle with its hump. It holds no model: the
// panel pushes values in (setValue, setDSValue, setDSEnable, setEqBypass) and writes what the
// graph reports (newFreq, newGain, setDSFreq, setDSThreshold) to the channel.
//
// Reports carry normalised values from 0 to 1: a value outside is clamped, one that is not a
// number is dropped, and only a handle being held reports.
Item {
    id: rootPeqGraph

    property int bandCount: 0
    property real touchPointWidth: 40 * scaleFactor
    property var selectBandColors: []
    property var bandFilters: []
    property int selectedBand: 0
    property real dsOpacity: 1
    // How often a held handle reports its place, in ms.
    property int reportInterval: 50

    // The last de-esser frequency and threshold pushed in (NaN before the first push); the
    // handle sits on them whenever it is not held, also after the graph changes size.
    property real dsFreqValue: NaN
    property real dsThresholdValue: NaN

    readonly property real plotWidth: width - touchPointWidth
    readonly property real plotHeight: height - touchPointWidth

    signal newFreq(var band, var val)
    signal newGain(var band, var val)
    signal newValue(var band, var param, var val)
    signal newDSFreq(var val)
    signal newDSThreshold(var val)
    signal newDSRatio(var val)
    signal setDSFreq(var val)
    signal setDSThreshold(var val)

    // A value as a number from 0 to 1, or NaN for what is not a number.
    function unitValue(val) {
        var v = Number(val)
        if (!isFinite(v))
            return NaN
        return Math.max(0, Math.min(1, v))
    }

    function isPassBand(band) {
        var type = bandFilters[band]
        return type === PEQGraphItem.LowPass2 || type === PEQGraphItem.HighPass2
    }

    function componentCompleted() {
        peqGraphItem.componentCompleted()
    }

    // A value for a band the graph does not have (the low-pass band of a five-band graph)
    // selects nothing and is not echoed.
    function setValue(band, param, val) {
        var v = unitValue(val)
        if (isNaN(v) || !(band >= 0 && band < bandCount))
            return
        selectedBand = band
        peqGraphItem.setValue(band, param, v, true)
        newValue(band, param, v)
    }

    function setDSValue(param, val) {
        var v = unitValue(val)
        if (isNaN(v))
            return
        if (param === "freq") {
            selectedBand = -1
            dsFreqValue = v
            deesserCanvas.requestPaint()
            newDSFreq(v)
        } else if (param === "threshold") {
            selectedBand = -1
            dsThresholdValue = v
            deesserCanvas.requestPaint()
            newDSThreshold(v)
        } else if (param === "ratio") {
            selectedBand = -1
            newDSRatio(v)
            setDSOpacity(v)
        }
    }

    function setDSEnable(enabled) {
        deesserTouchPoint.visible = enabled
        deesserCanvas.visible = enabled
    }

    function setDSOpacity(val) {
        dsOpacity = val * 0.5
        deesserCanvas.requestPaint()
    }

    function setEqBypass(val) {
        opacity = val === true ? 0.5 : 1
    }

    // The de-esser handle's place for a normalised frequency (2 kHz to 15 kHz on the graph's
    // logarithmic axis) and threshold (bottom to middle).
    function dsFreqToX(v) {
        return (plotWidth - 1) * Math.log(2000 * Math.pow(7.5, v) / 20) / Math.log(1102.5)
    }
    function dsThresholdToY(v) {
        return plotHeight - plotHeight * v * 0.5
    }

    Rectangle {
        id: graphrect
        objectName: "graphrect"
        anchors.fill: parent
        anchors.margins: rootPeqGraph.touchPointWidth / 2
        color: "black"
        opacity: 0.6

        PEQGraphItem {
            id: peqGraphItem
            objectName: "peqGraphItem"
            anchors.centerIn: parent
            width: graphrect.width
            height: graphrect.height
            showRoomCurve: true
            roomCurveString: ""
            targetCurveString: ""
            finalResultantVisible: true
            bandColors: rootPeqGraph.selectBandColors
            filters: rootPeqGraph.bandFilters
            bandCount: rootPeqGraph.bandCount

            // The band a report belongs to: the one whose handle was last held, so that a
            // value the mixer reports for another band meanwhile cannot redirect it.
            property int draggedBand: -1

            onNewFrequency: {
                var v = rootPeqGraph.unitValue(value)
                if (!isNaN(v) && draggedBand >= 0)
                    rootPeqGraph.newFreq(draggedBand, v)
            }
            onNewGain: {
                var v = rootPeqGraph.unitValue(value)
                if (!isNaN(v) && draggedBand >= 0)
                    rootPeqGraph.newGain(draggedBand, v)
            }
        }
    }

    Rectangle {
        id: touchPointRect
        anchors.fill: parent
        color: "transparent"
        border.width: 2 * scaleFactor
        border.color: "#095571"
        radius: 2 * scaleFactor

        Item {
            id: touchPointsGrid
            objectName: "touchPointsGrid"
            anchors.fill: parent

            property int currentIndex: rootPeqGraph.selectedBand

            Repeater {
                model: peqGraphItem.bandCount

                Item {
                    id: bandDelegate
                    width: touchPointsGrid.width
                    height: touchPointsGrid.height

                    readonly property var controlPoint: index < peqGraphItem.controlPoints.length
                                                        ? peqGraphItem.controlPoints[index] : undefined
                    readonly property bool selected: index === touchPointsGrid.currentIndex
                    readonly property int filterType: rootPeqGraph.bandFilters[index] === undefined
                                                      ? -1 : rootPeqGraph.bandFilters[index]

                    TouchPointControl {
                        id: touchPoint
                        objectName: "bandTouchPoint" + index
                        width: rootPeqGraph.touchPointWidth
                        height: rootPeqGraph.touchPointWidth
                        radius: width / 2
                        z: graphrect.z + 10
                        color: bandDelegate.selected ? "#095571" : "#213746"
                        border.width: 2 * scaleFactor
                        border.color: bandDelegate.selected ? "#32B5E4" : Qt.darker("#32B5E4", 2)
                        touchPointID: index
                        labelText: ""
                        touchPointLabelText: bandDelegate.filterType === PEQGraphItem.LowPass2 ? "LPF"
                                           : bandDelegate.filterType === PEQGraphItem.HighPass2 ? "HPF"
                                           : (index + 1).toString()
                        pressed: dragArea.pressed

                        Binding {
                            target: touchPoint
                            property: "x"
                            when: !dragArea.pressed
                            value: bandDelegate.controlPoint !== undefined
                                   ? bandDelegate.controlPoint.x
                                   : (bandDelegate.width - touchPoint.width) / 2
                            restoreMode: Binding.RestoreNone
                        }
                        Binding {
                            target: touchPoint
                            property: "y"
                            when: !dragArea.pressed
                            value: bandDelegate.controlPoint !== undefined
                                   ? peqGraphItem.height / 2 - bandDelegate.controlPoint.y
                                   : (bandDelegate.height - touchPoint.height) / 2
                            restoreMode: Binding.RestoreNone
                        }

                        MouseArea {
                            id: dragArea
                            objectName: "dragArea"
                            anchors.fill: parent
                            drag.target: touchPoint
                            drag.threshold: 0.01
                            drag.minimumX: bandDelegate.filterType === PEQGraphItem.LowPass2
                                           ? rootPeqGraph.plotWidth * 0.5588 : 0
                            drag.maximumX: bandDelegate.filterType === PEQGraphItem.HighPass2
                                           ? rootPeqGraph.plotWidth * 0.5588 : Math.max(0, rootPeqGraph.plotWidth)
                            drag.minimumY: rootPeqGraph.isPassBand(index) ? rootPeqGraph.plotHeight / 2 : 0
                            drag.maximumY: rootPeqGraph.isPassBand(index) ? rootPeqGraph.plotHeight / 2
                                                                          : Math.max(0, rootPeqGraph.plotHeight)
                            onPressed: {
                                rootPeqGraph.selectedBand = index
                                peqGraphItem.draggedBand = index
                            }
                            // What the drag last reported goes out now, not after what follows.
                            onReleased: peqGraphItem.finishDrag()
                            onCanceled: peqGraphItem.finishDrag()
                        }

                        Timer {
                            id: peqUpdateTimer
                            objectName: "peqUpdateTimer"
                            interval: rootPeqGraph.reportInterval
                            repeat: true
                            running: dragArea.pressed
                            onTriggered: {
                                if (peqGraphItem.width > 0 && peqGraphItem.height > 0)
                                    peqGraphItem.setControlPoint(index, Math.floor(touchPoint.x), Math.floor(touchPoint.y))
                            }
                        }
                    }
                }
            }
        }

        Canvas {
            id: deesserCanvas
            objectName: "deesserCanvas"
            anchors.fill: parent

            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var p = rootPeqGraph.touchPointWidth
                if (!(width > p && height > p))
                    return
                ctx.fillStyle = "rgba(17, 73, 102," + rootPeqGraph.dsOpacity + ")"
                ctx.strokeStyle = "#33B5E5"
                ctx.lineWidth = 2 * scaleFactor
                ctx.beginPath()
                var cx = deesserTouchPoint.x + p / 2
                var cy = deesserTouchPoint.y + p / 2
                var startX = cx - 0.13 * width
                var endX = cx + 0.13 * width
                var baseY = height - p / 2
                ctx.moveTo(startX, baseY)
                ctx.quadraticCurveTo(2 * cx - (startX + endX) / 2, 2 * cy - baseY, endX, baseY)
                ctx.stroke()
                ctx.fill()
                ctx.closePath()
            }
        }

        TouchPointControl {
            id: deesserTouchPoint
            objectName: "deesserTouchPoint"

            readonly property real minX: rootPeqGraph.plotWidth * 0.657
            readonly property real maxX: rootPeqGraph.plotWidth * 0.9453
            readonly property bool selected: rootPeqGraph.selectedBand === -1

            width: rootPeqGraph.touchPointWidth
            height: rootPeqGraph.touchPointWidth
            radius: width / 2
            z: graphrect.z + 10
            color: selected ? "#095571" : "#213746"
            border.width: 2 * scaleFactor
            border.color: selected ? "#32B5E4" : Qt.darker("#32B5E4", 2)
            touchPointID: 7
            labelText: ""
            touchPointLabelText: "DS"
            pressed: desserDragArea.pressed

            Binding {
                target: deesserTouchPoint
                property: "x"
                when: !desserDragArea.pressed
                value: isNaN(rootPeqGraph.dsFreqValue) ? rootPeqGraph.width * 0.657
                                                        : rootPeqGraph.dsFreqToX(rootPeqGraph.dsFreqValue)
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: deesserTouchPoint
                property: "y"
                when: !desserDragArea.pressed
                value: isNaN(rootPeqGraph.dsThresholdValue) ? rootPeqGraph.plotHeight / 2
                                                             : rootPeqGraph.dsThresholdToY(rootPeqGraph.dsThresholdValue)
                restoreMode: Binding.RestoreNone
            }
            onXChanged: deesserCanvas.requestPaint()
            onYChanged: deesserCanvas.requestPaint()

            MouseArea {
                id: desserDragArea
                objectName: "desserDragArea"
                anchors.fill: parent
                drag.target: deesserTouchPoint
                drag.minimumX: deesserTouchPoint.minX
                drag.maximumX: deesserTouchPoint.maxX
                drag.minimumY: rootPeqGraph.plotHeight / 2
                drag.maximumY: Math.max(rootPeqGraph.plotHeight / 2, rootPeqGraph.plotHeight)
                onPressed: rootPeqGraph.selectedBand = -1
            }

            Timer {
                id: updateTimer
                objectName: "deesserUpdateTimer"
                interval: rootPeqGraph.reportInterval
                repeat: true
                running: deesserTouchPoint.visible
                onTriggered: {
                    if (!desserDragArea.pressed)
                        return
                    var span = deesserTouchPoint.maxX - deesserTouchPoint.minX
                    var h = rootPeqGraph.plotHeight
                    if (!(span > 0 && h > 0))
                        return
                    rootPeqGraph.setDSFreq(rootPeqGraph.unitValue((deesserTouchPoint.x - deesserTouchPoint.minX) / span))
                    rootPeqGraph.setDSThreshold(rootPeqGraph.unitValue(1 - 2 * (deesserTouchPoint.y - h / 2) / h))
                }
            }
        }
    }
}
