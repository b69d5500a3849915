#pragma once

#include "sarn/families/TesraControlLaw.h"

namespace Sarn {

// The amplifier family's gain scale in dB: raw 0 to 240 at half a decibel per count, raw 200 at
// 0 dB (units = raw * 0.5 - 100). Positions, texts and steps are the 8-bit law's over this scale,
// so one step is one decibel (two counts).
//
// fromUnits: units of -100 and below (and a NaN) give 0, units above 27.5 give 255; between,
// (units + 100) * 2 rounded half away from zero. The result saturates at the limits of the byte,
// not of the law's range (+20.25 to +27.5 dB give 241 to 255): keeping a value inside 0 to 240 is
// the state variable's range check.
class TesraGainControlLaw : public TesraControlLaw
{
public:
    TesraGainControlLaw();

    using TesraControlLaw::toUnits;
    double toUnits(const unsigned char& value) const override;
    unsigned char fromUnits(double units) const override;

protected:
    // The same scale shown with another unit (the gain-reduction law).
    explicit TesraGainControlLaw(const UnitsFormatter& formatter);
};

} // namespace Sarn
