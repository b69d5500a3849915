import QtQuick 2.6

// The text and colours of one look of a button.
Item {
    property string text
    property color borderColor
    property color backgroundColor
    property color textColor
}
