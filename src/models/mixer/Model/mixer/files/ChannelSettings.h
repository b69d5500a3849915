#pragma once

#include <QJsonObject>

namespace Nestra {

class MixerChModel;

// The nineteen settings a channel keeps for its I/O device and in a saved system: preamp,
// phantom power, fader, mute, solo, pan, the channel preset's name, kind and index, the
// input and user names, and the four effects sends with their mutes.
class ChannelSettings
{
public:
    static QJsonObject read(const MixerChModel& strip);
    // Applies them in that order; a missing one applies 0, false or the empty text. The
    // values are sent to the mixer and not recorded again.
    static void apply(MixerChModel& strip, const QJsonObject& data);
};

} // namespace Nestra
