#pragma once

#include <QByteArrayList>
#include <QVector>

namespace Nestra {

// Where a channel preset's values go: the selected channel alone, both channels of a
// stereo pair, a sub-group's channels, a player or line-input number, or an effects
// return. The first rule that applies wins, in the order of the members below.
struct PresetTargets
{
    // How a selected line input is addressed: as that input number ("i.<n>") or as both
    // sides of the stereo line input ("l.0", then "l.1").
    enum class LineIn
    {
        InputNumber,
        BothSides
    };

    int selectedChannel = -1; // kept for the screens; not a rule
    int selectedChannelStereoIndex = -1;
    int selectedLineIn = -1;
    int selectedPlayer = -1;
    int selectedSubGroup = -1;
    QVector<int> selectedSubGroupChannels;

    // The path prefixes ("i.3", "l.0", "f.2") that receive each value, in sending order.
    // lineIn and fxIndex are the preset's own selection (above 0, and 0 to 3, to apply).
    QByteArrayList paths(int channel, int lineIn, LineIn lineInForm, int fxIndex) const;
};

} // namespace Nestra
