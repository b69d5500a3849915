#pragma once

#include <QString>

namespace Nestra {

// Shows on a mixer output (a main output or an aux master) the loudspeaker that the output's
// networked I/O device feeds, or nothing: the switch first, then name, image and UID, each
// emptied when no loudspeaker is connected. Output has the four setters of those properties.
template <typename Output>
void showSpeakerOn(Output& output, bool connected, const QString& name, const QString& image,
                   const QString& uid)
{
    output.setSpeakerConnected(connected);
    output.setConnectedSpeakerName(connected ? name : QString());
    output.setConnectedSpeakerImage(connected ? image : QString());
    output.setConnectedSpeakerUID(connected ? uid : QString());
}

} // namespace Nestra
