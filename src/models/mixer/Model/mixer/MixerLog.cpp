/*
 * Defines the lcMixer logging category, which Qt filter rules match as "ombrel.mixer".
 */
#include "Model/mixer/MixerLog.h"

namespace Nestra {

Q_LOGGING_CATEGORY(lcMixer, "ombrel.mixer")

} // namespace Nestra
