import QtQuick 2.12

// Level meter: a bar that shows `level` (1 is full scale) over a fixed green-yellow-red
// gradient, and a clip lamp at the far end that turns red at a level of 1 or more and holds
// the red for at least `clipHoldInterval` milliseconds, and for as long as the level stays up.
// The hold's timer runs once per clip: a level that stays at full scale (a gain-reduction
// meter at rest) keeps the lamp lit without waking the application.
Rectangle {
    id: root

    property real meterwidth: 5 * scaleFactor
    property real level: 0
    property real maxLevel: 1
    property real minLevel: 0
    property bool isBypassed: false
    property int orientation: Qt.Vertical
    // How long the clip lamp holds its red, in milliseconds.
    property int clipHoldInterval: 3000

    readonly property bool vertical: orientation === Qt.Vertical
    readonly property real shownFraction: Math.min(1, level)

    color: "transparent"
    clip: true
    implicitWidth: vertical ? meterwidth + 10 * scaleFactor : 200 * scaleFactor
    implicitHeight: vertical ? 200 * scaleFactor : 10 * scaleFactor

    // The hold ran out while the level was still up; the lamp goes out when it falls.
    property bool clipHoldElapsed: false

    onLevelChanged: {
        if (level >= 1) {
            clipRect.color = "red"
            if (!clipHoldElapsed)
                clipHoldTimer.running = true
        } else if (clipHoldElapsed) {
            clipHoldElapsed = false
            clipRect.color = "#2e414f"
        }
    }

    Rectangle {
        id: clipRect
        objectName: "clipRect"
        color: "#2e414f"
        width: root.meterwidth
        height: 5 * scaleFactor
        x: root.vertical ? (root.width - width) / 2 : root.width - width
        y: root.vertical ? 0 : (root.height - height) / 2
    }

    Timer {
        id: clipHoldTimer
        objectName: "clipHoldTimer"
        interval: root.clipHoldInterval
        repeat: false
        running: false
        onTriggered: {
            if (root.level < 1)
                clipRect.color = "#2e414f"
            else
                root.clipHoldElapsed = true
        }
    }

    Item {
        id: meterRect
        anchors.fill: parent
        anchors.topMargin: root.vertical ? clipRect.height + 5 * scaleFactor : 0
        anchors.rightMargin: root.vertical ? 0 : clipRect.width + 5 * scaleFactor

        Rectangle {
            id: backgroundRect
            color: "#2e414f"
            clip: true
            width: root.vertical ? root.meterwidth : meterRect.width
            height: root.vertical ? meterRect.height : 5 * scaleFactor
            anchors.horizontalCenter: root.vertical ? meterRect.horizontalCenter : undefined
            anchors.verticalCenter: root.vertical ? undefined : meterRect.verticalCenter
        }

        // The shown part of the bar. A level of 0 or less shows nothing.
        Item {
            id: idMaskRectangle
            objectName: "idMaskRectangle"
            clip: true
            width: root.vertical ? root.meterwidth : Math.max(0, meterRect.width * root.shownFraction)
            height: root.vertical ? Math.max(0, meterRect.height * root.shownFraction) : 5 * scaleFactor
            anchors.bottom: root.vertical ? meterRect.bottom : undefined
            anchors.horizontalCenter: root.vertical ? meterRect.horizontalCenter : undefined
            anchors.left: root.vertical ? undefined : meterRect.left
            anchors.verticalCenter: root.vertical ? undefined : meterRect.verticalCenter

            // The gradient spans the whole meter, so a point of the bar keeps its colour
            // and a rising level reveals more of it.
            Rectangle {
                id: meter
                width: root.vertical ? root.meterwidth : root.width
                height: root.vertical ? root.height : 5 * scaleFactor
                anchors.bottom: root.vertical ? parent.bottom : undefined
                anchors.horizontalCenter: root.vertical ? parent.horizontalCenter : undefined
                anchors.left: root.vertical ? undefined : parent.left
                anchors.verticalCenter: root.vertical ? undefined : parent.verticalCenter
                gradient: root.vertical ? verticalGradient : horizontalGradient
            }
        }
    }

    Gradient {
        id: verticalGradient
        GradientStop { position: 0; color: "Red" }
        GradientStop { position: 0.3; color: "#C8AD06" }
        GradientStop { position: 1; color: "#1E7929" }
    }
    Gradient {
        id: horizontalGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#1E7929" }
        GradientStop { position: 0.7; color: "#C8AD06" }
        GradientStop { position: 1; color: "Red" }
    }
}
