#pragma once

#include "MixerLink/MixerLineOrigin.h"
#include "Model/mixer/FXChannel.h"
#include "Model/mixer/MixerChModel.h"

#include <QJsonObject>

#include <array>

namespace Nestra {

class IEffectsEngines;
class Preset;
class PresetFx;

// An effects-return strip: the return of one of the mixer's four effects engines, which it
// reaches through the engines it is handed. Its parameters live under "f.<effects index>" on
// the mixer.
class GlobalFXModel : public MixerChModel
{
    Q_OBJECT
    Q_PROPERTY(int fxChannelIndex READ fxChannelIndex NOTIFY fxChannelIndexChanged)
    Q_PROPERTY(Nestra::FXChannel::FXChType fxType READ fxType NOTIFY fxTypeChanged)
    // The effects preset of the return's engine kind, owned by the strip: it shows, and loads
    // into, the mixer model's effects state of the return's engine.
    Q_PROPERTY(Nestra::PresetFx* fxReturnsPreset READ fxPreset NOTIFY fxReturnsPresetChanged)
    // The engine's parameters, by engine type. The reverb, delay and first three chorus
    // signals carry no value, the room's and the other chorus ones the new value.
    Q_PROPERTY(double reverbTime READ reverbTime WRITE setReverbTime NOTIFY reverbTimeChanged)
    Q_PROPERTY(double reverbHF READ reverbHF WRITE setReverbHF NOTIFY reverbHFChanged)
    Q_PROPERTY(double reverbBass READ reverbBass WRITE setReverbBass NOTIFY reverbBassChanged)
    Q_PROPERTY(double reverbLPF READ reverbLPF WRITE setReverbLPF NOTIFY reverbLPFChanged)
    Q_PROPERTY(double reverbHPF READ reverbHPF WRITE setReverbHPF NOTIFY reverbHPFChanged)
    Q_PROPERTY(double roomTime READ roomTime WRITE setRoomTime NOTIFY roomTimeChanged)
    Q_PROPERTY(double roomHF READ roomHF WRITE setRoomHF NOTIFY roomHFChanged)
    Q_PROPERTY(double roomBass READ roomBass WRITE setRoomBass NOTIFY roomBassChanged)
    Q_PROPERTY(double roomLPF READ roomLPF WRITE setRoomLPF NOTIFY roomLPFChanged)
    Q_PROPERTY(double roomHPF READ roomHPF WRITE setRoomHPF NOTIFY roomHPFChanged)
    Q_PROPERTY(double delayLength READ delayLength WRITE setDelayLength NOTIFY delayLengthChanged)
    Q_PROPERTY(double delayDiv READ delayDiv WRITE setDelayDiv NOTIFY delayDivChanged)
    Q_PROPERTY(double delayFback READ delayFback WRITE setDelayFback NOTIFY delayFbackChanged)
    Q_PROPERTY(double delayLPF READ delayLPF WRITE setDelayLPF NOTIFY delayLPFChanged)
    Q_PROPERTY(int delayBPM READ delayBPM WRITE setDelayBPM NOTIFY delayBPMChanged)
    Q_PROPERTY(double chorusDetune READ chorusDetune WRITE setChorusDetune NOTIFY chorusDetuneChanged)
    Q_PROPERTY(double chorusDensity READ chorusDensity WRITE setChorusDensity NOTIFY chorusDensityChanged)
    Q_PROPERTY(double chorusLPF READ chorusLPF WRITE setChorusLPF NOTIFY chorusLPFChanged)
    Q_PROPERTY(double chorusTime READ chorusTime WRITE setChorusTime NOTIFY chorusTimeChanged)
    Q_PROPERTY(double chorusHF READ chorusHF WRITE setChorusHF NOTIFY chorusHFChanged)
    Q_PROPERTY(double chorusBass READ chorusBass WRITE setChorusBass NOTIFY chorusBassChanged)
    Q_PROPERTY(double chorusHPF READ chorusHPF WRITE setChorusHPF NOTIFY chorusHPFChanged)

public:
    GlobalFXModel(IStripHost& host, IEffectsEngines& engines);

    void setFxChannelIndex(int index);
    int fxChannelIndex() const { return m_fxChannelIndex; }
    // The effect the engine runs; the effects preset follows its kind.
    void setFxType(FXChannel::FXChType type);
    FXChannel::FXChType fxType() const { return m_fxType; }
    PresetFx* fxPreset() const { return m_fxPreset; }

