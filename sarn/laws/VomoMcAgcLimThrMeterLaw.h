#pragma once

#include "sarn/laws/VomoMcControlLaw.h"

namespace Sarn {

// A three-state threshold meter (under, knee, over) whose upper two states show alike: the law
// value is 1 for every raw value but 0, and the units value is the raw value, with 2 and above
// counting as 1.
template <typename T>
class VomoMcAgcLimThrMeterLaw : public VomoMcControlLaw<T>
{
public:
    using VomoMcControlLaw<T>::VomoMcControlLaw;
    using VomoMcControlLaw<T>::toUnits;

    double toUnits(const T& value) const override { return value >= 2 ? 1.0 : static_cast<double>(value); }
    T toMcUnits(const T& raw) const override { return raw != 0 ? 1 : 0; }
};

} // namespace Sarn
