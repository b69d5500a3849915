import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// Asks what to do with a channel strip dropped on another occupied strip: group the two,
// pair them or let the dragged channel replace the other.
PopupBase {
    id: popup

    property int channel1: -1
    property int channel2: -1

    // While the tour around the first channel runs, grouping or pairing it hides the offer
    // to resume the tips.
    function hideResumeDuringChannelTour() {
        if ((onBoardingWizard.getCurrentSeriesID() === "SERIES_INSTRUMENT"
             || onBoardingWizard.getCurrentSeriesID() === "SERIES_CHANNEL")
                && (channel1 == 0 || channel2 == 0))
            onBoardingWizard.resumeVisible = false
    }

    width: 800 * scaleFactor
    height: 370 * scaleFactor
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // The choices are made the first time the popup opens (with the base's panel), then kept.
    contentItem: Loader {
        active: popup.made
        sourceComponent: Item {
            Row {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 15 * scaleFactor

                Repeater {
                    model: [
                        { name: "groupTile", image: "qrc:///Icons/Icon_Group.png", title: "Group Channel",
                          description: "Group both these channels and be controlled  independently" },
                        { name: "pairTile", image: "qrc:///Icons/Icon_Pair_popup.png", title: "Pair",
                          description: "Pair these channels and control both the channels at the same time" },
                        { name: "replaceTile", image: "qrc:///Icons/Icon_ReplaceChannel.png", title: "Replace Channel",
                          description: "Replaces the channel with the new instrument" }
                    ]

                    delegate: Rectangle {
                        objectName: modelData.name
                        height: 230 * scaleFactor
                        width: height
                        radius: 15
                        color: "transparent"
                        border.width: 1
                        border.color: "#434748"

                        Image {
                            height: 60 * scaleFactor
                            width: height
                            fillMode: Image.PreserveAspectFit
                            anchors.top: parent.top
                            anchors.topMargin: 40 * scaleFactor
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: modelData.image
                        }

                        Text {
                            width: parent.width
                            height: 30 * scaleFactor
                            anchors.top: parent.top
                            anchors.topMargin: 110 * scaleFactor
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "#4FDFBF"
                            font.pixelSize: 24 * fontFactor
                            text: modelData.title
                        }

                        Text {
                            width: 180 * scaleFactor
                            height: 50 * scaleFactor
                            anchors.top: parent.top
                            anchors.topMargin: 160 * scaleFactor
                            anchors.horizontalCenter: parent.horizontalCenter
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "#9B9B9B"
                            font.pixelSize: 14 * fontFactor
                            text: modelData.description
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (index === 0) {
                                    popup.hideResumeDuringChannelTour()
                                    mixerModel.group(popup.channel1, popup.channel2)
                                } else if (index === 1) {
                                    popup.hideResumeDuringChannelTour()
                                    mixerModel.pair(popup.channel1, popup.channel2)
                                } else {
                                    mixerModel.moveChannel(popup.channel1, popup.channel2)
                                }
                                popup.close()
                            }
                        }
                    }
                }
            }

            ImageButton {
                objectName: "dragDropCancel"
                width: 140 * scaleFactor
                height: 40 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                backgroundRect.radius: 8
                backgroundRect.color: "#095571"
                text: "Cancel"
                buttonText.font.pixelSize: 16 * fontFactor
                onClicked: popup.close()
            }
        }
    }
}