    // The parameters of the return's effects engine, one set per engine type. Those the mixer
    // reports for the engine type the return runs ("par1" to "par5") are the effects state's:
    // shown as the state holds them for the return's slot, and a change made here is the state's
    // (EffectsState::edit). The others, and the tempo, the return keeps; a parameter the state
    // reports as "par5" of a delay sets the tempo, truncated to a whole number. Reverb and room
    // values go out with ten decimals, delay and chorus ones with six significant figures, the
    // tempo as an integer; a reverb value is stored and announced before it is sent, every other
    // one after.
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
    // One property per engine parameter, read and written through the two above.
    double reverbTime() const { return engineParam(ReverbTime); }
    double reverbHF() const { return engineParam(ReverbHF); }
    double reverbBass() const { return engineParam(ReverbBass); }
    double reverbLPF() const { return engineParam(ReverbLPF); }
    double reverbHPF() const { return engineParam(ReverbHPF); }
    double roomTime() const { return engineParam(RoomTime); }
    double roomHF() const { return engineParam(RoomHF); }
    double roomBass() const { return engineParam(RoomBass); }
    double roomLPF() const { return engineParam(RoomLPF); }
    double roomHPF() const { return engineParam(RoomHPF); }
    double delayLength() const { return engineParam(DelayLength); }
    double delayDiv() const { return engineParam(DelayDiv); }
    double delayFback() const { return engineParam(DelayFback); }
    double delayLPF() const { return engineParam(DelayLPF); }
    int delayBPM() const { return int(engineParam(DelayBPM)); }
    double chorusDetune() const { return engineParam(ChorusDetune); }
    double chorusDensity() const { return engineParam(ChorusDensity); }
    double chorusLPF() const { return engineParam(ChorusLPF); }
    double chorusTime() const { return engineParam(ChorusTime); }
    double chorusHF() const { return engineParam(ChorusHF); }
    double chorusBass() const { return engineParam(ChorusBass); }
    double chorusHPF() const { return engineParam(ChorusHPF); }
    void setReverbTime(double val, bool fromDevice = false) { setEngineParam(ReverbTime, val, fromDevice); }
    void setReverbHF(double val, bool fromDevice = false) { setEngineParam(ReverbHF, val, fromDevice); }
    void setReverbBass(double val, bool fromDevice = false) { setEngineParam(ReverbBass, val, fromDevice); }
    void setReverbLPF(double val, bool fromDevice = false) { setEngineParam(ReverbLPF, val, fromDevice); }
    void setReverbHPF(double val, bool fromDevice = false) { setEngineParam(ReverbHPF, val, fromDevice); }
    void setRoomTime(double roomTime, bool fromDevice = false)
    {
        setEngineParam(RoomTime, roomTime, fromDevice);
    }
    void setRoomHF(double roomHF, bool fromDevice = false) { setEngineParam(RoomHF, roomHF, fromDevice); }
    void setRoomBass(double roomBass, bool fromDevice = false)
    {
        setEngineParam(RoomBass, roomBass, fromDevice);
    }
    void setRoomLPF(double roomLPF, bool fromDevice = false) { setEngineParam(RoomLPF, roomLPF, fromDevice); }
    void setRoomHPF(double roomHPF, bool fromDevice = false) { setEngineParam(RoomHPF, roomHPF, fromDevice); }
    void setDelayLength(double val, bool fromDevice = false) { setEngineParam(DelayLength, val, fromDevice); }
    void setDelayDiv(double val, bool fromDevice = false) { setEngineParam(DelayDiv, val, fromDevice); }
    void setDelayFback(double val, bool fromDevice = false) { setEngineParam(DelayFback, val, fromDevice); }
    void setDelayLPF(double val, bool fromDevice = false) { setEngineParam(DelayLPF, val, fromDevice); }
    // The tempo compares and goes out as a whole number.
    void setDelayBPM(int val, bool fromDevice = false) { setEngineParam(DelayBPM, val, fromDevice); }
    void setChorusDetune(double chorusDetune, bool fromDevice = false)
    {
        setEngineParam(ChorusDetune, chorusDetune, fromDevice);
    }
    void setChorusDensity(double chorusDensity, bool fromDevice = false)
    {
        setEngineParam(ChorusDensity, chorusDensity, fromDevice);
    }
    void setChorusLPF(double chorusLPF, bool fromDevice = false)
    {
        setEngineParam(ChorusLPF, chorusLPF, fromDevice);
    }
    void setChorusTime(double chorusTime, bool fromDevice = false)
    {
        setEngineParam(ChorusTime, chorusTime, fromDevice);
    }
    void setChorusHF(double chorusHF, bool fromDevice = false)
    {
        setEngineParam(ChorusHF, chorusHF, fromDevice);
    }
    void setChorusBass(double chorusBass, bool fromDevice = false)
    {
        setEngineParam(ChorusBass, chorusBass, fromDevice);
    }
    void setChorusHPF(double chorusHPF, bool fromDevice = false)
    {
        setEngineParam(ChorusHPF, chorusHPF, fromDevice);
    }

