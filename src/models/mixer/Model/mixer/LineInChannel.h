#pragma once

#include "Model/mixer/TwoSidedChannel.h"

#include <QJsonObject>

namespace Nestra {

class IStripHost;

// The mixer's stereo line input, "l.0" (left) and "l.1" (right), shown and driven as one
// strip, and saved with the system as one record.
class LineInChannel : public TwoSidedChannel
{
    Q_OBJECT

public:
    // A strip of model; tells the mixer that its two sides are one stereo pair. The mixer
    // model owns it unless another parent is given.
    explicit LineInChannel(IStripHost* host, QObject* parent = nullptr);

public slots:
    // The saved record: "pan", "gain", "mute", "solo", "userName", "presetName",
    // "isFactoryPreset", "preset" and "appVersion"; the system files store the aux sends
    // beside it.
    QJsonObject toJsonObject() const;
    // Applies a saved record, every value sent even when unchanged; an empty record does
    // nothing. Missing or mistyped values apply 0, false or the empty text; the channel
    // preset loads the saved preset, when it has a name, onto both sides.
    void fromJsonObject(const QJsonObject& json);
};

} // namespace Nestra
