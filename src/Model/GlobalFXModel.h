#pragma once

#include "Model/FXChannel.h"
#include "Model/MixerChModel.h"

#include <QJsonObject>

namespace Nestra {

class Preset;

// An effects-return strip: the return of one of the mixer's four effects engines. Its
// parameters live under "f.<effects index>" on the mixer.
class GlobalFXModel : public MixerChModel
{
    Q_OBJECT
    Q_PROPERTY(int fxChannelIndex READ fxChannelIndex NOTIFY fxChannelIndexChanged)
    Q_PROPERTY(Nestra::FXChannel::FXChType fxType READ fxType NOTIFY fxTypeChanged)

public:
    explicit GlobalFXModel(MixerModel& model);

    void setFxChannelIndex(int index);
    int fxChannelIndex() const { return m_fxChannelIndex; }
    // The effect the engine runs; the effects preset follows its kind.
    void setFxType(FXChannel::FXChType type);
    FXChannel::FXChType fxType() const { return m_fxType; }
    Preset* fxPreset() const { return m_fxPreset; }

    // The saved record of the strip, and its restore (values are sent to the mixer).
    QJsonObject toJsonObject() const;
    void fromJsonObject(const QJsonObject& json);

signals:
    void fxChannelIndexChanged(int fxChannelIndex);
    void fxTypeChanged(Nestra::FXChannel::FXChType fxType);

protected:
    QByteArray pathPrefix() const override;

private:
    int m_fxChannelIndex = -1;
    FXChannel::FXChType m_fxType = FXChannel::FXReverb;
    Preset* m_fxPreset;
};

} // namespace Nestra
