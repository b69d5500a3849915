#pragma once

#include "Model/Preset.h"

namespace Nestra {

class MixerModel;

// The dynamics preset object of a channel strip (preset kind "dynch").
class PresetDynCh : public Preset
{
    Q_OBJECT

public:
    PresetDynCh(MixerModel* model, QObject* parent);
};

} // namespace Nestra
