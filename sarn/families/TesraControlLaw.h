#pragma once

#include "sarn/laws/ControlLaw.h"

namespace Sarn {

// The plain control law of the amplifier family: raw values are unsigned bytes in a chosen range
// with a chosen unit, without out values. Everything else is the 8-bit law's: units = raw value,
// one step is one raw count, and an enumerated law shows the text whose index is the units value.
class TesraControlLaw : public ControlLaw<unsigned char>
{
public:
    TesraControlLaw(const UnitsFormatter& formatter, unsigned char min, unsigned char max)
        : ControlLaw<unsigned char>(formatter, min, max)
    {}
};

} // namespace Sarn
