import QtQuick 2.6

// The application settings that the main window reads and writes.
QtObject {
    property bool showSystemOnBoarding: false
    property bool showSpeakerOnBoarding: false
    property bool showMixerOnBoarding: false
    property bool showFirmwareWarning: true
    property string ssid: ""
    property string password: ""
    property int securityType: 0
}
