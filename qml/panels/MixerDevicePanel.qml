import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The connected mixer's connector field: a box of input sockets in two rows (the last four
// plain line sockets, the others combination sockets), a box of aux outputs and a box with the
// left and right mains. A click selects one input and one output, which the host reads as
// `selectedInput` and `selectedOutput` (0 left mains, 1 right mains, 2 + k aux output k). The
// panel fills its parent and sends nothing to the mixer.
Item {
    id: devicePanel

    property var model: mixerModel
    property color rectColor: QmlColors.halfCyan
    property color borderColor: QmlColors.cyan
    property color fillColor: QmlColors.mostlyblackBlue
    property real rectRadius: 10 * qResolution.visibleRatio
    property real vertMargin: 0.02 * outerRect.height
    property real labelHt: 0.04 * outerRect.height
    property real labelHMargin: 0.01 * outerRect.width
    property real labelVMargin: 0.02 * outerRect.height
    property int numAux: mixerModel.numAux
    property int numInputs: mixerModel.numInputs
    property real jackWidth: 0.06 * outerRect.width
    property real jackHeight: 0.18 * outerRect.height
    property real jackSpacing: 0.005 * outerRect.width
    property real lowerPanelHt: 0.45 * outerRect.height
    property int selectedInput: 0
    property int selectedOutput: 0

    // The sockets of each input row: the first row holds half the inputs, the second the
    // combination sockets that follow and the four line sockets at the end. A mixer of no
    // known type has none.
    readonly property int rowLength: Math.max(0, Math.floor(numInputs * 0.5))
    readonly property int lineCount: Math.max(0, Math.min(4, numInputs - rowLength))
    readonly property int secondRowComboCount: Math.max(0, numInputs - rowLength - lineCount)

    // The width of a row of n sockets; an empty row takes no room.
    function rowWidth(n) {
        return n > 0 ? n * jackWidth + (n - 1) * jackSpacing : 0
    }

    function auxLabel(index) {
        var aux = mixerModel ? mixerModel.auxMaster(index) : null
        return aux ? aux.userName : ""
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: outerRect
        objectName: "outerRect"
        width: 0.95 * devicePanel.width
        height: 0.6 * devicePanel.height
        anchors.verticalCenter: devicePanel.verticalCenter
        anchors.left: devicePanel.left
        color: devicePanel.fillColor
        border.color: devicePanel.borderColor
        border.width: 3 * qResolution.visibleRatio
        radius: 10 * qResolution.visibleRatio

        Rectangle {
            id: auxOutputsRect
            objectName: "auxOutputsRect"
            width: 0.4 * outerRect.width
            height: 0.28 * outerRect.height
            anchors.top: outerRect.top
            anchors.topMargin: devicePanel.vertMargin
            anchors.right: outerRect.right
            anchors.rightMargin: 0.02 * outerRect.width
            color: devicePanel.rectColor
            border.color: devicePanel.borderColor
            border.width: 3 * qResolution.visibleRatio
            radius: devicePanel.rectRadius

            Rectangle {
                id: auxlabelRect
                width: 0.1 * devicePanel.width
                height: devicePanel.labelHt
                radius: height / 2
                color: devicePanel.fillColor
                anchors.right: auxOutputsRect.right
                anchors.rightMargin: devicePanel.labelHMargin
                anchors.top: auxOutputsRect.top
                anchors.topMargin: devicePanel.labelVMargin
                Text {
                    anchors.fill: parent
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("AUX OUTPUTS")
                    font.pointSize: fs9
                }
            }

            Item {
                id: auxJacksRect
                objectName: "auxJacksRect"
                width: devicePanel.rowWidth(devicePanel.numAux)
                height: devicePanel.jackHeight
                anchors.right: auxOutputsRect.right
                anchors.rightMargin: devicePanel.labelHMargin
                anchors.bottom: auxOutputsRect.bottom
                anchors.bottomMargin: devicePanel.labelVMargin

                Row {
                    anchors.fill: parent
                    spacing: devicePanel.jackSpacing
                    Repeater {
                        objectName: "auxJacks"
                        model: devicePanel.numAux
                        PanelJack {
                            width: devicePanel.jackWidth
                            height: devicePanel.jackHeight
                            isOutput: true
                            number: index + 1
                            label: devicePanel.auxLabel(index)
                            isSelected: devicePanel.selectedOutput - 2 === index
                            onJackClicked: devicePanel.selectedOutput = index + 2
                        }
                    }
                }
            }
        }

        Rectangle {
            id: inputsRect
            objectName: "inputsRect"
            width: 0.55 * outerRect.width
            height: devicePanel.lowerPanelHt
            anchors.bottom: outerRect.bottom
            anchors.bottomMargin: devicePanel.vertMargin
            anchors.left: outerRect.left
            anchors.leftMargin: 0.02 * outerRect.width
            color: devicePanel.rectColor
            border.color: devicePanel.borderColor
            border.width: 3 * qResolution.visibleRatio
            radius: devicePanel.rectRadius

            Rectangle {
                id: inputslabelRect
                width: 0.07 * devicePanel.width
                height: devicePanel.labelHt
                radius: height / 2
                color: devicePanel.fillColor
                anchors.right: inputsRect.right
                anchors.rightMargin: devicePanel.labelHMargin
                anchors.top: inputsRect.top
                anchors.topMargin: devicePanel.labelVMargin
                Text {
                    anchors.fill: parent
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("INPUTS")
                    font.pointSize: fs8
                }
            }

            Item {
                id: inputJacks1
                objectName: "inputJacks1"
                width: devicePanel.rowWidth(devicePanel.rowLength)
                height: devicePanel.jackHeight
                anchors.left: inputsRect.left
                anchors.leftMargin: devicePanel.labelHMargin
                anchors.top: inputsRect.top
                anchors.topMargin: devicePanel.labelVMargin + inputslabelRect.height

                Row {
                    anchors.fill: parent
                    spacing: devicePanel.jackSpacing
                    Repeater {
                        objectName: "firstRowJacks"
                        model: devicePanel.rowLength
                        PanelJack {
                            readonly property int position: index
                            width: devicePanel.jackWidth
                            height: devicePanel.jackHeight
                            isCombo: true
                            number: position + 1
                            label: mixerModel.inputLabel(position)
                            isSelected: devicePanel.selectedInput === position
                            onJackClicked: devicePanel.selectedInput = position
                        }
                    }
                }
            }

            Item {
                id: inputJacks2
                objectName: "inputJacks2"
                width: devicePanel.rowWidth(devicePanel.secondRowComboCount + devicePanel.lineCount)
                height: devicePanel.jackHeight
                anchors.left: inputsRect.left
                anchors.leftMargin: devicePanel.labelHMargin
                anchors.bottom: inputsRect.bottom
                anchors.bottomMargin: devicePanel.labelVMargin

                Row {
                    anchors.fill: parent
                    spacing: devicePanel.jackSpacing
                    Repeater {
                        objectName: "secondRowComboJacks"
                        model: devicePanel.secondRowComboCount
                        PanelJack {
                            readonly property int position: devicePanel.rowLength + index
                            width: devicePanel.jackWidth
                            height: devicePanel.jackHeight
                            isCombo: true
                            number: position + 1
                            label: mixerModel.inputLabel(position)
                            isSelected: devicePanel.selectedInput === position
                            onJackClicked: devicePanel.selectedInput = position
                        }
                    }
                    Repeater {
                        objectName: "lineJacks"
                        model: devicePanel.lineCount
                        PanelJack {
                            readonly property int position: devicePanel.numInputs - devicePanel.lineCount + index
                            width: devicePanel.jackWidth
                            height: devicePanel.jackHeight
                            number: position + 1
                            label: mixerModel.inputLabel(position)
                            isSelected: devicePanel.selectedInput === position
                            onJackClicked: devicePanel.selectedInput = position
                        }
                    }
                }
            }
        }

        Rectangle {
            id: masterOutputsRect
            objectName: "masterOutputsRect"
            width: 0.2 * outerRect.width
            height: devicePanel.lowerPanelHt
            anchors.bottom: outerRect.bottom
            anchors.bottomMargin: devicePanel.vertMargin
            anchors.right: outerRect.right
            anchors.rightMargin: 0.02 * outerRect.width
            color: devicePanel.rectColor
            border.color: devicePanel.borderColor
            border.width: 3 * qResolution.visibleRatio
            radius: devicePanel.rectRadius

            Rectangle {
                id: outputslabelRect
                width: 0.12 * devicePanel.width
                height: devicePanel.labelHt
                radius: height / 2
                color: devicePanel.fillColor
                anchors.right: masterOutputsRect.right
                anchors.rightMargin: devicePanel.labelHMargin
                anchors.top: masterOutputsRect.top
                anchors.topMargin: devicePanel.labelVMargin
                Text {
                    anchors.fill: parent
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("MASTER OUTPUTS")
                    font.pointSize: fs8
                }
            }

            PanelJack {
                id: rightmains
                objectName: "rightmains"
                width: devicePanel.jackWidth
                height: devicePanel.jackHeight
                anchors.right: masterOutputsRect.right
                anchors.rightMargin: devicePanel.labelHMargin
                anchors.bottom: masterOutputsRect.bottom
                anchors.bottomMargin: devicePanel.labelVMargin
                isOutput: true
                label: qsTr("RIGHT MAINS")
                isSelected: devicePanel.selectedOutput === 1
                onJackClicked: devicePanel.selectedOutput = 1
            }

            PanelJack {
                id: leftmains
                objectName: "leftmains"
                width: devicePanel.jackWidth
                height: devicePanel.jackHeight
                anchors.right: rightmains.left
                anchors.rightMargin: devicePanel.jackSpacing
                anchors.bottom: masterOutputsRect.bottom
                anchors.bottomMargin: devicePanel.labelVMargin
                isOutput: true
                label: qsTr("LEFT MAINS")
                isSelected: devicePanel.selectedOutput === 0
                onJackClicked: devicePanel.selectedOutput = 0
            }
        }
    }
}
