import QtQuick 2.6

Text {
    width: 150
    height: 20
    color: "White"
}
