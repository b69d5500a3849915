import QtQuick 2.6

// The test host with the names that the loudspeaker panel gives the controls placed inside
// it: its font sizes, the stacking order of combo boxes and its message box.
TestHost {
    property real fs10: 10 * fontFactor
    property real fs12: 12 * fontFactor
    property int zcombobox: 5
    readonly property QtObject messageDialog: MessageDialogStub {}
}
