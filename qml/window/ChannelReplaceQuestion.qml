import QtQuick 2.7
import "qrc:///Popups"

// Asks before an instrument dropped on a channel in use takes that channel. Made the first time it
// opens, then kept.
ChannelReplacePopup {
    id: channelReplaceQuestion
    instrumentType: channelReplacePopup.instrumentType
    instrument: channelReplacePopup.instrument
    channelIndex: channelReplacePopup.channelIndex
    x: parent.width * 0.5 - width * 0.5
    y: parent.height * 0.5 - height * 0.5
}
