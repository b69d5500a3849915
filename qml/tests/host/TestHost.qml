import QtQuick 2.6
import QtQuick.Window 2.2
import "qrc:///CustomControls"

// Stands in for the main window in Qt Quick tests: it declares the names every component of
// the scene reaches through the window by plain name, and stub objects for the models the
// object layer publishes to the scene. A test file uses it as its root and declares its
// TestCase and the controls under test inside it; everything created in that file finds
// these names, just as inside the application window.
Item {
    id: hostWindow

    // Scene units: design sizes are multiplied by scaleFactor, font sizes by fontFactor.
    property real scaleFactor: Math.min(1024 / 1366, 768 / 1024)
    property real fontFactor: 1.15 * scaleFactor

    // The window itself: components read its size and put overlays into its contentItem.
    readonly property Item rootWindow: hostWindow
    readonly property Item contentItem: hostWindow

    // The resolution ratios of the window's qResolution item.
    readonly property QtObject qResolution: QtObject {
        property int refWidth: 1024
        property int refHeight: 768
        property real heightRatio: Math.min(hostWindow.width, hostWindow.height) / refHeight
        property real widthRatio: Math.max(hostWindow.width, hostWindow.height) / refWidth
        property real visibleRatio: Math.min(heightRatio, widthRatio)
        property real pixelDensityRatio: Screen.pixelDensity / Screen.devicePixelRatio
        property real pointsToMmRatio: 25.4 / 72
        property real pointToPixelRatio: pixelDensityRatio * pointsToMmRatio
    }

    // The window's prompts that wait for an answer, as the window keeps them.
    readonly property AnswersAwaited answersAwaited: AnswersAwaited {}

    // Other shared properties of the window.
    property bool showBusyIndicator: false
    property MouseArea dragMouseArea: null
    property color hoverColor: "#804DC9FF"
    property real selectedBorderWidth: qResolution.visibleRatio * 3
    property int zmuting: 3
    property int zselection: 8

    // The object layer's context objects, as far as the controls use them (MixerHost puts
    // the real mixer model and application state in their place).
    property QtObject mixerModel: MixerModelStub {}
    property QtObject appState: AppStateStub {}
    property QtObject mediaPlayer: null

    width: 1024
    height: 768
}
