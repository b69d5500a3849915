import QtQuick 2.6

// A service whose invokable calls the main window's tests look at: each call is recorded in
// `calls` as "name(arguments)".
QtObject {
    property var calls: []

    function record(text) {
        var list = calls.slice()
        list.push(text)
        calls = list
    }
}
