import QtQuick 2.6

// Makes its item from `itemSource`, with `itemProperties` as its first values, the first time
// `shown` is true, and then keeps it: named by its address, the item's type is read only then,
// and an item once made keeps its state while it is not shown.
Loader {
    property bool shown: false
    property string itemSource
    property var itemProperties: ({})

    function make() {
        if (shown && !item)
            setSource(itemSource, itemProperties)
    }

    onShownChanged: make()
    Component.onCompleted: make()
}
