import QtQuick 2.6

// The SETTINGS button of the loudspeaker channel strip: a gear in the centre area. Active
// while a loudspeaker is selected.
StripButtonFrame {
    id: settingButton

    property string settingStr: "SETTINGS"

    active: !!speakersModel.selectedSpeaker
    hintText: "To adjust, select LOUDSPEAKER"
    labelText: settingStr
    labelTopMargin: 0

    Image {
        anchors.centerIn: parent
        width: 27 * scaleFactor
        height: 27 * scaleFactor
        source: "qrc:///Icons/Setting.png"
    }
}
