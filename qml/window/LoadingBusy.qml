import QtQuick 2.7
import "qrc:///Popups"

// Blocks the window while a system loads. Made the first time it opens, then kept.
BusyPopup {
    id: loadingBusy
    text: loadingSystem.text
}
