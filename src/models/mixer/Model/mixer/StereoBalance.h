#pragma once

#include <QByteArray>
#include <QList>

namespace Nestra {

// The balance of a two-sided strip (the line input "l.0"/"l.1", the player "p.0"/"p.1"),
// one position x from 0 (left) through 0.5 (centre) to 1 (right), as the pans of its two
// sides. At the centre side 0 sits hard left and side 1 hard right; turning right moves
// side 0 across while side 1 stays right, turning left moves side 1 across while side 0
// stays left.
class StereoBalance
{
public:
    // Both sides at their own edge: side 0 hard left, side 1 hard right, so a stereo source
    // plays as it was made. Where a reset brings the strip.
    static constexpr double Centre = 0.5;

    // The mixer's commands for x, side 0 before side 1, "SETD^<prefix>.<side>.pan^<value>":
    // for x >= 0.5 side 0 gets (x - 0.5) x 2 and side 1 gets 1, for x <= 0.5 side 0 gets 0
    // and side 1 gets x x 2; at exactly 0.5 both pairs go out.
    static QList<QByteArray> panCommands(const QByteArray& prefix, double x);
};

} // namespace Nestra
