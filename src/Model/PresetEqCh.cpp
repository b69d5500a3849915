/*
 * Gives the base constructor the text "eqch" and the MixerConnect members for equaliser preset
 * data and parameter changes.
 */
#include "Model/PresetEqCh.h"

#include "Model/MixerConnect.h"

namespace Nestra {

PresetEqCh::PresetEqCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("eqch"), QStringLiteral("eqch"), &MixerConnect::eqChPresetData,
                         &MixerConnect::eqParamChanged, parent)
{}

} // namespace Nestra
