import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// A text button outside the loudspeaker panel: no fs12 around it.
TestHost {
    id: host

    Component {
        id: buttonComponent
        Item {
            property alias button: textButton
            property int clicks: 0
            property bool upAtClick
            x: 100
            y: 100
            width: 120
            height: 40
            TextButton {
                id: textButton
                buttonText: "YES"
                onBtnClicked: {
                    ++parent.clicks
                    parent.upAtClick = buttonUp
                }
            }
        }
    }

    Component {
        id: themeComponent
        ButtonThemes {}
    }

    Component {
        id: fingerComponent
        Item {
            property alias area: finger
            x: 400
            y: 400
            FingerMouseArea { id: finger }
        }
    }

    TestCase {
        name: "TextButton"
        when: windowShown

        function holder(properties) {
            return createTemporaryObject(buttonComponent, host, properties || {})
        }

        function face(button) { return findChild(button, "face") }
        function label(button) { return findChild(button, "idText") }

        function test_looks_data() {
            return [
                { tag: "up", buttonUp: true, enabled: true, set: "available" },
                { tag: "down", buttonUp: false, enabled: true, set: "active" },
                { tag: "unavailable up", buttonUp: true, enabled: false, set: "unavailable" },
                { tag: "unavailable down", buttonUp: false, enabled: false, set: "unavailable" },
            ]
        }

        function test_looks(data) {
            var b = holder().button
            b.buttonUp = data.buttonUp
            b.enabled = data.enabled
            var set = b[data.set]
            verify(Qt.colorEqual(face(b).color, set.backgroundColor))
            verify(Qt.colorEqual(face(b).border.color, set.borderColor))
            verify(Qt.colorEqual(label(b).color, set.textColor))
            // A look's colour follows a change of its set at once.
            set.textColor = "#123456"
            verify(Qt.colorEqual(label(b).color, "#123456"))
        }

        function test_defaultColoursComeFromThePalette() {
            var b = holder().button
            verify(Qt.colorEqual(b.available.borderColor, QmlColors.cyan))
            verify(Qt.colorEqual(b.active.backgroundColor, QmlColors.halfCyan))
            verify(Qt.colorEqual(b.unavailable.backgroundColor, QmlColors.gray45))
        }

        function test_clickTogglesThenReports() {
            var h = holder()
            mouseClick(h.button)
            compare(h.clicks, 1)
            compare(h.upAtClick, false, "the handler sees the new state")
            verify(Qt.colorEqual(face(h.button).color, h.button.active.backgroundColor))
            h.button.toggle = false
            mouseClick(h.button)
            compare(h.clicks, 2)
            verify(!h.button.buttonUp)
        }

        function test_clickEndsAnOwnersBinding() {
            var model = createTemporaryQmlObject("import QtQuick 2.6; QtObject { property bool up: true }", host)
            var h = holder()
            h.button.buttonUp = Qt.binding(function() { return model.up })
            mouseClick(h.button)
            verify(!h.button.buttonUp)
            model.up = false
            model.up = true
            verify(!h.button.buttonUp)
        }

        function test_unavailableButtonIgnoresClicks() {
            var h = holder()
            h.button.enabled = false
            mouseClick(h.button)
            compare(h.clicks, 0)
            verify(h.button.buttonUp)
        }

        function test_twoWordsForTheTwoLooks() {
            var b = holder().button
            b.available.text = "Show"
            b.active.text = "Hide"
            compare(label(b).text, "Show")
            mouseClick(b)
            compare(label(b).text, "Hide")
        }

        function test_fontSizeFallsBackWithoutFs12() {
            var b = holder().button
            compare(b.buttonFontSize, 0)
            compare(label(b).font.pointSize, 10 * qResolution.visibleRatio)
            b.buttonFontSize = 14
            compare(label(b).font.pointSize, 14)
        }

        function test_lowButtonDrawsItsFaceTaller() {
            var b = holder({ height: 10 }).button
            b.buttonFontSize = 14
            compare(face(b).height, 14 + 4 * qResolution.visibleRatio)
            compare(face(b).y, (10 - face(b).height) / 2)
        }

        function test_roundingStyle() {
            var b = holder().button
            compare(face(b).radius, 5)
            b.rndstate = QmlEnums.MoreRound
            compare(face(b).radius, 20)
        }

        function test_wideTextIsScaledToNinetyPercent() {
            var b = holder({ width: 60 }).button
            b.buttonText = "A CAPTION MUCH WIDER THAN ITS BUTTON"
            var text = label(b)
            verify(text.paintedWidth > 0.9 * text.width)
            fuzzyCompare(text.scale * text.paintedWidth, 0.9 * text.width, 1e-6)
            b.buttonText = "OK"
            compare(text.scale, 1)
        }

        function test_themes_data() {
            return [
                { tag: "blue", theme: "blue", bypassed: false, fill: QmlColors.darkBlue, text: QmlColors.lightBlue },
                { tag: "blue bypassed", theme: "blue", bypassed: true, fill: QmlColors.mostlyblackBlue, text: QmlColors.darkBlue },
                { tag: "white", theme: "white", bypassed: false, fill: QmlColors.gray77, text: QmlColors.white },
                { tag: "white bypassed", theme: "white", bypassed: true, fill: QmlColors.gray45, text: QmlColors.gray77 },
                { tag: "whiteOnBlue", theme: "whiteOnBlue", bypassed: false, fill: "#071c28", text: "#9B9B9B" },
                { tag: "unknown name", theme: "green", bypassed: true, fill: "#082037", text: "#9B9B9B" },
            ]
        }

        function test_themes(data) {
            var theme = createTemporaryObject(themeComponent, host, { colorTheme: data.theme, isBypassed: data.bypassed })
            verify(Qt.colorEqual(theme.fillColor, data.fill), theme.fillColor)
            verify(Qt.colorEqual(theme.textColor, data.text), theme.textColor)
        }

        function test_fingerMouseAreaSize_data() {
            return [
                { tag: "no width", width: 0, height: 10 },
                { tag: "narrow", width: 10, height: 10 },
                { tag: "wide", width: 300, height: 200 },
            ]
        }

        function test_fingerMouseAreaSize(data) {
            var holder = createTemporaryObject(fingerComponent, host, { width: data.width, height: data.height })
            var side = appState.scaleMouseArea(1)
            verify(side > 1)
            compare(holder.area.width, data.width === 0 ? 0 : Math.max(data.width, side))
            compare(holder.area.height, Math.max(data.height, side))
            fuzzyCompare(holder.area.x + holder.area.width / 2, data.width / 2, 1e-6)
        }
    }
}
