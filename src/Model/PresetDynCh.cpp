/*
 * Gives the base constructor the text "dynch" and the MixerConnect members for dynamics preset
 * data and parameter changes.
 */
#include "Model/PresetDynCh.h"

#include "Model/MixerConnect.h"

namespace Nestra {

PresetDynCh::PresetDynCh(MixerModel* model, QObject* parent)
    : PresetChannelBlock(model, QStringLiteral("dynch"), QStringLiteral("dynch"),
                         &MixerConnect::dynChPresetData, &MixerConnect::dynParamChanged, parent)
{}

} // namespace Nestra
