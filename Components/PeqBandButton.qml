import QtQuick 2.6
import QtQml 2.15
import "qrc:///CustomControls"

// A band button of the mixer equaliser panel: checked exactly while its band is the graph's
// selection, and a click selects its band.
ImageButton {
    id: bandButton

    property int band: 0
    property Item graph: null

    height: 44 * scaleFactor
    checkable: true
    backgroundRect.color: checked ? "#095571" : "#082037"
    backgroundRect.radius: 5 * scaleFactor
    backgroundRect.border.width: 1 * scaleFactor
    backgroundRect.border.color: checked ? "transparent" : "#657280"
    buttonText.color: checked ? "#FFFFFF" : "#657280"
    buttonText.font.pixelSize: 16 * fontFactor

    onClicked: graph.selectedBand = band

    Binding {
        target: bandButton
        property: "checked"
        value: bandButton.graph !== null && bandButton.graph.selectedBand === bandButton.band
        restoreMode: Binding.RestoreNone
    }
}
