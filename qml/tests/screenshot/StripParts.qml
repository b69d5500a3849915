import QtQuick 2.8
import QtQuick.Window 2.2
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "../host"

// The pieces every mixer strip is built of, in each view: the frame (empty slot, normal,
// expanded, a drag over an empty slot), the header and the control column, and the channel
// tags with their meter rows. Rendered with OpenGL and saved as strip-parts.png in the
// folder OMBREL_SCREENSHOT_DIR names, for a reviewer to look at.
TestHost {
    id: host

    width: 1366
    height: 900
    scaleFactor: 1
    fontFactor: 1

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    Row {
        x: 20
        y: 30
        spacing: 20

        Repeater {
            model: [
                { view: ChannelInfo.EmptyView, label: "CH 3", caption: "empty" },
                { view: ChannelInfo.EmptyView, label: "CH 4", caption: "empty, drag over", drag: true },
                { view: ChannelInfo.NormalView, label: "", caption: "normal" },
                { view: ChannelInfo.DynamicView, label: "", caption: "dynamics (cut)", narrow: true },
                { view: ChannelInfo.ExpandedView, label: "", caption: "expanded" },
            ]

            Column {
                spacing: 8

                Text {
                    text: modelData.caption
                    color: "#657280"
                }

              Item {
                width: modelData.narrow ? 300 : frame.width
                height: frame.height
                clip: true

                ChannelStripBase {
                    id: frame
                    channelView: modelData.view
                    channelNumberText: modelData.label
                    objectName: modelData.drag === true ? "dragTarget" : ""

                    ChannelStripInfo {
                        id: header
                        width: 136
                        height: 186
                        channelView: modelData.view
                        channelInfoImgSrc: "qrc:///Icons/Icon_Mixer-Active.png"
                        channelInstrumentText: "Kick"
                        channelNameText: "Bass drum"
                        colorCoding: "#50E3C2"
                        groupSelectButton.visible: false
                    }
                    ChannelStripControls {
                        anchors.top: header.bottom
                        anchors.bottom: parent.bottom
                        width: 137
                        visible: modelData.view !== ChannelInfo.EmptyView
                        channelView: modelData.view
                        channelNumber.text: "CH 1"
                        prePostHolder.visible: false
                        phantomIcon.source: "qrc:///Icons/PhantomOn.png"
                        vuMeterL.level: 0.6
                        vuMeterR.level: 0.45
                        fader.value: 0.7
                        mute.checked: modelData.view === ChannelInfo.ExpandedView
                        solo.checked: modelData.view === ChannelInfo.DynamicView
                    }
                }
              }
            }
        }

        Column {
            spacing: 20

            Text { text: "tags and meter rows"; color: "#657280" }
            ChannelLabel { text: "CH 12" }
            ChannelLabel { text: "LINE IN L-R"; minimumWidth: 95 }
            Column {
                width: 240
                spacing: 10
                Repeater {
                    model: [0.2, 0.55, 0.9]
                    MicroChannelMeter {
                        text: "CH " + (index + 1)
                        meter.level: modelData
                    }
                }
            }
            Text { text: "header, expanded, no instrument"; color: "#657280" }
            Rectangle {
                width: 277
                height: 186
                color: Qt.rgba(0, 0, 0, 0.4)
                ChannelStripInfo {
                    width: 277
                    height: 186
                    channelView: ChannelInfo.ExpandedView
                    channelInfoImgSrc: "qrc:///Icons/Icon_Mixer-Active.png"
                }
            }
        }
    }

    TestCase {
        name: "StripParts"
        when: windowShown

        function test_renderTheStripParts() {
            compare(GraphicsInfo.api, GraphicsInfo.OpenGL, "rendered with OpenGL")
            verify(screenshotDirectory !== "", "OMBREL_SCREENSHOT_DIR names the output folder")
            // Entering a view clears the highlight: raise it once the slot stands.
            findChild(host, "dragTarget").dragDropHighlight = true
            // The headers fade in over a second.
            wait(1200)
            waitForRendering(host, 2000)
            var image = grabImage(host)
            var path = screenshotDirectory + "/strip-parts.png"
            image.save(path)
            console.log("screenshot: " + path)
        }
    }
}
