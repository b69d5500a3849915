#pragma once

#include "Model/MixerChModel.h"

#include <QJsonObject>

namespace Nestra {

class MixerModel;

// The mixer's stereo line-input strip. Its record in a saved system holds its fader, pan,
// mute, solo, user name and channel preset.
class LineInChannel : public MixerChModel
{
    Q_OBJECT

public:
    // A strip of model, which owns it unless another parent is given.
    LineInChannel(MixerModel* model, QObject* parent);

    // The saved record: "pan", "gain", "mute", "solo", "userName", "presetName",
    // "isFactoryPreset", "preset" and "appVersion".
    QJsonObject toJsonObject() const;
    // Applies a saved record; every value is sent to the mixer. Missing or mistyped values
    // apply 0, false or the empty text; the preset is loaded only when it has a name.
    void fromJsonObject(const QJsonObject& json);
};

} // namespace Nestra
