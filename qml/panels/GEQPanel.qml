import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The older graphic equaliser page: the mixer's 31-bar graphic equaliser with a bypass, six
// quick curves and, in the two curves that allow it, flattening and drawing the bars with the
// pointer on the bar graph. Every bar gain lives in `geqModel`; the page holds none and sends
// nothing to the mixer.
//
// The buttons show the model's state through bindings that a click never breaks: a click
// writes the model, and the model's change signal relights the button. Without a model the
// page keeps its bypass and drawing flags itself.
Item {
    id: root

    property var geqModel
    readonly property bool isGEQBypassed: geqModel ? geqModel.isBypassed : ownBypass
    readonly property bool grayed: isGEQBypassed
    property real btnWidth: defBtnWidth
    property real btnSpacing: btnWidth * 0.15
    property int presetOn: 0
    readonly property bool draw: geqModel ? geqModel.doDraw : ownDraw
    // The quick curves that let the user flatten and draw the bars.
    readonly property bool editableCurve: presetOn === 1 || presetOn === 5
    readonly property var presetNames: [qsTr("FLAT"), qsTr("MY BAND"), qsTr("SPEECH"), qsTr("VENUE"),
        qsTr("DJ"), qsTr("MANUAL")]

    // The flags shown while no model is set.
    property bool ownBypass: false
    property bool ownDraw: true

    readonly property int barCount: 31
    readonly property real visibleRatio: qResolution.visibleRatio

    // Sets the bar under (x, y), given in the plotting area's coordinates, to the gain of that
    // point's height. A point dragged above or below the plotting area sets the full gain of
    // that side: the bars never leave the scale.
    function adjustBars(x, y) {
        var w = barsList.width
        var h = barsList.height
        if (!geqModel || !(w > 0) || !(h > 0))
            return
        var p = barsList.mapFromItem(graphingRect, x, y)
        var bar = Math.floor(p.x / (w / barCount))
        if (bar < 0 || bar >= barCount)
            return
        var gain = Math.max(-1, Math.min(1, (h * 0.5 - p.y) / (h * 0.5)))
        geqModel.setGainAtBar(bar, gain)
    }

    // Choosing a quick curve switches drawing off.
    onPresetOnChanged: {
        if (geqModel)
            geqModel.doDraw = false
        else
            ownDraw = false
    }

    Item {
        id: mainRect
        objectName: "mainRect"
        width: root.width * 0.9
        height: root.height * 0.8
        anchors.centerIn: parent

        Item {
            id: topbuttons
            width: mainRect.width
            height: defBtnHeight
            anchors.top: mainRect.top

            WhiteTextButton {
                id: rtaBtn
                objectName: "rtaBtn"
                anchors.left: parent.left
                text: qsTr("RTA")
                grayed: root.grayed
            }
            WhiteTextButton {
                id: flattenBtn
                objectName: "flattenBtn"
                anchors.right: bypassBtn.left
                anchors.rightMargin: root.btnSpacing
                text: qsTr("FLATTEN")
                grayed: root.grayed
                enabled: root.editableCurve && (root.geqModel ? !root.geqModel.isFlat : false)

                // Lit only while held; a click flattens every bar.
                MouseArea {
                    objectName: "flattenArea"
                    anchors.fill: parent
                    enabled: flattenBtn.enabled
                    onPressed: flattenBtn.buttonUp = false
                    onReleased: flattenBtn.buttonUp = true
                    onClicked: {
                        root.geqModel.flattenAll()
                        flattenBtn.buttonUp = true
                    }
                }
            }
            WhiteTextButton {
                id: bypassBtn
                objectName: "bypassBtn"
                anchors.right: parent.right
                text: qsTr("BYPASS")
                toggle: false
                buttonUp: !root.isGEQBypassed
                onBtnClicked: {
                    if (root.geqModel)
                        root.geqModel.isBypassed = !root.isGEQBypassed
                    else
                        root.ownBypass = !root.ownBypass
                }
            }
        }

        Item {
            id: theGraph
            objectName: "theGraph"

            property real rectMargin: 0.024 * height

            width: mainRect.width
            height: mainRect.height * 0.685
            anchors.top: topbuttons.bottom
            anchors.topMargin: 1.5 * defBtnHeight
            anchors.left: mainRect.left

            Item {
                id: leftLabels
                objectName: "leftLabels"
                anchors.left: theGraph.left
                anchors.top: theGraph.top
                anchors.topMargin: theGraph.rectMargin
                width: theGraph.width * 0.02
                height: outerGraphRect.height - 2 * theGraph.rectMargin

                // Gain marks from the top: 12 dB at the frame, 0 dB on the centre line.
                Repeater {
                    model: [{ t: "12", f: 0 }, { t: "8", f: 1 / 6 }, { t: "4", f: 1 / 3 }, { t: "0", f: 0.5 },
                        { t: "-4", f: 2 / 3 }, { t: "-8", f: 5 / 6 }, { t: "-12", f: 1 }]
                    delegate: Text {
                        objectName: "gainLabel" + modelData.t
                        width: leftLabels.width
                        y: leftLabels.height * modelData.f - implicitHeight / 2
                        text: modelData.t
                        font.pointSize: fs8
                        color: root.grayed ? QmlColors.gray100 : QmlColors.white
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }

            Item {
                id: bottomLabels
                objectName: "bottomLabels"
                anchors.top: outerGraphRect.bottom
                anchors.bottom: theGraph.bottom
                anchors.right: theGraph.right
                anchors.rightMargin: theGraph.rectMargin
                width: outerGraphRect.width - 2 * theGraph.rectMargin

                // Frequency marks on a logarithmic axis from 20 Hz to 20 kHz.
                Repeater {
                    model: [{ t: "20", f: 0 }, { t: "40", f: 0.1 }, { t: "80", f: 0.201 }, { t: "200", f: 0.333 },
                        { t: "500", f: 0.466 }, { t: "1k", f: 0.566 }, { t: "2k", f: 0.667 },
                        { t: "5k", f: 0.799 }, { t: "10k", f: 0.9 }, { t: "20k", f: 1 }]
                    delegate: Text {
                        objectName: "freqLabel" + modelData.t
                        x: bottomLabels.width * modelData.f - implicitWidth / 2
                        width: implicitWidth
                        height: font.pointSize
                        text: modelData.t
                        font.pointSize: fs8
                        color: root.grayed ? QmlColors.gray100 : QmlColors.white
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            Rectangle {
                id: outerGraphRect
                objectName: "outerGraphRect"

                property color lineColor: root.grayed ? Qt.darker(QmlColors.gray77) : QmlColors.gray77
                property int lineWt: 2 * root.visibleRatio

                width: theGraph.width * 0.97
                height: theGraph.height * 0.946
                anchors.right: theGraph.right
                anchors.top: theGraph.top
                color: "transparent"
                radius: 10 * root.visibleRatio
                border.width: lineWt
                border.color: root.grayed ? QmlColors.gray100 : QmlColors.white

                Rectangle {
                    id: graphingRect
                    objectName: "graphingRect"
                    width: outerGraphRect.width - 2 * theGraph.rectMargin
                    height: outerGraphRect.height - 2 * theGraph.rectMargin
                    anchors.centerIn: parent
                    color: "transparent"
                    border.width: outerGraphRect.lineWt
                    border.color: outerGraphRect.lineColor

                    Item {
                        id: graphLines
                        objectName: "graphLines"
                        width: graphingRect.width
                        height: graphingRect.height

                        // The gain lines at 8, 4, 0, -4 and -8 dB: f is the mark's place from
                        // the top, a which part of the line lies on it (0 its top edge, 1 its
                        // bottom edge).
                        Repeater {
                            model: [{ n: 1, f: 1 / 6, a: 0 }, { n: 2, f: 1 / 3, a: 0 }, { n: 3, f: 1 / 2, a: 0.5 },
                                { n: 5, f: 2 / 3, a: 1 }, { n: 4, f: 5 / 6, a: 1 }]
                            delegate: Rectangle {
                                objectName: "hline" + modelData.n
                                width: graphLines.width
                                height: outerGraphRect.lineWt
                                y: graphLines.height * modelData.f - height * modelData.a
                                color: outerGraphRect.lineColor
                            }
                        }
                        // The frequency lines at 40, 80, 200, 500 Hz and 1, 2, 5, 10 kHz.
                        Repeater {
                            model: [0.1, 0.201, 0.333, 0.466, 0.566, 0.667, 0.799, 0.9]
                            delegate: Rectangle {
                                objectName: "vline" + (index + 1)
                                x: graphLines.width * modelData
                                width: outerGraphRect.lineWt
                                height: graphLines.height
                                color: outerGraphRect.lineColor
                            }
                        }
                    }

                    Item {
                        id: graphbars
                        width: graphingRect.width
                        height: graphingRect.height

                        ListView {
                            id: barsList
                            objectName: "barsList"
                            width: graphbars.width
                            height: graphbars.height
                            orientation: ListView.Horizontal
                            spacing: width / root.barCount * 0.1
                            interactive: false
                            clip: true
                            model: root.geqModel ? root.geqModel : null
                            delegate: barDelegate
                        }
                    }

                    MouseArea {
                        id: drawingArea
                        objectName: "drawingArea"
                        anchors.fill: parent
                        hoverEnabled: false
                        onPressed: {
                            if (root.draw)
                                root.adjustBars(mouse.x, mouse.y)
                        }
                        onPositionChanged: {
                            if (root.draw)
                                root.adjustBars(mouse.x, mouse.y)
                        }
                    }
                }
            }

            Component {
                id: barDelegate
                Rectangle {
                    objectName: "bar" + index
                    // A gain outside the scale is drawn at the scale's end.
                    readonly property real shownGain: Math.max(-1, Math.min(1, Number(model.gain) || 0))
                    width: barsList.width / root.barCount * 0.9
                    height: Math.abs(shownGain) < 0.02 ? 2 : Math.abs(shownGain) * barsList.height * 0.5
                    y: shownGain < 0 ? graphingRect.height * 0.5 : graphingRect.height * 0.5 - height
                    color: root.grayed ? Qt.darker(model.barcolor) : model.barcolor
                }
            }
        }

        Item {
            id: bottomButtons
            width: mainRect.width
            height: defBtnHeight
            anchors.bottom: mainRect.bottom

            WhiteTextButton {
                id: drawBtn
                objectName: "drawBtn"
                anchors.left: parent.left
                text: qsTr("DRAW")
                grayed: root.grayed
                toggle: false
                enabled: root.editableCurve
                buttonUp: !root.draw
                onBtnClicked: {
                    if (root.geqModel)
                        root.geqModel.doDraw = !root.draw
                    else
                        root.ownDraw = !root.ownDraw
                }
            }

            // From the right: MANUAL, DJ, VENUE, SPEECH, MY BAND, FLAT.
            Row {
                id: presetbtns
                objectName: "presetbtns"
                width: bottomButtons.width * 0.8
                height: bottomButtons.height
                anchors.right: parent.right
                spacing: root.btnSpacing
                layoutDirection: Qt.RightToLeft

                Repeater {
                    model: [5, 4, 3, 2, 1, 0]
                    delegate: WhiteTextButton {
                        objectName: "presetBtn" + modelData
                        text: root.presetNames[modelData]
                        toggle: false
                        grayed: root.grayed
                        buttonUp: root.presetOn !== modelData
                        onBtnClicked: root.presetOn = modelData
                    }
                }
            }

            Item {
                id: qclabel
                width: 2 * defBtnWidth
                height: defBtnHeight
                anchors.right: parent.right
                anchors.bottom: parent.top
                anchors.bottomMargin: 5 * root.visibleRatio

                Text {
                    objectName: "quickCurveCaption"
                    anchors.fill: parent
                    text: qsTr("QUICK CURVE")
                    font.pointSize: fs16
                    color: root.grayed ? QmlColors.gray100 : QmlColors.white
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    ChevronButton {
        id: collapseBtn
        objectName: "collapseBtn"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        isLeftSide: true
    }
}
