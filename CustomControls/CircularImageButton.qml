import QtQuick 2.6

ImageButton {
    id: rootbtn
}
