import QtQuick 2.6

// The application updater as the main window drives it.
ServicesStub {
    property int updateState: 0
    property bool isIdle: true
    property real progress: 0
    property string latestVersion: ""
    property bool validationMode: false

    signal showCachedInfo()

    function checkForUpdate(brand, family, product, productId) {
        record("checkForUpdate(" + [brand, family, product, productId].join(",") + ")")
    }
    function downLoadUpdate() { record("downLoadUpdate()") }
    function installUpdate() { record("installUpdate()") }
    function reset() { record("reset()") }
}
