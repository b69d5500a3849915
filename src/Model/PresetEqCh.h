#pragma once

#include "Model/Preset.h"

namespace Nestra {

class MixerModel;

// The equaliser preset object of a channel strip (preset kind "eqch").
class PresetEqCh : public Preset
{
    Q_OBJECT

public:
    PresetEqCh(MixerModel* model, QObject* parent);
};

} // namespace Nestra
