import QtQuick 2.6
import QtQuick.Controls 1.2
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"
import "../controls"

// The delay of the selected mains or subwoofer pair: an ON/OFF switch, a fader and a
// readout of the delay as time, feet and metres. Works on appState.delayModel; without a
// model its controls do nothing. The fader's handle follows what the model reports back.
Rectangle {
    id: delayPanelRoot

    property var mdl: appState.delayModel
    property var oldModel: undefined
    property string delayValueString: mdl ? mdl.delayString : ""
    property bool isBypassed: mdl ? mdl.bypassed : false
    property bool grayed: isBypassed
    readonly property alias fader: delayFader
    readonly property alias bypassSwitch: bypass
    readonly property alias readout: readoutText
    readonly property alias knobText: knobText
    readonly property alias closeButton: closeBtn

    // The model reported a new delay: place the fader's handle on it.
    function modelHasReportedDelayChange() {
        if (mdl)
            delayFader.normExternalVal = mdl.delay
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 7 * scaleFactor
    color: "#000000"
    radius: 30 * scaleFactor

    onMdlChanged: {
        if (oldModel !== undefined && oldModel !== null)
            oldModel.delayChanged.disconnect(modelHasReportedDelayChange)
        oldModel = mdl
        if (!mdl)
            return
        mdl.delayChanged.connect(modelHasReportedDelayChange)
        delayFader.normExternalVal = mdl.delay
    }
    Component.onCompleted: {
        if (mdl && oldModel !== mdl)
            mdlChanged()
    }
    Component.onDestruction: {
        if (oldModel)
            oldModel.delayChanged.disconnect(modelHasReportedDelayChange)
    }

    Rectangle {
        id: titleRect
        width: parent.width
        height: 80 * scaleFactor
        anchors.top: parent.top
        color: "transparent"
        radius: 30 * scaleFactor

        ImageButton {
            id: closeBtn
            width: 35 * scaleFactor
            height: 35 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 0.01 * parent.width
            backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
            onClicked: appState.setPageState(AppState.Speakers)
        }

        Text {
            id: titleText
            anchors.fill: parent
            text: "DELAY"
            color: "#FFFFFF"
            font.pixelSize: 20 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: contentRect
        anchors.top: titleRect.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5 * scaleFactor
        anchors.topMargin: 0
        color: "#071623"
        radius: 30 * scaleFactor

        Rectangle {
            id: root
            anchors.fill: parent
            color: "transparent"

            // Presses outside the controls stop here instead of reaching the screen beneath.
            MouseArea {
                anchors.fill: parent
                onPressed: mouse.accepted = true
                onClicked: mouse.accepted = true
            }

            Item {
                id: bypassbtn
                width: 0.3 * parent.width
                height: defBtnHeight
                anchors.top: parent.top
                anchors.topMargin: 0.1 * parent.height
                anchors.right: parent.right
                anchors.rightMargin: 25 * qResolution.visibleRatio

                Rectangle {
                    id: bypass
                    width: 80 * scaleFactor
                    height: 40 * scaleFactor
                    radius: height / 2
                    anchors.right: parent.right
                    anchors.rightMargin: 5 * scaleFactor
                    color: "#2E414F"
                    state: delayPanelRoot.isBypassed ? "notbypassed" : "bypassed"

                    Rectangle {
                        id: toggle
                        width: parent.height
                        height: parent.height
                        color: "transparent"

                        Rectangle {
                            id: knob
                            anchors.fill: parent
                            anchors.margins: Math.max(1, scaleFactor)
                            radius: width / 2
                            color: delayPanelRoot.isBypassed ? "#FF776C" : "#6EA62A"

                            Text {
                                id: knobText
                                anchors.fill: parent
                                text: delayPanelRoot.isBypassed ? "OFF" : "ON"
                                font.pixelSize: 16 * fontFactor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (delayPanelRoot.mdl)
                                delayPanelRoot.mdl.bypassed = !delayPanelRoot.mdl.bypassed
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

            Item {
                width: 0.85 * parent.width
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter

                Connections {
                    target: appState
                    function onAppModeChanged(mode) {
                        if (mode === AppState.SetupMode)
                            appState.setPageState(AppState.Speakers)
                    }
                }

                Rectangle {
                    id: faderRect
                    width: 0.93 * parent.width
                    height: faderHandleHeight
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    color: "transparent"

                    Fader {
                        id: delayFader
                        anchors.fill: parent
                        slotBackground: "#2e414f"
                        orientation: 1
                        handleWidth: 20
                        handleHeight: 20
                        minDisplayVal: 0
                        maxDisplayVal: 1
                        type: 0
                        isBypassed: delayPanelRoot.grayed
                        onNormInternalValChanged: {
                            if (delayPanelRoot.mdl)
                                delayPanelRoot.mdl.delay = normInternalVal
                        }
                    }
                }

                Rectangle {
                    id: delayReadoutRect
                    property alias text: readoutText.text
                    width: 100 * scaleFactor
                    height: 36 * 3 * scaleFactor
                    radius: 5 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: faderRect.right
                    anchors.leftMargin: 15 * scaleFactor
                    color: "#2E363E"
                    visible: true

                    Text {
                        id: readoutText
                        anchors.fill: parent
                        text: delayPanelRoot.delayValueString
                        color: "#32B5E4"
                        font.pixelSize: 16 * fontFactor
                        lineHeight: 1.5
                        fontSizeMode: Text.HorizontalFit
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
