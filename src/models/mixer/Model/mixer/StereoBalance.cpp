/*
 * Turns one balance position into pan commands for both sides; 0.75 gives pans 0.5 and 1, 0.25
 * gives 0 and 0.5, and 0.5 gives four commands.
 */
#include "Model/mixer/StereoBalance.h"

#include "MixerLink/MixerLine.h"

namespace Nestra {

QList<QByteArray> StereoBalance::panCommands(const QByteArray& prefix, double x)
{
    QList<QByteArray> commands;
    if (x >= 0.5) {
        commands << MixerLine::setNumber(prefix + ".0.pan", (x - 0.5) * 2)
                 << MixerLine::setNumber(prefix + ".1.pan", 1);
    }
    if (x <= 0.5) {
        commands << MixerLine::setNumber(prefix + ".0.pan", 0)
                 << MixerLine::setNumber(prefix + ".1.pan", x * 2);
    }
    return commands;
}

} // namespace Nestra
