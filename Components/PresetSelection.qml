import QtQuick 2.6
import QtQuick.Layouts 1.3
import "../CustomControls"

// The narrow column beside an expanded strip's controls: the channel's input type, its
// phantom power switch and its whole-channel preset. A choice writes the model (the pair's
// model on a pair strip, which hands it to both channels); the highlights then follow the
// model's change signals. The embedding strip sizes and shows the column and keeps the
// phantom button in step with its channel.
//
// It reads the row's `mixerChannel` and `pairModel` from the strip list's delegate context.
Item {
    id: presetSelectionRootItem

    property alias phantom: phantomBtn
    property alias inputTypeUpButton: inputTypeUpBtn
    property alias inputTypeDownButton: inputTypeDownBtn
    property alias inputTypeList: inputTypeListView
    property alias presetUpButton: presetUpBtn
    property alias presetDownButton: presetDownBtn
    property alias presetList: presetListView

    // The pair's model when the row has one, else null.
    function rowPair() {
        return typeof pairModel !== "undefined" && pairModel ? pairModel : null
    }

    // Arrow steps shared by both lists: up stops on the first entry, down on the last; down
    // from no highlight goes to the first entry.
    function stepUp(list) {
        if (list.currentIndex > 0)
            list.currentIndex = list.currentIndex - 1
    }

    function stepDown(list) {
        if (list.currentIndex < list.count - 1)
            list.currentIndex = list.currentIndex + 1
    }

    function chooseInputType() {
        var name = inputTypeListView.selectedItemText
        if (mixerChannel.isPaired()) {
            var pair = rowPair()
            if (pair)
                pair.inputName = name
        } else {
            mixerChannel.inputName = name
        }
    }

    // Loads the highlighted preset, into both channels on a pair strip. Without a highlighted
    // entry there is no preset to ask the mixer for, and nothing is loaded.
    function loadSelectedPreset() {
        var name = presetListView.selectedItemText
        if (presetListView.currentIndex < 0 || name === "")
            return
        if (mixerChannel.isPaired()) {
            var pair = rowPair()
            if (pair)
                pair.loadPreset(name)
        } else {
            mixerChannel.preset.loadPreset(name)
        }
    }

    function presetRow(name) {
        var names = presetListView.model
        if (!names)
            return -1
        return names.indexOf(name === "" ? "No Preset" : name)
    }

    // The channel's own preset name.
    function showChannelPreset() {
        if (mixerChannel)
            presetListView.currentIndex = presetRow(mixerChannel.presetName)
    }

    // After a new preset list: the pair's preset on a pair strip, else the channel's. A strip
    // whose row is being removed (grouped, paired or back) has no channel left to show.
    function showPresetAfterListChange() {
        if (!mixerChannel)
            return
        if (mixerChannel.isPaired()) {
            var pair = rowPair()
            if (pair)
                presetListView.currentIndex = presetRow(pair.presetText)
        } else {
            showChannelPreset()
        }
    }

    implicitWidth: 137 * scaleFactor
    implicitHeight: 400 * scaleFactor

    // Whether it fades and slides as it opens and closes; a column made while its strip is
    // made takes its first place and size at once.
    property bool animated: true

    Behavior on opacity {
        enabled: presetSelectionRootItem.animated
        NumberAnimation {
            duration: 1000
        }
    }
    Behavior on width {
        enabled: presetSelectionRootItem.animated
        NumberAnimation {
            duration: 300
        }
    }

    onVisibleChanged: inputTypeListView.setCurrentIndex()

    Connections {
        target: mixerChannel
        ignoreUnknownSignals: true
        function onInputNameChanged() {
            inputTypeListView.setCurrentIndex()
        }
        function onPresetNameChanged() {
            presetSelectionRootItem.showChannelPreset()
        }
    }

    // A list reported again unchanged leaves the view's model as it is; the highlight rule
    // still applies.
    Connections {
        target: mixerChannel ? mixerChannel.preset : null
        ignoreUnknownSignals: true
        function onPresetNameListChanged() {
            presetSelectionRootItem.showPresetAfterListChange()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: 5 * scaleFactor
        spacing: 10 * scaleFactor
        clip: true

        // Two lines where one is too narrow for it, rather than a cut heading.
        Text {
            objectName: "inputTypeHeading"
            Layout.fillWidth: true
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 16 * fontFactor
            text: "Select Input Type"
        }

        Image {
            id: inputTypeUpBtn
            objectName: "inputTypeUpBtn"
            Layout.preferredHeight: 10
            Layout.fillWidth: true
            Layout.fillHeight: false
            height: 10 * scaleFactor
            source: "qrc:///Icons/UpArrow.png"
            fillMode: Image.PreserveAspectFit
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: presetSelectionRootItem.stepUp(inputTypeListView)
            }
        }

        CustomListView {
            id: inputTypeListView
            objectName: "inputTypeListView"

            // The highlight goes to the channel's input type (the pair's on a pair strip), or
            // to none when the name is not one of the list's.
            function setCurrentIndex() {
                if (!mixerChannel)
                    return
                if (mixerChannel.isPaired()) {
                    var pair = presetSelectionRootItem.rowPair()
                    if (pair)
                        currentIndex = model.indexOf(pair.inputName)
                } else {
                    currentIndex = model.indexOf(mixerChannel.inputName)
                }
            }

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 30
            Layout.minimumHeight: 30
            Layout.maximumHeight: parent.height
            clip: true
            model: ["Quil Ebrin Mic", "Quil Lunex Mic", "Vomo Nesko", "Direct Box", "1/4\" Line Level",
                "XLR Live Level", "Microphone"]
            onClicked: presetSelectionRootItem.chooseInputType()
            Component.onCompleted: setCurrentIndex()
        }

        Image {
            id: inputTypeDownBtn
            objectName: "inputTypeDownBtn"
            Layout.preferredHeight: 10
            Layout.fillWidth: true
            Layout.fillHeight: false
            height: 10 * scaleFactor
            source: "qrc:///Icons/DownArrow.png"
            fillMode: Image.PreserveAspectFit
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: presetSelectionRootItem.stepDown(inputTypeListView)
            }
        }

        Text {
            Layout.fillWidth: true
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16 * fontFactor
            // One line that shrinks, then elides, to the column's width.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
            maximumLineCount: 1
            text: "Phantom power"
        }

        ImageButton {
            id: phantomBtn
            objectName: "phantomBtn"
            Layout.preferredWidth: 110 * scaleFactor
            Layout.maximumWidth: 110 * scaleFactor
            Layout.preferredHeight: 45 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.fillHeight: false
            text: "Phantom"
            checkable: true
            checked: false
            buttonText.color: checked ? "#ff776c" : "#657280"
            buttonText.elide: Text.ElideRight
            buttonText.clip: true
            buttonText.font.pixelSize: 16 * fontFactor
            backgroundRect.color: "#082037"
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.border.width: 1
            backgroundRect.border.color: "#465664"

            Image {
                id: phantomImage
                objectName: "phantomImage"
                width: 7 * scaleFactor
                height: width
                x: phantomBtn.buttonText.x + phantomBtn.buttonText.width + 5 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: phantomBtn.checked ? "qrc:///Icons/PhantomOn.png" : "qrc:///Icons/PhantomOff.png"
            }
        }

        Text {
            Layout.fillWidth: true
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 16 * fontFactor
            // One line that shrinks, then elides, to the column's width.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
            maximumLineCount: 1
            text: "Select a Preset"
        }

        Image {
            id: presetUpBtn
            objectName: "presetUpBtn"
            Layout.preferredHeight: 10
            Layout.fillWidth: true
            Layout.fillHeight: false
            height: 10
            source: "qrc:///Icons/UpArrow.png"
            fillMode: Image.PreserveAspectFit
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    presetSelectionRootItem.stepUp(presetListView)
                    presetSelectionRootItem.loadSelectedPreset()
                }
            }
        }

        CustomListView {
            id: presetListView
            objectName: "presetListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 30
            Layout.minimumHeight: 30
            Layout.maximumHeight: parent.height
            clip: true
            model: mixerChannel && mixerChannel.preset ? mixerChannel.preset.presetNameList : []
            onClicked: presetSelectionRootItem.loadSelectedPreset()
            // A new list resets the view's current entry; the highlight is set again after it.
            onModelChanged: presetSelectionRootItem.showPresetAfterListChange()
            Component.onCompleted: presetSelectionRootItem.showChannelPreset()
        }

        Image {
            id: presetDownBtn
            objectName: "presetDownBtn"
            Layout.preferredHeight: 10
            Layout.fillWidth: true
            Layout.fillHeight: false
            height: 10
            source: "qrc:///Icons/DownArrow.png"
            fillMode: Image.PreserveAspectFit
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    presetSelectionRootItem.stepDown(presetListView)
                    presetSelectionRootItem.loadSelectedPreset()
                }
            }
        }
    }
}
