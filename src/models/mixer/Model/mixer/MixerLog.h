#pragma once

#include <QLoggingCategory>

namespace Nestra {

// The mixer library's log ("ombrel.mixer"): strip and effect models, presets, the mixer's
// system and channel files, the media player.
Q_DECLARE_LOGGING_CATEGORY(lcMixer)

} // namespace Nestra
