/*
 * Turns the current selection into the path prefixes a preset's values go to, one rule after
 * another until the first that applies.
 */
#include "Model/mixer/presets/PresetTargets.h"

namespace Nestra {

namespace {

// Nothing for a channel number that names no channel.
QByteArrayList input(int number)
{
    return number >= 0 ? QByteArrayList{"i." + QByteArray::number(number)} : QByteArrayList{};
}

} // namespace

QByteArrayList PresetTargets::paths(int channel, int lineIn, LineIn lineInForm, int fxIndex) const
{
    QByteArrayList result;
    // A selected sub-group settles the choice even when its channel list is empty; the result is
    // then empty too.
    if (selectedSubGroup > 0) {
        for (const int number : selectedSubGroupChannels) {
            result += input(number);
        }
    } else if (lineIn > 0) {
        if (lineInForm == LineIn::InputNumber) {
            result += input(lineIn);
        } else {
            result << "l.0"
                   << "l.1";
        }
    } else if (selectedPlayer > 0) {
        result += input(selectedPlayer);
    } else if (selectedChannelStereoIndex == 0) {
        result += input(channel) + input(channel + 1);
    } else if (selectedChannelStereoIndex == 1) {
        // The given channel comes first, then its partner: channel 5 gives "i.5", "i.4" here,
        // channel 4 above "i.4", "i.5".
        result += input(channel) + input(channel - 1);
    } else if (fxIndex >= 0 && fxIndex <= 3) {
        result.append("f." + QByteArray::number(fxIndex));
    } else {
        result += input(channel);
    }
    return result;
}

} // namespace Nestra
