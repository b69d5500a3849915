import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The header of a mixer strip: what each view shows, which buttons can be clicked, and the
// name field's rules.
TestHost {
    id: host

    Component {
        id: headerComponent
        ChannelStripInfo {
            x: 20
            y: 20
            width: implicitWidth
            height: implicitHeight
        }
    }

    TestCase {
        name: "ChannelStripInfo"
        when: windowShown

        function shown(header, name) {
            var item = findChild(header, name)
            // Shown: visible itself and inside its ancestors up to the header.
            for (var i = item; i && i !== header; i = i.parent) {
                if (!i.visible)
                    return false
            }
            return true
        }

        function test_eachViewShowsItsBlockAndButtons_data() {
            return [
                { tag: "empty", view: ChannelInfo.EmptyView, opacity: 0, expanded: false, column: false, edit: false, row: false },
                { tag: "normal", view: ChannelInfo.NormalView, opacity: 1, expanded: false, column: true, edit: true, row: false },
                { tag: "dynamics", view: ChannelInfo.DynamicView, opacity: 1, expanded: false, column: true, edit: false, row: false },
                { tag: "expanded", view: ChannelInfo.ExpandedView, opacity: 1, expanded: true, column: false, edit: false, row: true },
                { tag: "hidden", view: ChannelInfo.HiddenView, opacity: 1, expanded: false, column: false, edit: false, row: false },
            ]
        }

        function test_eachViewShowsItsBlockAndButtons(data) {
            var header = createTemporaryObject(headerComponent, host, { channelView: data.view })
            tryCompare(header, "opacity", data.opacity, 3000)
            compare(shown(header, "expandedBlock"), data.expanded)
            compare(shown(header, "infoCol"), data.column)
            compare(header.editButton.visible, data.edit)
            compare(header.editButton.enabled, data.edit)
            compare(findChild(header, "btnRow").visible, data.row)
            compare(header.closeButton.enabled, data.row)
            compare(header.okButton.enabled, data.row)
            // The group-select box is the embedding strip's to show; it is enabled while shown.
            verify(header.groupSelectButton.visible)
            verify(header.groupSelectButton.enabled)
            header.groupSelectButton.visible = false
            verify(!header.groupSelectButton.enabled)
        }

        function test_buttonsOutsideTheirViewCannotBeClicked() {
            var header = createTemporaryObject(headerComponent, host, { channelView: ChannelInfo.DynamicView })
            var clicks = []
            header.editButton.clicked.connect(function() { clicks.push("edit") })
            header.closeButton.clicked.connect(function() { clicks.push("close") })
            header.okButton.clicked.connect(function() { clicks.push("ok") })
            mouseClick(header, header.width - 22 * scaleFactor, 31 * scaleFactor)
            mouseClick(header, header.width - 33 * scaleFactor, 32 * scaleFactor)
            compare(clicks, [])
            header.channelView = ChannelInfo.NormalView
            mouseClick(header.editButton)
            compare(clicks, ["edit"])
        }

        function test_theHeaderFadesOverASecond() {
            var header = createTemporaryObject(headerComponent, host, { channelView: ChannelInfo.NormalView })
            header.channelView = ChannelInfo.EmptyView
            wait(300)
            verify(header.opacity > 0 && header.opacity < 1, "opacity " + header.opacity)
            tryCompare(header, "opacity", 0, 2000)
        }

        function test_theInformationPanelDefaultsAndBoundTexts() {
            var header = createTemporaryObject(headerComponent, host, { channelView: ChannelInfo.NormalView })
            compare(findChild(header, "channelInputName").text, "Mic 1")
            compare(findChild(header, "channelPresetName").text, "Rock Bass")
            verify(Qt.colorEqual(header.colorCoding, "#FFFFFF"))
            header.channelNameText = "Lead"
            header.channelInputNameText = "XLR line"
            header.colorCoding = "#ff0000"
            compare(findChild(header, "channelNameLine").text, "Lead")
            compare(findChild(header, "channelInputName").text, "XLR line")
            var bar = findChild(header, "colorBar")
            verify(Qt.colorEqual(bar.color, "#ff0000"))
            fuzzyCompare(bar.width, 129 * scaleFactor / 1.7, 1e-6)
            compare(bar.radius, bar.height)
        }

        function test_theExpandedBlockShowsOnePictureForm_data() {
            return [
                { tag: "no instrument name", name: "", large: true, framed: false },
                { tag: "instrument name", name: "Kick", large: false, framed: true },
            ]
        }

        function test_theExpandedBlockShowsOnePictureForm(data) {
            var header = createTemporaryObject(headerComponent, host, { channelView: ChannelInfo.ExpandedView })
            header.channelInstrumentText = data.name
            compare(findChild(header, "largeInstrumentImage").visible, data.large)
            compare(findChild(header, "infoRow").visible, data.framed)
        }

        function test_theNameFieldRefusesWhatThePatternDoesNotAllow_data() {
            return [
                { tag: "hyphen", key: Qt.Key_Minus, text: "-" },
                { tag: "underscore", key: Qt.Key_Underscore, text: "_" },
                { tag: "accented letter", key: Qt.Key_Eacute, text: "\u00e9" },
                { tag: "21st character", key: Qt.Key_A, text: "a", full: true },
            ]
        }

        function test_theNameFieldRefusesWhatThePatternDoesNotAllow(data) {
            var header = createTemporaryObject(headerComponent, host, { channelView: ChannelInfo.ExpandedView })
            var start = data.full ? "Twenty characters ab" : "Bob's kit 2"
            header.channelNameText = start
            var reports = []
            header.channelNameTextChanged.connect(function() { reports.push(header.channelNameText) })
            var field = header.channelNameEdit
            field.forceActiveFocus()
            field.cursorPosition = field.text.length
            keyPress(data.key, Qt.NoModifier)
            keyRelease(data.key, Qt.NoModifier)
            compare(header.channelNameText, start)
            compare(reports, [])
            // An allowed key is taken (unless the field is full).
            keyClick(Qt.Key_Space)
            compare(header.channelNameText, data.full ? start : start + " ")
        }

        function test_aClearedNameShowsThePlaceholderAndReportsIt() {
            var header = createTemporaryObject(headerComponent, host, { channelView: ChannelInfo.ExpandedView })
            header.channelNameText = "Vox"
            var placeholder = findChild(header, "namePlaceholder")
            verify(!placeholder.visible)
            var field = header.channelNameEdit
            field.forceActiveFocus()
            field.cursorPosition = 3
            for (var i = 0; i < 3; ++i)
                keyClick(Qt.Key_Backspace)
            compare(header.channelNameText, "")
            verify(placeholder.visible)
            compare(placeholder.text, "NAME")
        }
    }
}
