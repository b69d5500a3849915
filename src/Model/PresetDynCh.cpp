#include "Model/PresetDynCh.h"

namespace Nestra {

PresetDynCh::PresetDynCh(MixerModel*, QObject* parent)
    : Preset(parent)
{
    setPresetKind(QStringLiteral("dynch"));
}

} // namespace Nestra
