import QtQuick 2.6
import QtQuick.Controls 2.0

// The short list of discovered mixers under the discovery indicator, as far as the top bar
// needs it.
Popup {
    width: 350 * scaleFactor
    height: 200 * scaleFactor
    padding: 0
    background: Rectangle {
        color: "#0C2C40"
        radius: 10
    }
}
