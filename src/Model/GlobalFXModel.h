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

    // A strip line of the mixer (or the echo of one this strip sent) for effects return
    // fxChannelIndex: "SETD^f.<index>.<word>[.<more>]^<value>". Applies the fader, pan,
    // mute, solo, name, aux sends, dynamics, gate and equaliser words as coming from the
    // mixer; engine words and de-esser reports are not applied here. A value that is no
    // number leaves the strip as it is; a path too short for its word is ignored.
    void handleFxChannelParams(int fxChannelIndex, const QByteArray& cmd);
    // The words after "dyn", "gate" and "eq" (band and band parameter, the latter empty
    // for a four-part path). Each applies what it knows and tells the channel preset the
    // parameter's key (".dyn.<word>" ...) with the value text; gate preset name and mode
    // words, an equaliser band without its parameter and unknown bands are not told.
    void handleDynCommands(const QByteArray& dynParam, const QByteArray& value);
    void handleGateCommands(const QByteArray& gateParam, const QByteArray& value);
    void handleEqCommands(const QByteArray& band, const QByteArray& bandParam, const QByteArray& value);

    // The return's name is sent only when it differs, also when restored.
    void setUserName(const QString& val, bool fromDevice = false, bool fromCache = false) override;

    // The return's low-pass filter is the mixer's own: a change from the screens is
    // neither sent nor stored, a report of the mixer is stored.
    void setEqFreq(int band, double val, bool fromDevice = false, bool fromCache = false) override;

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
    // Tells the channel preset that the mixer reported key with value.
    void forwardToPreset(const QString& key, const QByteArray& value);

    int m_fxChannelIndex = -1;
    FXChannel::FXChType m_fxType = FXChannel::FXReverb;
    Preset* m_fxPreset;
    std::array<double, EngineParamCount> m_engine{};
};

} // namespace Nestra
