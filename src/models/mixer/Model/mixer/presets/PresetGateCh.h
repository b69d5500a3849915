#pragma once

#include "Model/mixer/presets/PresetChannelBlock.h"

namespace Nestra {

// The gate preset of a channel strip. The mixer names the kind "gate"; its parameter keys
// are the channel gate's six (".gate.bypass", ".gate.thresh" ...).
class PresetGateCh : public PresetChannelBlock
{
    Q_OBJECT

public:
    explicit PresetGateCh(IStripHost* host, QObject* parent = nullptr);
};

} // namespace Nestra
