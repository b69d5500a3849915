#pragma once

#include "sarn/families/TesraGainControlLaw.h"

namespace Sarn {

// The amplifier family's gain scale shown in dB relative to full scale ("dBFS"); converts exactly
// as TesraGainControlLaw.
class TesraGainReductionControlLaw : public TesraGainControlLaw
{
public:
    TesraGainReductionControlLaw();
};

} // namespace Sarn
