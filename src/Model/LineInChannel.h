#pragma once

#include "Model/MixerChModel.h"

#include <QJsonObject>

namespace Nestra {

class MixerModel;

// The mixer's stereo line input: two mixer channels, "l.0" (left) and "l.1" (right), shown
// and driven as one strip. Fader, mute, solo, name and the sends to the selected aux go to
// both sides, side 0 first; the pan is a balance over the two sides' pans and a pan the
// mixer reports is ignored. The mixer's reports for either side reach this one strip on
// the GUI thread (the link posts them there), so both sides' echoes land on one value.
class LineInChannel : public MixerChModel
{
    Q_OBJECT

public:
    // A strip of model; tells the mixer that its two sides are one stereo pair. The mixer
    // model owns it unless another parent is given.
    explicit LineInChannel(MixerModel* model, QObject* parent = nullptr);

    void setGain(double val, bool fromDevice = false, bool fromCache = false) override;
    void setMute(bool val, bool fromDevice = false, bool fromCache = false) override;
    void setSolo(bool val, bool fromDevice = false, bool fromCache = false) override;
    // Ignored when from the mixer; an exactly equal position does nothing unless fromCache.
    void setPan(double val, bool fromDevice = false, bool fromCache = false) override;
    // A name the line cannot carry ("^", line breaks) is refused with a warning.
    void setUserName(const QString& val, bool fromDevice = false, bool fromCache = false) override;

    // The send to the selected aux: a level with no aux selected does nothing; a mute or
    // pre/post switch is then kept under -1 and announced but not sent.
    using MixerChModel::setAuxSendGain;
    using MixerChModel::setAuxSendMute;
    using MixerChModel::setAuxSendPrePost;
    void setAuxSendGain(double val, bool fromDevice = false, bool fromCache = false) override;
    void setAuxSendMute(bool val, bool fromDevice = false, bool fromCache = false) override;
    void setAuxSendPrePost(bool val, bool fromDevice = false, bool fromCache = false) override;

public slots:
    // The saved record: "pan", "gain", "mute", "solo", "userName", "presetName",
    // "isFactoryPreset", "preset" and "appVersion"; the aux sends are not saved.
    QJsonObject toJsonObject() const;
    // Applies a saved record, every value sent even when unchanged; an empty record does
    // nothing. Missing or mistyped values apply 0, false or the empty text; the channel
    // preset loads the saved preset, when it has a name, onto both sides.
    void fromJsonObject(const QJsonObject& json);

private:
    // "<verb>^l.0.<word>^<value>" and then the same for side 1.
    void sendBothSides(const QByteArray& verb, const QByteArray& word, const QByteArray& value);
};

} // namespace Nestra
