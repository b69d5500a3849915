import QtQuick 2.6

// The members of the application state that the controls and the main window use.
QtObject {
    id: stub

    // Side of the smallest square a finger hits reliably (13 mm diagonal), in pixels; set
    // on the first use of scaleMouseArea.
    property real minimumMouseSide: 0

    // Kept outside the properties, so that a binding calling scaleMouseArea does not come
    // to depend on minimumMouseSide, which the first call sets.
    readonly property var computed: ({ side: 0 })

    // Working mode (0 Setup, 1 Go Live), the side shown and the loudspeaker side panel's list.
    property int appMode: 0
    property bool inMixerMode: false
    property int devPanelState: 0
    property int pageState: 3
    property var eqModel: null
    property var delayModel: null
    property bool audibleLocate: false
    property string wapSSID: ""
    property string wapPwd: ""
    property int wapSecurity: 0
    property bool showPwd: false

    signal wapProvisioningError(string message)

    // The Wi-Fi set-up: the access-point search and the hand-over to the loudspeakers.
    function findAPModeSpeaker(isAPMode) {}
    function setWAP(group) {}
    function writeWapSettings(ssid, pwd) { return true }
    function provisioningRefusal(ssid, pwd, security) { return "" }

    // 0 for a length of (nearly) nothing, else the length but at least a fingertip.
    function scaleMouseArea(dimension) {
        if (Math.abs(dimension) <= 0.001)
            return 0
        if (computed.side === 0) {
            computed.side = Qt.application.screens[0].pixelDensity * 13 / 1.414
            stub.minimumMouseSide = computed.side
        }
        return Math.max(dimension, computed.side)
    }
}
