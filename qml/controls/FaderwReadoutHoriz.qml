import QtQuick 2.6
import DvControls 1.0

// A horizontal fader with a caption and a readout of its display value and unit, left to
// right. `externalVal` places the handle and gives the value; a drag proposes `internalVal`,
// which the fader takes over itself in mixer mode.
Item {
    id: root

    property string unitstr: ""
    property real maxval
    property real minval
    property string labeltxt
    property int precision: 0
    property bool isBypassed: false
    property color travColor
    property bool showTravel
    property bool isWhiteScheme: false
    property real ptsize: fs16
    property color activeBorderColor: isWhiteScheme ? QmlColors.white : QmlColors.cyan
    property color bypassedBorderColor: Qt.darker(activeBorderColor)
    property color activeReadoutColor: isWhiteScheme ? QmlColors.gray77 : QmlColors.darkCyan
    property color bypassedReadoutColor: Qt.darker(activeReadoutColor)
    property color activeReadoutTextColor: isWhiteScheme ? QmlColors.gray77 : QmlColors.white
    property color bypassedReadoutTextColor: Qt.darker(activeReadoutTextColor)
    property alias externalVal: fader.normExternalVal
    property alias internalVal: fader.normInternalVal
    property alias displayVal: fader.displayVal
    property alias value: fader.displayVal

    Text {
        id: label
        objectName: "label"
        text: root.labeltxt
        color: QmlColors.white
        font.pointSize: root.ptsize > 0 ? root.ptsize : fs16
        horizontalAlignment: Text.AlignHCenter
        anchors.verticalCenter: root.verticalCenter
        anchors.right: readoutRect.left
        anchors.rightMargin: 0.025 * root.width
    }

    Rectangle {
        id: readoutRect
        objectName: "readoutRect"
        width: 0.16 * root.width
        height: readoutText.height + 4
        radius: 2 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio
        color: root.isBypassed ? root.bypassedReadoutColor : root.activeReadoutColor
        border.color: root.isBypassed ? root.bypassedBorderColor : root.activeBorderColor
        anchors.verticalCenter: root.verticalCenter
        anchors.right: fader.left
        anchors.rightMargin: 0.05 * root.width

        Text {
            id: readoutText
            objectName: "readoutText"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: fs10
            color: root.isBypassed ? root.bypassedReadoutTextColor : root.activeReadoutTextColor
            text: toFixed(root.value, root.precision) + " " + root.unitstr
        }
    }

    Fader {
        id: fader
        objectName: "fader"
        orientation: 1
        width: 0.6 * root.width
        height: 0.75 * root.height
        anchors.right: root.right
        anchors.verticalCenter: root.verticalCenter
        isBypassed: root.isBypassed
        maxDisplayVal: root.maxval
        minDisplayVal: root.minval
        handleWidth: faderHandleHeight
        handleHeight: faderHandleWidth
        slotBackground: root.isBypassed ? Qt.darker(QmlColors.gray41) : QmlColors.gray41
        showHandleTravel: root.showTravel
        travelColor: root.travColor
    }
}
