import QtQuick 2.6

// A thin white line between menu entries.
Rectangle {
    width: parent ? parent.width : 0
    height: qResolution.visibleRatio

    Rectangle {
        width: parent.width
        height: qResolution.visibleRatio
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
    }
}
