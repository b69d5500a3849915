import QtQuick 2.6
import DvControls 1.0

// A named colour set for buttons and combo boxes: "blue", "white" or "whiteOnBlue" (also
// for any other name), each with a dimmer variant while `isBypassed`.
Item {
    property string colorTheme: "blue"
    property bool isBypassed: false
    property ButtonColorSet current: colorTheme === "white" ? white : colorTheme === "blue" ? blue : whiteOnBlue
    property color borderColor: current.borderColor
    property color fillColor: current.backgroundColor
    property color textColor: current.textColor

    property ButtonColorSet blue: ButtonColorSet {
        borderColor: isBypassed ? QmlColors.darkBlue : QmlColors.lightBlue
        backgroundColor: isBypassed ? QmlColors.mostlyblackBlue : QmlColors.darkBlue
        textColor: isBypassed ? QmlColors.darkBlue : QmlColors.lightBlue
    }
    property ButtonColorSet white: ButtonColorSet {
        borderColor: isBypassed ? QmlColors.gray77 : QmlColors.white
        backgroundColor: isBypassed ? QmlColors.gray45 : QmlColors.gray77
        textColor: isBypassed ? QmlColors.gray77 : QmlColors.white
    }
    property ButtonColorSet whiteOnBlue: ButtonColorSet {
        borderColor: isBypassed ? "#082037" : "#071c28"
        backgroundColor: isBypassed ? "#082037" : "#071c28"
        textColor: "#9B9B9B"
    }
}
