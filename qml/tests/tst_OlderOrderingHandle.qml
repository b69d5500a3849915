import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The ordering handle of the older input strip in a channel list of five strips: while it is
// dragged it shows the gap or strip under the finger, and on release it asks the mixer model
// to move the channel into that gap or drop it onto that strip. The mixer model's two calls
// are recorded here; what they do to the system's files is the model's own business.
TestHost {
    id: host

    mixerModel: QtObject {
        property var calls: []
        function moveChannel(from, to) { calls = calls.concat(["move " + from + " " + to]) }
        function dropChannel(from, to) { calls = calls.concat(["drop " + from + " " + to]) }
    }
    property alias scrollView: channelList

    ListView {
        id: channelList

        property int hoverSlotIndex: -1
        property int hoverChannelIndex: -1

        x: 20
        y: 20
        width: 500
        height: 300
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        model: 5
        delegate: Rectangle {
            objectName: "qmlMixerChannelRectangle"
            width: 100
            height: channelList.height
            color: "transparent"
            property alias handle: handle
            Item {
                width: 30
                height: 30
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                ChOrderingButton { id: handle; btnSize: 30 }
            }
        }
    }

    TestCase {
        name: "OlderOrderingHandle"
        when: windowShown

        function init() {
            mixerModel.calls = []
            channelList.hoverSlotIndex = -1
            channelList.hoverChannelIndex = -1
        }

        // Drags the handle of strip `from` to the list's x positions in turn, checking the
        // hover indexes at each, and releases it at the last one.
        function dragTo(from, stops) {
            var handle = channelList.itemAtIndex(from).handle
            mousePress(handle, handle.width / 2, handle.height / 2)
            for (var i = 0; i < stops.length; ++i) {
                var p = channelList.mapToItem(handle, stops[i].x, 150)
                mouseMove(handle, p.x, p.y)
                compare(channelList.hoverSlotIndex, stops[i].slot, "slot at " + stops[i].x)
                compare(channelList.hoverChannelIndex, stops[i].channel, "channel at " + stops[i].x)
            }
            var last = channelList.mapToItem(handle, stops[stops.length - 1].x, 150)
            mouseRelease(handle, last.x, last.y)
            compare(channelList.hoverSlotIndex, -1)
            compare(channelList.hoverChannelIndex, -1)
        }

        function test_releaseActsOnTheTargetShown_data() {
            return [
                { tag: "gap two to the left", stops: [{ x: 100, slot: 1, channel: -1 }], calls: ["move 2 1"] },
                { tag: "first gap", stops: [{ x: 10, slot: 0, channel: -1 }], calls: ["move 2 0"] },
                { tag: "gap two to the right", stops: [{ x: 400, slot: 4, channel: -1 }], calls: ["move 2 4"] },
                { tag: "onto a strip", stops: [{ x: 150, slot: -1, channel: 1 }], calls: ["drop 2 1"] },
                { tag: "its own strip", stops: [{ x: 250, slot: -1, channel: -1 }], calls: [] },
                { tag: "the gaps beside it", stops: [{ x: 200, slot: -1, channel: -1 }, { x: 300, slot: -1, channel: -1 }], calls: [] },
                { tag: "from a gap onto a strip", stops: [{ x: 400, slot: 4, channel: -1 }, { x: 350, slot: -1, channel: 3 }],
                  calls: ["drop 2 3"] }
            ]
        }

        function test_releaseActsOnTheTargetShown(data) {
            dragTo(2, data.stops)
            compare(mixerModel.calls, data.calls)
        }
    }
}
