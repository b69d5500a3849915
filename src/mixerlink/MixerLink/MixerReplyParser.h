#pragma once

#include "MixerLink/IMixerReplySink.h"

#include <QByteArray>

namespace Nestra {

// Reads one line of the mixer text protocol (without its line end) and reports what it
// means to a sink, with whose line it is. Pure: no state, no I/O, no models; malformed lines
// report nothing.
//
// Fields are separated by "^". Value lines carry a "."-separated path in field 1 and the
// value text in field 2; their command word is not examined. Reals read as 0 when they
// are not numbers, integers and switches as 0 when they are not whole numbers ("1.0"
// included); texts end at their first NUL byte.
class MixerReplyParser
{
public:
    static void parse(const QByteArray& line, IMixerReplySink& sink,
                      MixerLineOrigin origin = MixerLineOrigin::Report);

    // The firmware the mixer reports ("1.0.6904-rivoc") needs the update warning.
    static bool firmwareNeedsWarning(const QString& value, QString* version);
};

} // namespace Nestra
