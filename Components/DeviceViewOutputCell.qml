import QtQuick 2.6
import "qrc:///CustomControls"

// One output connector of the device view (a main or an aux output): its label above a
// connector that is green while a loudspeaker of the system is connected to it, with the
// selection ring and the discovery light around it.
Column {
    id: outputCell

    property string label: ""
    property QtObject output: null
    property bool selected: false
    property bool lit: false

    signal connectorClicked()

    width: 50 * scaleFactor
    height: 80 * scaleFactor
    // Vertically centred in its row.
    y: parent ? (parent.height - height) / 2 : 0
    spacing: 5 * scaleFactor

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: outputCell.label
        color: "#030E16"
        font.pixelSize: 14 * fontFactor
    }

    Item {
        width: 50 * scaleFactor
        height: 50 * scaleFactor

        Image {
            objectName: "outputSelection"
            anchors.centerIn: parent
            width: 94 * scaleFactor
            height: 94 * scaleFactor
            source: outputCell.selected ? "qrc:///Icons/Icon_IOSelection.png" : ""
        }
        Image {
            objectName: "outputHilit"
            anchors.centerIn: parent
            width: 94 * scaleFactor
            height: 94 * scaleFactor
            source: "qrc:///Icons/Icon_IOHilight.png"
            opacity: outputCell.lit ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: 250
                }
            }
        }
        ImageButton {
            objectName: "outputIcon"
            anchors.centerIn: parent
            width: 50 * scaleFactor
            height: 50 * scaleFactor
            backgroundImage.source: outputCell.output && outputCell.output.speakerConnected
                                    ? "qrc:///Icons/Icon_XLROutput-Green.png"
                                    : "qrc:///Icons/Icon_XLROutput-Normal.png"
            onClicked: outputCell.connectorClicked()
        }
    }
}
