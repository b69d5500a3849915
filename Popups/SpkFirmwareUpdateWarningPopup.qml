import QtQuick 2.6

// The warning, before I/O-device discovery, that the loudspeakers need a minimum firmware.
CheckPrompt {
    titleString: "Discovery needs the loudspeakers to run the latest firmware. Update them from the Firmware Update page first."
}
