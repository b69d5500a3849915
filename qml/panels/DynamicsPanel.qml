import QtQuick 2.12
import DvControls 1.0
import "../controls"

// The dynamics processor (compressor with gate) of the selected mixer channel: bypass, output
// gain, knee, transfer curve with its threshold and ratio knobs, meters, gate level, attack
// and release. Values the mixer reports arrive through the compressor model's device signals,
// to which the panel connects while the model is shown; the panel fills its parent.
Rectangle {
    id: root

    property var model: appState.selectedChannel
    property var compModel: model ? model.dynModel : undefined
    property var oldCompModel: undefined
    property string chname: "TEST"
    property bool basic: false
    property int bottomWidth
    property real btnWidth: width * 0.13
    property real btnHeight: height * 0.05
    property real barWidth: 6 * qResolution.visibleRatio
    property real inputLevel: compModel ? compModel.vuGateIn : 0
    property real normInputLevel
    property real outputLevel: compModel ? compModel.vuCompOut : 0
    property real gainReduction: compModel ? compModel.vuCompMeter : 0
    property bool isShown: false
    property real compViewMargin: 15 * qResolution.visibleRatio
    property real compGain
    property real normCompRatio: compModel ? compModel.normRatio : 1
    property real normCompThreshold: compModel ? compModel.threshold : 1
    property bool isBypassed: compModel ? compModel.isBypassed : false
    property bool softKnee: compModel ? compModel.softKnee : false
    property bool grayed: isBypassed
    property bool isMaster: false
    property color activeBorderColor: isMaster ? QmlColors.white : QmlColors.cyan
    property color bypassedBorderColor: Qt.darker(activeBorderColor)
    property color activeBtnTextColor: isMaster ? QmlColors.gray77 : QmlColors.cyan
    property color bypassedBtnTextColor: Qt.darker(activeBtnTextColor)
    property color activeReadoutTextColor: isMaster ? QmlColors.gray77 : QmlColors.white
    property color bypassedReadoutTextColor: Qt.darker(activeReadoutTextColor)
    property color activeRectColor: isMaster ? "transparent" : QmlColors.darkCyan
    property color bypassedRectColor: Qt.darker(activeRectColor)

    // The model whose device signals are connected now (null for none).
    property var connectedModel: null

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray34

    function present(value) {
        return value !== undefined && value !== null
    }

    // The device signals and the functions that follow them, in connection order.
    function deviceWiring(m) {
        return [
            [m.devThresholdChanged, modelHasReportedThresholdChange],
            [m.devDynBypassedChanged, modelHasReportedBypassChange],
            [m.devNormRatioChanged, modelHasReportedRatioChange],
            [m.devGateLvlChanged, modelHasReportedGateLvlChange],
            [m.devAttackChanged, modelHasReportedAttackChange],
            [m.devReleaseChanged, modelHasReportedReleaseChange],
            [m.devGainChanged, modelHasReportedGainChange],
            [m.devSoftKneeChanged, modelHasReportedSoftKneeChange],
            [m.rmsInputMeterChanged, modelHasReportedRmsInputMeterChange],
            [m.calculatedOutputMeterChanged, modelHasReportedCalculatedOutputMeterChange]
        ]
    }

    function disconnectModel() {
        if (present(connectedModel)) {
            var wiring = deviceWiring(connectedModel)
            for (var i = 0; i < wiring.length; ++i)
                wiring[i][0].disconnect(wiring[i][1])
        }
        connectedModel = null
    }

    // Moves the connections to the current model and loads the controls from it.
    function followModel() {
        if (present(connectedModel) && connectedModel === compModel)
            return
        disconnectModel()
        oldCompModel = compModel
        // The flags may have been set by a report or a click: take the new model's.
        isBypassed = present(compModel) ? compModel.isBypassed : false
        softKnee = present(compModel) ? compModel.softKnee : false
        if (!present(compModel))
            return
        var wiring = deviceWiring(compModel)
        for (var i = 0; i < wiring.length; ++i)
            wiring[i][0].connect(wiring[i][1])
        connectedModel = compModel
        ratioFader.normVal = compModel.normRatio
        thresholdFader.normInternalVal = compModel.threshold
        gainFader.normVal = compModel.gain
        attackFader.externalVal = compModel.attack
        releaseFader.externalVal = compModel.release
        gateFader.normVal = compModel.gateLvl
    }

    function modelHasReportedCountOnlineChange() {
        if (compModel && isShown)
            compModel.onShownChanged(isShown)
    }
    function modelHasReportedThresholdChange() { thresholdFader.normInternalVal = compModel.threshold }
    function modelHasReportedBypassChange() { isBypassed = compModel.isBypassed }
    function modelHasReportedSoftKneeChange() { softKnee = compModel.softKnee }
    function modelHasReportedRatioChange() { ratioFader.normVal = compModel.normRatio }
    function modelHasReportedGateLvlChange() { gateFader.normVal = compModel.gateLvl }
    function modelHasReportedAttackChange() { attackFader.externalVal = compModel.attack }
    function modelHasReportedReleaseChange() { releaseFader.externalVal = compModel.release }
    function modelHasReportedGainChange() { gainFader.normVal = compModel.gain }
    function modelHasReportedRmsInputMeterChange() { normInputLevel = compModel.rmsMeter }
    function modelHasReportedCalculatedOutputMeterChange() {}

    onCompModelChanged: followModel()
    onNormCompThresholdChanged: thresholdFader.normInternalVal = normCompThreshold
    onNormCompRatioChanged: ratioFader.normVal = normCompRatio
    onIsShownChanged: {
        if (compModel)
            compModel.onShownChanged(isShown)
    }
    Component.onCompleted: followModel()
    // A model outlives the panel: it must not call into a panel that is gone.
    Component.onDestruction: disconnectModel()

    TextButton {
        id: bypassBtn
        objectName: "bypassBtn"
        width: defBtnWidth
        height: defBtnHeight
        anchors.top: root.top
        anchors.topMargin: 0.1 * root.height
        anchors.right: root.right
        anchors.rightMargin: 0.05 * root.width
        buttonText: qsTr("BYPASS")
        // The button always shows the flag the panel holds, which follows the model both
        // ways; a click sends the new flag once, a report of the mixer sends nothing back.
        toggle: false
        buttonUp: !root.isBypassed
        active.textColor: root.activeBtnTextColor
        available.textColor: root.activeBtnTextColor
        onBtnClicked: {
            if (!root.compModel)
                return
            root.compModel.isBypassed = !root.isBypassed
            root.isBypassed = root.compModel.isBypassed
        }
    }

    FaderwReadout {
        id: gainFader
        objectName: "gainFader"
        width: 0.0976 * root.width
        height: 0.5 * root.height
        anchors.top: controls1.top
        anchors.right: root.right
        anchors.rightMargin: 0.05 * root.width
        labeltxt: "GAIN"
        unitstr: "dB"
        minval: -24
        maxval: 48
        isBypassed: root.grayed
        onNormValChanged: {
            if (root.compModel)
                root.compModel.setGain(normVal)
        }
    }

    Item {
        id: controls1
        objectName: "controls1"
        width: 0.65 * root.width
        height: 0.66 * root.height
        anchors.left: root.left
        anchors.leftMargin: 0.023 * root.width
        anchors.top: root.top
        anchors.topMargin: 0.16 * root.height

        readonly property real side: Math.min(0.366 * root.height, 0.33 * root.width)

        TextButton {
            id: hardkneeBtn
            objectName: "hardkneeBtn"
            width: defBtnWidth
            height: defBtnHeight
            anchors.top: controls1.top
            anchors.topMargin: defBtnHeight
            anchors.left: compViewRect.left
            anchors.leftMargin: 10 * qResolution.visibleRatio
            buttonText: qsTr("HARD KNEE")
            buttonUp: root.softKnee
            active.textColor: root.activeBtnTextColor
            available.textColor: root.activeBtnTextColor
            onButtonUpChanged: {
                if (root.compModel)
                    root.compModel.softKnee = buttonUp
            }
        }

        Rectangle {
            id: compViewRect
            objectName: "compViewRect"
            width: controls1.side
            height: controls1.side
            anchors.top: controls1.top
            anchors.topMargin: 0.16 * controls1.height
            anchors.left: controls1.left
            anchors.leftMargin: 20 * qResolution.visibleRatio
            color: "transparent"
            radius: 10 * qResolution.visibleRatio
            border.width: 2 * qResolution.visibleRatio
            border.color: QmlColors.cyan

            DynControllerView {
                id: dyncontrol
                objectName: "dyncontrol"
                width: controls1.side - 2 * root.compViewMargin
                height: width
                anchors.centerIn: compViewRect
                model: root.compModel
                softKnee: root.softKnee
                isBypassed: root.grayed
            }
        }

        Item {
            id: outputBars
            objectName: "outputBars"
            width: 0.09 * root.width
            anchors.left: compViewRect.right
            anchors.leftMargin: 5 * qResolution.visibleRatio
            anchors.top: controls1.top
            anchors.topMargin: 0.08 * controls1.height
            anchors.bottom: compViewRect.bottom

            Item {
                width: 0.5 * outputBars.width
                height: 25 * qResolution.visibleRatio
                anchors.left: outputBars.left
                anchors.top: outputBars.top
                Text {
                    anchors.fill: parent
                    text: "OUT"
                    color: "white"
                    font.pointSize: fs10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }
            }
            Item {
                width: 0.5 * outputBars.width
                height: 25 * qResolution.visibleRatio
                anchors.right: outputBars.right
                anchors.top: outputBars.top
                Text {
                    anchors.fill: parent
                    text: "GAIN\nRED."
                    color: "white"
                    font.pointSize: fs10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }
            }
            SignalLevelMeter {
                id: outputMeter
                objectName: "outputMeter"
                width: root.barWidth
                height: undefined
                anchors.top: outputBars.top
                anchors.topMargin: 42 * qResolution.visibleRatio
                anchors.bottom: outputBars.bottom
                anchors.bottomMargin: 10 * qResolution.visibleRatio
                anchors.left: outputBars.left
                anchors.leftMargin: 15 * qResolution.visibleRatio
                level: root.outputLevel
                isBypassed: root.grayed
            }
            GainReductionBar {
                id: gainReductionBar
                objectName: "gainReductionBar"
                width: root.barWidth
                height: undefined
                anchors.top: outputBars.top
                anchors.topMargin: 42 * qResolution.visibleRatio
                anchors.bottom: outputBars.bottom
                anchors.bottomMargin: 10 * qResolution.visibleRatio
                anchors.right: outputBars.right
                anchors.rightMargin: 15 * qResolution.visibleRatio
                signalValue: root.gainReduction
                isBypassed: root.grayed
            }
        }

        Item {
            id: inputbar
            objectName: "inputbar"
            width: controls1.side - root.compViewMargin
            height: root.barWidth
            anchors.top: compViewRect.bottom
            anchors.topMargin: root.compViewMargin
            anchors.left: compViewRect.left
            anchors.leftMargin: root.compViewMargin

            Rectangle {
                width: inputbar.width
                height: root.barWidth
                anchors.centerIn: inputbar
                color: "black"
                // A plain horizontal gradient: drawn by the software renderer too.
                Rectangle {
                    objectName: "inputGradient"
                    anchors.fill: parent
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: QmlColors.green }
                        GradientStop { position: 0.76; color: "yellow" }
                        GradientStop { position: 1; color: "red" }
                    }
                }
            }
            Rectangle {
                id: inputCover
                objectName: "inputCover"
                color: "black"
                height: root.barWidth
                anchors.right: inputbar.right
                anchors.verticalCenter: inputbar.verticalCenter
                width: inputbar.width * Math.max(0, 1 - root.inputLevel)
            }
        }

        Item {
            id: inTextRect
            width: 20 * qResolution.visibleRatio
            height: inputbar.height
            anchors.top: inputbar.top
            anchors.left: controls1.left
            anchors.leftMargin: 5 * qResolution.visibleRatio
            Text {
                anchors.fill: parent
                text: "IN"
                color: "white"
                font.pointSize: fs10
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }

        FaderwReadout {
            id: ratioFader
            objectName: "ratioFader"
            width: 0.09 * root.width
            height: 0.75 * controls1.height
            anchors.top: controls1.top
            anchors.right: gateFader.left
            anchors.rightMargin: 0.02 * controls1.width
            labeltxt: "RATIO"
            unitstr: " :  1"
            minval: 60
            maxval: 1
            type: 2
            isBypassed: root.grayed
        }

        FaderwReadout {
            id: gateFader
            objectName: "gateFader"
            width: 0.09 * root.width
            height: 0.75 * controls1.height
            anchors.top: controls1.top
            anchors.right: controls1.right
            labeltxt: "GATE"
            unitstr: "dB"
            minval: -90
            maxval: 6
            isBypassed: root.grayed
            onNormValChanged: {
                if (root.compModel)
                    root.compModel.gateLvl = normVal
            }
        }

        Rectangle {
            id: gateIndicator
            objectName: "gateIndicator"
            width: 12 * qResolution.visibleRatio
            height: width
            radius: width / 2
            color: "green"
            anchors.top: gateFader.top
            anchors.topMargin: 10 * qResolution.visibleRatio
            anchors.left: gateFader.right
            anchors.leftMargin: -5
            visible: root.compModel ? root.compModel.gated : true
        }

        Item {
            id: thresholdFaderRect
            objectName: "thresholdFaderRect"
            width: controls1.side
            height: 0.15 * controls1.height
            anchors.top: inputbar.bottom
            anchors.topMargin: 10 * qResolution.visibleRatio
            anchors.left: compViewRect.left

            Item {
                id: thresholdReadoutRect
                width: thresholdFaderRect.width
                height: 0.8 * faderHandleWidth
                anchors.top: thresholdFaderRect.top
                anchors.topMargin: 0.01 * thresholdFaderRect.height

                Rectangle {
                    id: thresholdReadout
                    objectName: "thresholdReadout"
                    width: 1.1 * faderHandleHeight
                    height: thresholdreadoutText.height + 4
                    x: thresholdFader.xPosition() - 0.5 * width
                    radius: 2 * qResolution.visibleRatio
                    border.width: 2 * qResolution.visibleRatio
                    border.color: root.grayed ? QmlColors.darkBlue : QmlColors.lightBlue
                    color: root.isBypassed ? root.bypassedRectColor : root.activeRectColor

                    Text {
                        id: thresholdreadoutText
                        objectName: "thresholdreadoutText"
                        anchors.centerIn: thresholdReadout
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: toFixed(thresholdFader.displayVal, 0) + "dB"
                        color: root.isBypassed ? root.bypassedReadoutTextColor : root.activeReadoutTextColor
                        font.pointSize: fs10
                    }
                }
            }

            Item {
                id: thresholdfaderRect
                width: thresholdFaderRect.width
                height: faderHandleWidth
                anchors.top: thresholdReadoutRect.bottom
                anchors.topMargin: 3 * qResolution.visibleRatio
                anchors.left: thresholdFaderRect.left

                Fader {
                    id: thresholdFader
                    objectName: "thresholdFader"
                    anchors.fill: thresholdfaderRect
                    orientation: 1
                    handleWidth: faderHandleHeight
                    handleHeight: faderHandleWidth
                    minDisplayVal: -80
                    maxDisplayVal: 0
                    slotBackground: root.grayed ? Qt.darker(QmlColors.gray45) : QmlColors.gray45
                    isBypassed: root.grayed
                    onNormExternalValChanged: thresholdReadout.x = xPosition() - 0.2 * faderHandleHeight
                }
            }
        }

        Item {
            id: thresholdTextRect
            width: 0.5 * controls1.side
            height: thresholdText.contentHeight
            anchors.top: thresholdFaderRect.bottom
            anchors.topMargin: 10 * qResolution.visibleRatio
            anchors.left: thresholdFaderRect.left
            Text {
                id: thresholdText
                anchors.fill: parent
                text: "THRESHOLD"
                color: "white"
                font.pointSize: fs16
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    Item {
        id: idFadersII
        objectName: "idFadersII"
        width: 0.555 * root.width
        height: 0.195 * root.height
        anchors.bottom: root.bottom
        anchors.bottomMargin: 0.119 * root.height
        anchors.right: root.right
        anchors.rightMargin: 0.02 * root.width

        FaderwReadoutHoriz {
            id: attackFader
            objectName: "attackFader"
            width: idFadersII.width
            height: 0.3 * idFadersII.height
            anchors.top: idFadersII.top
            labeltxt: "ATTACK"
            unitstr: "ms"
            precision: 3
            minval: 1
            maxval: 400
            isBypassed: root.grayed
            onExternalValChanged: {
                if (root.compModel)
                    root.compModel.attack = externalVal
            }
        }

        FaderwReadoutHoriz {
            id: releaseFader
            objectName: "releaseFader"
            width: idFadersII.width
            height: 0.3 * idFadersII.height
            anchors.verticalCenter: idFadersII.verticalCenter
            labeltxt: "RELEASE"
            unitstr: "s"
            precision: 2
            minval: 0.01
            maxval: 2
            isBypassed: root.grayed
            onExternalValChanged: {
                if (root.compModel)
                    root.compModel.release = externalVal
            }
        }
    }
}
