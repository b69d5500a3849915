#pragma once

#include "Model/mixer/presets/PresetChannelBlock.h"

namespace Nestra {

// The dynamics (compressor) preset of a channel strip, kind "dynch"; it addresses its
// channel alone.
class PresetDynCh : public PresetChannelBlock
{
    Q_OBJECT

public:
    PresetDynCh(IStripHost* host, QObject* parent);
};

} // namespace Nestra
