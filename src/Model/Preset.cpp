#include "Model/Preset.h"

#include "Model/MixerConnect.h"

namespace Nestra {

Preset::Preset(QObject* parent)
    : QObject(parent)
{}

void Preset::presetList()
{
    MixerConnect::appendToMixer("PRESETLIST^" + m_presetKind.toUtf8());
}

} // namespace Nestra
