import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

TestHost {
    id: host

    Component {
        id: windowComponent
        PresetSaveWindow {
            property var saved: []
            x: 200
            y: 150
            width: 500 * scaleFactor
            height: 300 * scaleFactor
            dialogTitle: "Save channel preset"
            // As the strips do: store under the typed name, then close.
            savePresetButton.onClicked: {
                saved.push(presetTextField.text)
                close()
            }
        }
    }

    TestCase {
        name: "PresetSaveWindow"
        when: windowShown

        function openWindow() {
            var window = createTemporaryObject(windowComponent, host)
            verify(!window.visible, "hidden until its screen opens it")
            window.open()
            tryCompare(window, "opened", true)
            tryCompare(window.presetTextField, "activeFocus", true)
            return window
        }

        function part(window, name) {
            var item = findChild(window.contentItem, name)
            verify(item, name)
            return item
        }

        function type(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function clickItem(item) {
            var p = item.mapToItem(host, item.width / 2, item.height / 2)
            mouseClick(host, p.x, p.y)
        }

        function test_typedName_data() {
            return [
                { tag: "blank", typed: "   ", text: "   ", enabled: false },
                { tag: "spaces around", typed: " ab ", text: " ab ", enabled: true },
                { tag: "letters and figures", typed: "Kick 2", text: "Kick 2", enabled: true },
                { tag: "a dot", typed: "a.b", text: "ab", enabled: true },
                { tag: "an apostrophe", typed: "Joe's", text: "Joes", enabled: true },
                { tag: "a 21st character", typed: "abcdefghij0123456789X", text: "abcdefghij0123456789", enabled: true },
                { tag: "only refused characters", typed: "./-'", text: "", enabled: false },
            ]
        }

        function test_typedName(data) {
            var window = openWindow()
            var save = window.savePresetButton
            compare(save.enabled, false, "an empty field cannot be saved")
            compare(save.opacity, 0.3)
            type(data.typed)
            compare(window.presetTextField.text, data.text)
            compare(save.enabled, data.enabled)
            compare(save.opacity, data.enabled ? 1 : 0.3)
            clickItem(save)
            compare(window.saved, data.enabled ? [data.text] : [], "the name goes out as typed, untrimmed")
            compare(window.visible, !data.enabled)
            window.close()
        }

        function test_onlyItsOwnButtonsCloseIt() {
            var window = openWindow()
            type("Vox")
            mouseClick(host, 5, 5)
            keyClick(Qt.Key_Escape)
            verify(window.visible, "neither a press outside nor Escape closes it")
            compare(window.presetTextField.text, "Vox")

            clickItem(part(window, "cancelBtn"))
            tryCompare(window, "visible", false)
            compare(window.saved, [], "Cancel saves nothing")
        }

        function test_reopensEmpty_data() {
            return [
                { tag: "after Cancel", button: "cancelBtn", saved: [] },
                { tag: "after a save", button: "saveBtn", saved: ["Vox"] },
            ]
        }

        function test_reopensEmpty(data) {
            var window = openWindow()
            type("Vox")
            clickItem(part(window, data.button))
            tryCompare(window, "visible", false)
            compare(window.saved, data.saved)
            window.open()
            tryCompare(window, "opened", true)
            compare(window.presetTextField.text, "")
            compare(window.presetTextField.placeholderText, "Enter preset name")
            compare(window.savePresetButton.enabled, false)
            window.close()
        }

        // It waits for the user's answer: among the window's waiting prompts while open, and out
        // of them once answered, or once the screen that made it goes with it open.
        function test_waitsForAnAnswer_data() {
            return [
                { tag: "answered", goes: false },
                { tag: "gone with its screen", goes: true },
            ]
        }

        function test_waitsForAnAnswer(data) {
            var window = openWindow()
            compare(host.answersAwaited.any, true)
            if (data.goes)
                window.destroy()
            else
                clickItem(part(window, "cancelBtn"))
            tryCompare(host.answersAwaited, "any", false)
        }

        function test_layoutAndLook() {
            var window = openWindow()
            var root = window.contentItem
            compare(window.modal, true)
            compare(root.color, "#071b27")
            fuzzyCompare(root.radius, 10 * scaleFactor, 1e-6)
            var title = part(window, "title")
            compare(title.text, "Save channel preset")
            fuzzyCompare(title.font.pixelSize, Math.round(20 * fontFactor), 1)

            var field = window.presetTextField
            var area = part(window, "textRect")
            var buttons = part(window, "buttonsRect")
            fuzzyCompare(field.width, area.width / 2, 1e-6)
            fuzzyCompare(field.height, 50 * scaleFactor, 1e-6)
            fuzzyCompare(field.x + field.width / 2, area.width / 2, 1)
            compare(field.background.color, "#353637")
            fuzzyCompare(buttons.height, 70 * scaleFactor, 1e-6)
            fuzzyCompare(buttons.width, 210 * scaleFactor, 1e-6)
            fuzzyCompare(buttons.y + buttons.height, root.height, 1e-6)
            fuzzyCompare(buttons.x + buttons.width / 2, root.width / 2, 1)

            var cancel = part(window, "cancelBtn")
            fuzzyCompare(cancel.width, 100 * scaleFactor, 1e-6)
            fuzzyCompare(cancel.height, 60 * scaleFactor, 1e-6)
            fuzzyCompare(cancel.x + cancel.width, buttons.width, 1e-6)
            compare(cancel.backgroundRect.color, "#071c28")
            compare(cancel.buttonText.color, "#ffffff")
            compare(cancel.backgroundRect.border.color, "#465664")
            var p = cancel.mapToItem(host, cancel.width / 2, cancel.height / 2)
            mousePress(host, p.x, p.y)
            compare(cancel.backgroundRect.color, "#082037", "held")
            compare(cancel.buttonText.color, "#834e53")
            mouseRelease(host, p.x, p.y)
            tryCompare(window, "visible", false)
        }
    }
}
