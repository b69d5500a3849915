import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The stereo position of the selected mixer channel: a horizontal fader with the position as
// "LEFT n" or "RIGHT n" above its handle, and the chevron that leaves the page. The host
// gives the panel its size.
Item {
    id: root

    property var model: appState.selectedChannel ? appState.selectedChannel : undefined
    property var oldModel
    property real panValue: model ? model.pan : 0.5
    property real handleWidth: faderHandleWidth
    property real handleHeight: faderHandleHeight
    property real btnWidth: 0.13 * width
    property real btnHeight: 0.05 * height
    property color fontColor: "white"

    // The model whose pan changes the fader follows now (null for none).
    property var connectedModel: null

    function panText() {
        var offset = (panValue - 0.5) * 200
        var whole = toFixed(offset, 0)
        return (panValue < 0.5 ? "LEFT " : "RIGHT ") + Math.abs(Number(whole))
    }

    function modelHasReportedDelayChange() {
        if (model)
            panFader.normInternalVal = model.pan
    }

    // Hands a bypass flag the host keeps to the name `isBypassed` it provides.
    function modelHasReportedBypassChange() {
        if (model && model.dynModel)
            isBypassed = model.dynModel.isBypassed
    }

    function disconnectModel() {
        if (connectedModel)
            connectedModel.panChanged.disconnect(modelHasReportedDelayChange)
        connectedModel = null
    }

    function followModel() {
        if (connectedModel && connectedModel === model)
            return
        disconnectModel()
        oldModel = model
        if (model) {
            model.panChanged.connect(modelHasReportedDelayChange)
            connectedModel = model
            panFader.normInternalVal = model.pan
        }
    }

    onModelChanged: followModel()
    Component.onCompleted: followModel()
    // The channel outlives the panel: it must not call into a panel that is gone.
    Component.onDestruction: disconnectModel()

    ChevronButton {
        id: collapseBtn
        objectName: "collapseBtn"
        isLeftSide: true
        anchors.left: root.left
        anchors.verticalCenter: root.verticalCenter
    }

    Item {
        id: faderArea
        width: 0.7 * root.width
        height: root.height
        anchors.horizontalCenter: root.horizontalCenter

        Rectangle {
            id: readoutRect
            objectName: "readoutRect"
            width: 1.4 * root.handleHeight
            height: readoutHt
            anchors.bottom: faderRect.top
            color: "transparent"
            border.color: QmlColors.halfCyan
            border.width: 2 * qResolution.visibleRatio
            radius: 2 * qResolution.visibleRatio

            Text {
                id: gainreadoutText
                objectName: "gainreadoutText"
                anchors.fill: parent
                text: root.panText()
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pointSize: fs10
            }
        }

        Item {
            id: faderRect
            width: faderArea.width
            height: faderHandleHeight
            anchors.verticalCenter: faderArea.verticalCenter
            anchors.left: faderArea.left

            Fader {
                id: panFader
                objectName: "panFader"
                anchors.fill: faderRect
                orientation: 1
                handleWidth: faderHandleHeight
                handleHeight: faderHandleWidth
                displayVal: root.panValue
                minDisplayVal: -1
                maxDisplayVal: 1
                slotBackground: QmlColors.gray45
                refToCenter: true
                onNormExternalValChanged: {
                    if (root.model)
                        root.model.pan = normInternalVal
                    readoutRect.x = xPosition() - 0.3 * handleHeight
                }
            }
        }
    }
}