    // A strip line of the mixer (or the echo of one this strip sent) for effects return
    // fxChannelIndex: "SETD^f.<index>.<word>[.<more>]^<value>". Applies the fader, pan,
    // mute, solo, name, aux sends, dynamics, gate and equaliser words as coming from the
    // mixer; engine words and de-esser reports are not applied here. A value that is no
    // number leaves the strip as it is; a path too short for its word is ignored.
    void handleFxChannelParams(int fxChannelIndex, const QByteArray& cmd,
                               MixerLineOrigin origin = MixerLineOrigin::Report);
    // The words after "dyn", "gate" and "eq" (band and band parameter, the latter empty
    // for a four-part path). Each applies what it knows and tells the channel preset the
    // parameter's key (".dyn.<word>" ...) with the value text and whose line it was; gate
    // preset name and mode words, an equaliser band without its parameter and unknown bands
    // are not told.
    void handleDynCommands(const QByteArray& dynParam, const QByteArray& value,
                           MixerLineOrigin origin = MixerLineOrigin::Report);
    void handleGateCommands(const QByteArray& gateParam, const QByteArray& value,
                            MixerLineOrigin origin = MixerLineOrigin::Report);
    void handleEqCommands(const QByteArray& band, const QByteArray& bandParam, const QByteArray& value,
                          MixerLineOrigin origin = MixerLineOrigin::Report);

    // The return's name is sent only when it differs, also when restored.
    void setUserName(const QString& val, bool fromDevice = false, bool fromCache = false) override;

    // The return's low-pass filter is the mixer's own: a change from the screens is
    // neither sent nor stored, a report of the mixer is stored.
    void setEqFreq(int band, double val, bool fromDevice = false, bool fromCache = false) override;

    // The saved record of the strip, and its restore (values are sent to the mixer). The record
    // holds no effects preset: "fxPresetName", "isFxFactoryPreset" and "presetFx" are the effects
    // state's, which the system files store and load. Its type is restored only while the mixer
    // has not reported the engine.
    QJsonObject toJsonObject() const;
    void fromJsonObject(const QJsonObject& json);

signals:
    void fxChannelIndexChanged(int fxChannelIndex);
    void fxReturnsPresetChanged(Nestra::PresetFx* fxReturnsPreset);
    void fxTypeChanged(Nestra::FXChannel::FXChType fxType);
    void engineParamChanged(Nestra::GlobalFXModel::EngineParam param, double value);
    void reverbTimeChanged();
    void reverbHFChanged();
    void reverbBassChanged();
    void reverbLPFChanged();
    void reverbHPFChanged();
    void roomTimeChanged(double roomTime);
    void roomHFChanged(double roomHF);
    void roomBassChanged(double roomBass);
    void roomLPFChanged(double roomLPF);
    void roomHPFChanged(double roomHPF);
    void delayLengthChanged();
    void delayDivChanged();
    void delayFbackChanged();
    void delayLPFChanged();
    void delayBPMChanged();
    void chorusDetuneChanged(double chorusDetune);
    void chorusDensityChanged(double chorusDensity);
    void chorusLPFChanged();
    void chorusTimeChanged();
    void chorusHFChanged();
    void chorusBassChanged(double chorusBass);
    void chorusHPFChanged(double chorusHPF);
    // Raised after the change signal when the reverb's or the delay's value changed elsewhere
    // (the mixer's report the effects state took, a Load, the engine's own control: the settings
    // the older effects panel follows), never for a change made here.
    void devReverbTimeChanged();
    void devReverbHFChanged();
    void devReverbBassChanged();
    void devReverbLPFChanged();
    void devReverbHPFChanged();
    void devDelayLengthChanged();
    void devDelayDivChanged();
    void devDelayFbackChanged();

protected:
    QByteArray pathPrefix() const override;

private:
    // Tells the channel preset that the strip took key with value, from a line of origin.
    void forwardToPreset(const QString& key, const QByteArray& value, MixerLineOrigin origin);
    // The effects state's key of param for the return's slot; empty when the state holds none.
    QString heldKey(EngineParam param) const;
    void announceParam(EngineParam param, double value, bool fromDevice);
    // The effects state changed parameter key of slot index.
    void onStateParam(int index, const QString& key, double value);

    IEffectsEngines& m_engines;
    int m_fxChannelIndex = -1;
    FXChannel::FXChType m_fxType = FXChannel::FXReverb;
    PresetFx* m_fxPreset;
    // The values of the parameters the effects state holds none of.
    std::array<double, EngineParamCount> m_ownValues{};
    // The parameter a change made here is writing into the state (EngineParamCount: none).
    EngineParam m_editing = EngineParamCount;
};

} // namespace Nestra
