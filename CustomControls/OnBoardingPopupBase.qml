import QtQuick 2.6
import QtQuick.Controls 2.0

// The onboarding tip, as far as the window needs it: the item it points at and its offset.
Popup {
    property Item hilitItem: null
    property int offsetX: 0
    property int offsetY: 0
}
