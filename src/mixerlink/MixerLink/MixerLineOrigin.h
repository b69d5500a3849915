#pragma once

#include <QMetaType>

namespace Nestra {

// Whose a line the link hands to the reply parser is. The link knows its own: a number line it
// wrote to the mixer comes back to the models as its echo (as the simulation's answer to one, when
// it stands in); every other line is what the mixer (or the simulation) reports.
enum class MixerLineOrigin
{
    Report,
    Echo,
};

} // namespace Nestra

Q_DECLARE_METATYPE(Nestra::MixerLineOrigin)
