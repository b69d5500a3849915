#include "Model/PresetEqCh.h"

namespace Nestra {

PresetEqCh::PresetEqCh(MixerModel*, QObject* parent)
    : Preset(parent)
{
    setPresetKind(QStringLiteral("eqch"));
}

} // namespace Nestra
