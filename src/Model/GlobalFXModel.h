#pragma once

#include "Model/FXChannel.h"
#include "Model/MixerChModel.h"

#include <QJsonObject>

#include <array>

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

    // The parameters of the return's effects engine, one set per engine type. Reverb and
    // room values go out with ten decimals, delay and chorus ones with six significant
    // figures, the tempo as an integer; a reverb value is stored and announced before it
    // is sent, every other one after.
    enum EngineParam
    {
        ReverbTime,
        ReverbHF,
        ReverbBass,
        ReverbLPF,
        ReverbHPF,
        RoomTime,
        RoomHF,
        RoomBass,
        RoomLPF,
        RoomHPF,
        DelayLength,
        DelayDiv,
        DelayFback,
        DelayLPF,
        DelayBPM,
        ChorusDetune,
        ChorusDensity,
        ChorusLPF,
        ChorusTime,
        ChorusHF,
        ChorusBass,
        ChorusHPF,
        EngineParamCount
    };
    Q_ENUM(EngineParam)
    Q_INVOKABLE void setEngineParam(Nestra::GlobalFXModel::EngineParam param, double val,
                                    bool fromDevice = false);
    Q_INVOKABLE double engineParam(Nestra::GlobalFXModel::EngineParam param) const;
    void setReverbTime(double val, bool fromDevice = false) { setEngineParam(ReverbTime, val, fromDevice); }
    void setRoomTime(double val, bool fromDevice = false) { setEngineParam(RoomTime, val, fromDevice); }
    void setChorusDetune(double val, bool fromDevice = false)
    {
        setEngineParam(ChorusDetune, val, fromDevice);
    }
    void setDelayLength(double val, bool fromDevice = false) { setEngineParam(DelayLength, val, fromDevice); }
    // The tempo compares and goes out as a whole number.
    void setDelayBPM(int val, bool fromDevice = false) { setEngineParam(DelayBPM, val, fromDevice); }
    int delayBPM() const { return int(engineParam(DelayBPM)); }

    // A parameter report of the mixer ("par1" to "par5" of effects return index): sets
    // what the word names for the engine type the return runs; nothing is sent. The
    // tempo is reported as "par5" and truncated to a whole number.
    void updateFxParams(const QString& paramName, int index, double value);

    // The saved record of the strip, and its restore (values are sent to the mixer).
    QJsonObject toJsonObject() const;
    void fromJsonObject(const QJsonObject& json);

signals:
    void fxChannelIndexChanged(int fxChannelIndex);
    void fxTypeChanged(Nestra::FXChannel::FXChType fxType);
    void engineParamChanged(Nestra::GlobalFXModel::EngineParam param, double value);

protected:
    QByteArray pathPrefix() const override;

private:
    int m_fxChannelIndex = -1;
    FXChannel::FXChType m_fxType = FXChannel::FXReverb;
    Preset* m_fxPreset;
    std::array<double, EngineParamCount> m_engine{};
};

} // namespace Nestra
