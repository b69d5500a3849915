import QtQuick 2.7
import "qrc:///Popups"

// The application's settings. Made the first time it opens, then kept.
SettingsPopup {
    id: settingsWindow
    width: 550 * scaleFactor
    height: 250 * scaleFactor
    x: (parent.width - width) * 0.5
    y: (parent.height - height) * 0.5
}
