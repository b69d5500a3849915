import QtQuick 2.6

// The instrument palette at the left of the channel strips, as far as the content area
// needs it: it sizes its own width.
Item {
    implicitWidth: 170 * scaleFactor
}
