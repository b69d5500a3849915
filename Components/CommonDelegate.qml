import QtQuick 2.6

// The delegate of the rows of mixer strips, as far as the content area needs it: one strip
// slot per row of the list.
Item {
    width: 120 * scaleFactor
    height: ListView.view ? ListView.view.height : 0
}
