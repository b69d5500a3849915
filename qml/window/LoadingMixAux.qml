import QtQuick 2.7
import QtQuick.Templates 2.15

// Blocks the window while the mixer's mixes load. Made the first time it opens, then kept.
Popup {
    id: loadingMixAux

    // The animation and its caption are made the first time the popup opens, then kept.
    property bool made: false

    x: 0
    y: 0
    width: parent.width
    height: parent.height
    padding: 0
    modal: true
    focus: true
    dim: false
    onAboutToShow: made = true
    background: Rectangle {
        color: "black"
        opacity: 0.5
    }
    contentItem: Loader {
        active: loadingMixAux.made
        sourceComponent: Item {
            AnimatedImage {
                objectName: "loadingMasterMixAuxAnimation"
                x: 0
                y: 0
                width: loadingMixAux.width
                height: loadingMixAux.height
                // Loaded only while shown, and decoded frame by frame: hidden, it would hold
                // every frame of the animation in memory and wake the window for each.
                source: loadingMixAux.visible ? "qrc:///Icons/DiscoveryAnimation.gif" : ""
                cache: false
                playing: loadingMixAux.visible
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                Text {
                    id: loadingMixAuxPopupText
                    anchors.fill: parent
                    // A top margin of 0.6 times the text's own height, which fills the rest:
                    // h = H - 0.6 h gives a margin of 0.375 H.
                    anchors.topMargin: parent.height * 0.375
                    text: "Loading..."
                    color: "white"
                    font.pixelSize: 30 * fontFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                }
            }
        }
    }
}
