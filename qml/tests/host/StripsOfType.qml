import QtQuick 2.6

// The mixer model's rows of one channel type, each shown by the strip at `source`, created
// as the strip lists create theirs: in the row's context, where `mixerChannel` is the
// row's model. strip(n) is the n-th strip made, model(n) its model; rebuild() makes them
// again, as the list does when it rebuilds its rows.
Row {
    id: strips

    property int channelType: -1
    property url source

    function strip(n) { return shown()[n].item }
    function model(n) { return shown()[n].channel }
    function count() { return shown().length }
    function rebuild() {
        var kept = source
        source = ""
        source = kept
    }
    function shown() {
        var loaders = []
        for (var i = 0; i < rows.count; ++i) {
            var loader = rows.itemAt(i)
            if (loader && loader.item)
                loaders.push(loader)
        }
        return loaders
    }

    height: 600 * scaleFactor

    Repeater {
        id: rows
        model: mixerModel
        delegate: Loader {
            readonly property var channel: mixerChannel
            height: strips.height
            source: mixerChannel.channelType === strips.channelType ? strips.source : ""
        }
    }
}
