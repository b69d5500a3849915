import QtQuick 2.6
import QtQuick.Layouts 1.1
import "qrc:///CustomControls"

// The preset column of an expanded strip: a title over a list of preset names between an
// up and a down arrow. A click on a row, or an arrow (which first moves the current row
// when it can), asks to load the current row's preset; with no current row nothing is
// asked. Once the user has moved the row, the list no longer follows a binding of its
// currentIndex. The strip sets the width (half its own while shown, 0 otherwise).
ColumnLayout {
    id: presetColumnLayout

    property bool shown: false
    property alias title: titleText.text
    property alias presetListView: presetListView

    signal loadRequested(string presetName)

    function loadSelected() {
        var name = presetListView.selectedItemText
        if (name !== "")
            presetColumnLayout.loadRequested(name)
    }

    spacing: 10 * scaleFactor
    clip: true
    visible: shown
    opacity: shown ? 1 : 0

    Behavior on width {
        NumberAnimation { duration: 300 }
    }
    Behavior on opacity {
        NumberAnimation { duration: 1000 }
    }

    Item {
        id: filler
        width: presetColumnLayout.width
        height: 140 * scaleFactor
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 30
        Layout.preferredHeight: 60
        Layout.maximumHeight: presetColumnLayout.height
    }
    Text {
        id: titleText
        width: presetColumnLayout.width
        Layout.fillWidth: true
        color: "#FFFFFF"
        font.pixelSize: 16 * fontFactor
        horizontalAlignment: Text.AlignHCenter
    }
    Image {
        objectName: "presetUpArrow"
        height: 10
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        Layout.fillHeight: false
        source: "qrc:///Icons/UpArrow.png"
        fillMode: Image.PreserveAspectFit
        clip: true
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (presetListView.currentIndex > 0)
                    presetListView.currentIndex = presetListView.currentIndex - 1
                presetColumnLayout.loadSelected()
            }
        }
    }
    CustomListView {
        id: presetListView
        objectName: "presetListView"
        width: presetColumnLayout.width
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 30
        Layout.preferredHeight: 30
        Layout.maximumHeight: presetColumnLayout.height
        visible: presetColumnLayout.shown
        onClicked: presetColumnLayout.loadSelected()
    }
    Image {
        objectName: "presetDownArrow"
        height: 10
        Layout.preferredHeight: 10
        Layout.fillWidth: true
        Layout.fillHeight: false
        source: "qrc:///Icons/DownArrow.png"
        fillMode: Image.PreserveAspectFit
        clip: true
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (presetListView.currentIndex < presetListView.count - 1)
                    presetListView.currentIndex = presetListView.currentIndex + 1
                presetColumnLayout.loadSelected()
            }
        }
    }
}
