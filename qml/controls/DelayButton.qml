import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0

// The DELAY button of the loudspeaker channel strip: shows the selected pair's delay as a
// bar. Active while the mains or the subwoofer pair is selected (`groupType` comes from the
// strip that creates it). The bar only displays; the tile's mouse area takes every press.
StripButtonFrame {
    id: delayButton

    property string delayStr: "DELAY"
    property var mdl: appState.delayModel
    property real delayValue: mdl ? mdl.delay : 0
    readonly property alias bar: delayBar

    active: groupType === QmlEnums.SubsLR || groupType === QmlEnums.MainsLR
    hintText: "To adjust, select MAIN or SUB"
    labelText: delayStr

    Slider {
        id: delayBar
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        from: 0
        to: 1
        value: delayButton.delayValue
        enabled: false

        background: Rectangle {
            x: delayBar.leftPadding
            y: 0.5 * delayBar.availableHeight
            implicitWidth: 110 * scaleFactor
            implicitHeight: 3
            width: delayBar.availableWidth
            height: implicitHeight
            radius: 2
            color: "#2e414f"

            Rectangle {
                width: delayBar.visualPosition * parent.width
                height: parent.height
                color: "#33B5E5"
                radius: 2
            }
        }

        handle: Rectangle {
            x: delayBar.leftPadding + delayBar.visualPosition * (delayBar.availableWidth - width)
            y: 0.5 * delayBar.availableHeight - height / 2.8
            implicitWidth: 3
            implicitHeight: 16
            radius: 3
            color: "#33B5E5"
            border.color: "#33B5E5"
        }
    }
}
