import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// A modal explanation with a "Don't show this message again" box and OK (and Cancel while
// `cancelString` is set); only its buttons close it, through their owner.
ActionPromptPopup {
    id: prompt

    property alias chkBtn: checkBox

    signal okBtnClicked()
    signal cancelBtnClicked()

    actionString: "OK"
    onActionBtnClicked: okBtnClicked()
    onCancelBTnClicked: cancelBtnClicked()

    contentItem: Item {
        CustomCheckBox {
            id: checkBox
            objectName: "chkBtn"
            width: 400 * scaleFactor
            height: 40 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 50 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40 * scaleFactor
            txt: "Don't show this message again"
        }
    }
}
