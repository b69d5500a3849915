#pragma once

#include "sarn/laws/ControlLaw.h"

#include <memory>

namespace Sarn {

// The generic law of a value type: no units, no out values, no validator, the default display
// format, and the type's whole range: the integer types their limits, Float32 -3.4e38 to 3.4e38,
// Float64, Units and Percent -1.7e308 to 1.7e308, Error 0 to 0, texts and blocks empty ends.
// The control-law factory registers one of each at start-up ("BYTE" ... "ERROR").
template <typename T>
std::unique_ptr<ControlLaw<T>> makeDataTypeControlLaw();

// The law a state-variable definition of type T falls back on when it names none: the generic
// law of the type, except that Units and Percent span 0 to 0. Made on first use, never
// registered with the factory, and kept until the process ends.
template <typename T>
const ControlLaw<T>& defaultControlLaw();

} // namespace Sarn
