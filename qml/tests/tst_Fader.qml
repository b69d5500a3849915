import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// The fader: the handle and the display value follow the external value only; a drag proposes
// an internal value by the inverse mapping; a track or a span of no length gives no value.
TestHost {
    id: host

    property int sliderWidth: 5

    Component {
        id: verticalFader
        Fader {
            x: 100
            y: 100
            width: 40
            height: 300
            handleWidth: 20
            handleHeight: 20
            minDisplayVal: -4
            maxDisplayVal: 4
        }
    }

    Component {
        id: horizontalFader
        Fader {
            x: 100
            y: 100
            width: 420
            height: 40
            orientation: 1
            handleWidth: 20
            handleHeight: 20
            minDisplayVal: 0
            maxDisplayVal: 1
        }
    }

    TestCase {
        name: "FaderDisplay"
        when: windowShown

        function test_verticalLinear_data() {
            return [
                { tag: "bottom", value: 0, y: 280, display: -4 },
                { tag: "middle", value: 0.5, y: 140, display: 0 },
                { tag: "top", value: 1, y: 0, display: 4 },
            ]
        }

        function test_verticalLinear(data) {
            var fader = createTemporaryObject(verticalFader, host, { normExternalVal: data.value })
            compare(fader.handleItem.y, data.y)
            compare(fader.displayVal, data.display)
            // The same again through a change of the external value after creation.
            var other = createTemporaryObject(verticalFader, host, { normExternalVal: 0.25 })
            other.normExternalVal = data.value
            compare(other.handleItem.y, data.y)
            compare(other.displayVal, data.display)
        }
    }
}
