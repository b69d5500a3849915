import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The mixer's feedback suppression: BYPASS, the MODE buttons, the SENSITIVITY fader with its
// readout, the graph frame with its FIXED and LIVE halves, the three CLEAR buttons and the
// chevron that leaves the page. The panel greys itself while the mixer model has the feature
// bypassed. The host gives the panel its size.
Item {
    id: root

    property bool isBypassed: mixerModel.rembaBypass
    property bool grayed: isBypassed
    property real btnWidth: defBtnWidth
    property real btnHeight: defBtnHeight
    property real btnSpacing: 0.15 * btnWidth
    // The grey of texts while the panel is greyed.
    readonly property color grayedText: QmlColors.gray120

    Item {
        id: mainRect
        objectName: "mainRect"
        width: 0.9 * root.width
        height: 0.65 * root.height
        anchors.top: root.top
        anchors.topMargin: 0.084 * root.height
        anchors.horizontalCenter: root.horizontalCenter

        // Switches the feature on the mixer model; the button shows the model's state.
        WhiteTextButton {
            id: bypassBtn
            objectName: "bypassBtn"
            anchors.top: mainRect.top
            anchors.right: mainRect.right
            anchors.rightMargin: 0.01 * mainRect.width
            text: qsTr("BYPASS")
            toggle: false
            buttonUp: !mixerModel.rembaBypass
            onBtnClicked: mixerModel.rembaBypass = !mixerModel.rembaBypass
        }

        Item {
            id: row2
            objectName: "row2"
            width: 0.4 * mainRect.width
            // Room for the caption over the buttons also on a short panel.
            height: Math.max(0.084 * root.height, modetxt.height + defBtnHeight)
            anchors.top: bypassBtn.bottom
            anchors.topMargin: 0.038 * mainRect.height
            anchors.left: mainRect.left
            anchors.leftMargin: 0.02 * mainRect.width

            Text {
                id: modetxt
                objectName: "modetxt"
                width: row2.width
                anchors.top: row2.top
                anchors.left: row2.left
                verticalAlignment: Text.AlignTop
                text: qsTr("MODE")
                font.pointSize: fs16
                color: root.grayed ? root.grayedText : "white"
            }

            Item {
                id: modebuttons
                width: row2.width
                height: defBtnHeight
                anchors.bottom: row2.bottom

                Row {
                    anchors.top: modebuttons.top
                    anchors.left: modebuttons.left
                    spacing: root.btnSpacing
                    WhiteTextButton { objectName: "fixedBtn"; text: qsTr("FIXED") }
                    WhiteTextButton { objectName: "liveBtn"; text: qsTr("LIVE") }
                    WhiteTextButton { objectName: "lockBtn"; text: qsTr("LOCK") }
                }
            }
        }

        Item {
            id: sensitivityColumn
            width: 0.1375 * mainRect.width
            anchors.right: mainRect.right
            anchors.top: bypassBtn.bottom
            anchors.topMargin: defBtnHeight
            anchors.bottom: theGraph.bottom

            Text {
                id: sensitivitytxt
                objectName: "sensitivitytxt"
                width: sensitivityColumn.width
                height: 0.05 * sensitivityColumn.height
                anchors.top: sensitivityColumn.top
                anchors.horizontalCenter: sensitivityColumn.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                text: qsTr("SENSITIVITY")
                font.pointSize: fs16
                color: root.grayed ? root.grayedText : "white"
            }

            Rectangle {
                id: sensReadout
                objectName: "sensReadout"
                width: 0.7 * sensitivityColumn.width
                height: readoutText.height + 4
                anchors.top: sensitivitytxt.bottom
                anchors.topMargin: 0.05 * sensitivityColumn.height
                anchors.horizontalCenter: sensitivityColumn.horizontalCenter
                radius: 2 * qResolution.visibleRatio
                color: root.grayed ? QmlColors.gray34 : QmlColors.gray77
                border.color: root.grayed ? QmlColors.halfWhite : QmlColors.white
                border.width: 2 * qResolution.visibleRatio

                Text {
                    id: readoutText
                    objectName: "readoutText"
                    anchors.centerIn: sensReadout
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pointSize: fs8
                    color: root.grayed ? QmlColors.darkBlue : "white"
                    text: toFixed(senstivity.displayVal, 1) + " dB"
                }
            }

            Fader {
                id: senstivity
                objectName: "senstivity"
                width: 0.5 * sensitivityColumn.width
                anchors.top: sensReadout.bottom
                anchors.topMargin: 5 * qResolution.visibleRatio
                anchors.bottom: sensitivityColumn.bottom
                anchors.horizontalCenter: sensitivityColumn.horizontalCenter
                handleWidth: faderHandleWidth
                handleHeight: faderHandleHeight
                minDisplayVal: -4
                maxDisplayVal: 4
                displayVal: -4
                isBypassed: root.grayed
                slotBackground: root.grayed ? Qt.darker(QmlColors.gray45) : QmlColors.gray45
            }
        }

        Item {
            id: theGraph
            objectName: "theGraph"
            width: 0.8 * mainRect.width
            height: 0.685 * mainRect.height
            anchors.top: row2.bottom
            anchors.topMargin: 0.5 * defBtnHeight
            anchors.left: mainRect.left

            Rectangle {
                id: outerGraphRect
                objectName: "outerGraphRect"
                width: theGraph.width
                height: theGraph.height
                anchors.right: theGraph.right
                radius: 10 * qResolution.visibleRatio
                color: "transparent"
                border.color: root.grayed ? QmlColors.halfWhite : QmlColors.white
                border.width: 2 * qResolution.visibleRatio

                // The place of the bar graph that will draw the suppression filters (the
                // graphic equaliser's bar graph over a model of the filters); empty until
                // the mixer model offers them.
                Loader {
                    id: barGraphLoader
                    objectName: "barGraphLoader"
                    anchors.fill: outerGraphRect
                    anchors.margins: 10 * qResolution.visibleRatio
                }

                Text {
                    width: 0.1 * outerGraphRect.width
                    anchors.left: outerGraphRect.left
                    anchors.leftMargin: 0.15 * outerGraphRect.width
                    anchors.top: outerGraphRect.top
                    anchors.topMargin: 0.08 * outerGraphRect.height
                    text: qsTr("FIXED")
                    font.pointSize: fs16
                    color: root.grayed ? root.grayedText : "white"
                }
                Text {
                    width: 0.1 * outerGraphRect.width
                    anchors.right: outerGraphRect.right
                    anchors.rightMargin: 0.15 * outerGraphRect.width
                    anchors.top: outerGraphRect.top
                    anchors.topMargin: 0.08 * outerGraphRect.height
                    text: qsTr("LIVE")
                    font.pointSize: fs16
                    color: root.grayed ? root.grayedText : "white"
                }
            }
        }

        Item {
            id: bottomButtons
            width: 0.74 * theGraph.width
            height: defBtnHeight
            anchors.top: theGraph.bottom
            anchors.topMargin: defBtnHeight
            anchors.horizontalCenter: theGraph.horizontalCenter

            WhiteTextButton {
                objectName: "clearFixedBtn"
                anchors.left: bottomButtons.left
                text: qsTr("CLEAR FIXED")
            }
            WhiteTextButton {
                objectName: "clearAllBtn"
                anchors.horizontalCenter: bottomButtons.horizontalCenter
                text: qsTr("CLEAR ALL")
            }
            WhiteTextButton {
                objectName: "clearLiveBtn"
                anchors.right: bottomButtons.right
                text: qsTr("CLEAR LIVE")
            }
        }
    }

    ChevronButton {
        id: collapseBtn
        objectName: "collapseBtn"
        isLeftSide: true
        anchors.left: root.left
        anchors.verticalCenter: root.verticalCenter
    }
}
