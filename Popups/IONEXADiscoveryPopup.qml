import QtQuick 2.6

// Explains the mixer's I/O-device discovery before it starts.
CheckPrompt {
    titleString: "While discovery runs, the mixer switches phantom power on for all channels and adds the compatible devices plugged into it to the system, which may change input and output settings."
    cancelString: "Cancel"
}
