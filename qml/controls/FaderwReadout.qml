import QtQuick 2.6
import DvControls 1.0

// A vertical fader under a caption and a readout of its display value and unit. `type`
// chooses the fader's law (0 linear, 1 logarithmic, 2 inverse); `externalVal` places the
// handle and gives the value, a drag proposes `normVal`.
Item {
    id: root

    property string unitstr: ""
    property real minval
    property real maxval
    property string labeltxt
    property int precision: 0
    property bool isBypassed: false
    property bool isWhiteScheme: false
    property color activeBorderColor: isWhiteScheme ? QmlColors.white : QmlColors.cyan
    property color bypassedBorderColor: Qt.darker(activeBorderColor)
    property color activeReadoutColor: isWhiteScheme ? QmlColors.gray77 : QmlColors.darkCyan
    property color bypassedReadoutColor: Qt.darker(activeReadoutColor)
    property color activeReadoutTextColor: isWhiteScheme ? QmlColors.gray77 : QmlColors.white
    property color bypassedReadoutTextColor: Qt.darker(activeReadoutTextColor)
    property alias value: fader.displayVal
    property alias normVal: fader.normInternalVal
    property alias externalVal: fader.normExternalVal
    property alias type: fader.type

    signal mousePressed()
    signal mouseReleased()

    Text {
        id: label
        objectName: "label"
        text: root.labeltxt
        color: "white"
        font.pointSize: fs16
        anchors.top: root.top
        anchors.horizontalCenter: root.horizontalCenter
    }

    Rectangle {
        id: readoutRect
        objectName: "readoutRect"
        width: 0.9 * root.width
        height: readoutText.contentHeight + 4
        radius: 2 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio
        color: root.isBypassed ? root.bypassedReadoutColor : root.activeReadoutColor
        border.color: root.isBypassed ? root.bypassedBorderColor : root.activeBorderColor
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: label.bottom
        anchors.topMargin: 0.01 * root.height

        Text {
            id: readoutText
            objectName: "readoutText"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: fs10
            color: root.isBypassed ? root.bypassedReadoutTextColor : root.activeReadoutTextColor
            text: toFixed(fader.displayVal, root.precision) + " " + root.unitstr
        }
    }

    Fader {
        id: fader
        objectName: "fader"
        width: 0.5 * root.width
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: readoutRect.bottom
        anchors.topMargin: 5 * qResolution.visibleRatio
        anchors.bottom: root.bottom
        isBypassed: root.isBypassed
        minDisplayVal: root.minval
        maxDisplayVal: root.maxval
        handleWidth: faderHandleWidth
        handleHeight: faderHandleHeight
        slotBackground: root.isBypassed ? Qt.darker(QmlColors.gray41) : QmlColors.gray41
        onMousePressed: root.mousePressed()
        onMouseReleased: root.mouseReleased()
    }
}
