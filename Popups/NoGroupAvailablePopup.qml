import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// Says that no further group can be created; its owner sets the reason before opening it.
PopupBase {
    id: nogrpAvailablepopup

    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0
    text: "Maximum of 6 groups can be created."
    cancelVisible: false
}
