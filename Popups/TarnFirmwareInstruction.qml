import QtQuick 2.6
import "qrc:///Components"

// The loudspeaker firmware instruction of the first run; OK closes its overlay.
PagePanel {
    title: "Loudspeaker Firmware"
    message: "Make sure every loudspeaker runs the latest firmware before you set up a system."
    actionString: "OK"
    onActionClicked: tarnFirmwareInstructionOverlay.close()
}
