import QtQuick 2.7
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// A modal frame around a large page of the application: it paints nothing itself, and
// neither Escape nor a press outside closes it; only the page and its openers do.
WindowPopup {
    awaitsAnswer: true
    padding: 0
    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose
    background: Item {}
}
