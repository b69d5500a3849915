import QtQuick 2.6
import "qrc:///CustomControls"

// A modal message in white over a half-transparent dark panel, with "OK" and "Cancel"
// below it; each button is shown only while its flag is set and both only close the box.
// With neither shown and the default close policy the user cannot close it.
PopupBase {
    id: rootPopupItem

    property bool okVis: false
    property bool cancelVis: false

    width: 700 * scaleFactor
    height: 220 * scaleFactor
    okVisible: okVis
    cancelVisible: cancelVis
}
