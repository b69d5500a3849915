import QtQuick 2.6
import DvControls 1.0

// An empty framed place where the older mixer's main master strip stands; it fills its parent.
Rectangle {
    id: root

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: 20
    color: QmlColors.gray34
    border.width: 2
    border.color: QmlColors.gray77
}
