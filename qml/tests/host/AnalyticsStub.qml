import QtQuick 2.6

// The usage statistics: events and screen views are recorded as "category/action" and
// "screen:name".
ServicesStub {
    property bool isAnalyticsAllowed: true

    function setIsAnalyticsAllowed(allowed) {
        isAnalyticsAllowed = allowed
        record("setIsAnalyticsAllowed(" + allowed + ")")
    }
    function sendEvent(category, action) { record(category + "/" + action) }
    function sendScreenView(name) { record("screen:" + name) }
}
