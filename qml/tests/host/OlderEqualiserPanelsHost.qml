import QtQuick 2.6
import QtQml 2.2
import ChannelInfo 1.0

// The names the older equaliser pages read from the screens that host them, on the real mixer
// model connected to the fake mixer (on 127.0.150.1): the older strips' sizes and fonts
// (OlderStripHost), the mixer model's one graphic equaliser (`geqModel`), the input channel
// of the channel equaliser page (`mixerChModel`, input 1) and the effects return of the
// return equaliser page (`mixerChannel`, the first return). A case may point the last two at
// other strips.
OlderStripHost {
    id: host

    linked: true
    mixerAddress: "127.0.150.1"

    readonly property var geqModel: mixerModel ? rig.geqModel : null
    property var mixerChModel: mixerModel ? mixerModel.channelAt(0) : null
    property var mixerChannel: effectsReturn(0, strips.count)

    // The n-th effects return (from 0) among the first count strips, or null.
    function effectsReturn(n, count) {
        for (var i = 0; i < count; ++i) {
            var strip = strips.objectAt(i)
            if (strip && strip.channel && strip.channel.channelType === ChannelInfo.FxRetunsChannel && n-- === 0)
                return strip.channel
        }
        return null
    }
    function stripCount() { return strips.count }

    // The mixer model's strips, each with its channel model.
    Instantiator {
        id: strips
        model: host.mixerModel
        delegate: QtObject {
            readonly property var channel: mixerChannel
        }
    }
}
