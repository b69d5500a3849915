#pragma once

#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetTargets.h"

namespace Nestra {

class IMixerLink;

// A preset of one processing block of a channel strip (equaliser, dynamics, gate): a
// received preset of its kind is merged into the working values and every non-null value
// is sent as "SETD^i.<channel><key>^<value>" to the channels the targets name, or as
// "SETD^f.<n><key>^<value>" for an effects return's block.
class PresetChannelBlock : public Preset
{
    Q_OBJECT

public:
    using PresetDataSignal = void (IMixerLink::*)(const QString&, const QString&, bool);
    using ParamSignal = void (IMixerLink::*)(int, const QString&, const QString&, MixerLineOrigin);

public slots:
    // Applies the preset when it is the one this object asked for; anything else is ignored.
    void onPresetData(const QString& presetName, const QString& presetJsonData, bool factory) override;

protected:
    // Listens to the link's preset replies and parameter reports of the kind.
    PresetChannelBlock(IStripHost* host, const QString& kind, const QString& templateKind,
                       PresetDataSignal presetData, ParamSignal paramChanged, QObject* parent);

    PresetTargets m_targets;
};

} // namespace Nestra
