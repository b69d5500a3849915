import QtQuick 2.6
import "qrc:///Components"

// The first-use explanation of a mixer system.
PagePanel {
    property string contentString: ""
    property string contentString2: ""

    signal okBtnClicked()

    width: 900 * scaleFactor
    height: 600 * scaleFactor
    title: "Connect to your mixer"
    message: contentString + "\n\n" + contentString2
    actionString: "OK"
    onActionClicked: okBtnClicked()
}
