#pragma once

#include "MixerLink/IMixerReplySink.h"
#include "MixerLink/MixerMeterFrame.h"
#include "Model/mixer/EchoRule.h"

#include <functional>

namespace Nestra {

class IReportedSession;
class IStripHost;
class MixerConnect;

// Applies what the reply parser reads, on behalf of the engine. Runs on the engine
// thread: replies for objects of other subsystems leave as the engine's signals (queued
// to their receivers), and everything that touches the mixer model or its strips (reached
// through strips) is posted to the model's thread as one queued call per line or meter frame,
// so the models
// see the mixer's values in arrival order and never from another thread. There each value line
// meets the echo rule (EchoRule) first: a line it says changes nothing reaches no model.
class MixerReplyDispatcher : public IMixerReplySink
{
public:
    // The echo rule reads whether session takes what the mixer reports, and asks it to have the
    // mixer report its values again.
    MixerReplyDispatcher(MixerConnect& engine, IStripHost& strips, IReportedSession& session);

    void meterFrame(const QByteArray& base64) override;
    void presetNameList(const QString& kind, const QStringList& names) override;
    void presetData(PresetData kind, const QString& name, const QString& json, bool factory) override;
    void presetReadAnswered() override;
    void tracks(const QStringList& fields) override;
    void playLists(const QStringList& fields) override;
    void updatePlayList() override;
    void usbMounted(const QByteArray& line) override;
    void usbUnmounted(const QByteArray& line) override;
    void usbMounts(const QByteArray& line) override;
    void ioNexaDevice(int channel, const QString& deviceId) override;
    void varCommand(const QByteArray& line) override;
    void playerCommand(const QByteArray& line, MixerLineOrigin origin) override;
    void strip(const MixerStripUpdate& update) override;
    void masterGain(double gain, MixerLineOrigin origin) override;
    void masterMuteAll(quint64 mask, MixerLineOrigin origin) override;
    void fxChannelParams(int fxChannel, const QByteArray& line, MixerLineOrigin origin) override;
    void fxModel(int modelType, int index, MixerLineOrigin origin) override;
    void fxParam(const QString& paramName, int index, double value, MixerLineOrigin origin) override;
    void auxChannel(int aux, const QString& param, const QString& value, MixerLineOrigin origin) override;
    void firmwareWarning(const QString& version) override;

    // The model's thread: apply one strip value (whatever the echo rule says) or one meter frame.
    static void applyStrip(IStripHost& strips, MixerConnect& engine, const MixerStripUpdate& update);
    static void applyMeters(IStripHost& strips, MixerConnect& engine, const MixerMeterFrame& frame);

private:
    // Runs apply on the models' thread when the echo rule lets the line for path, carrying value
    // (its value field), change them; the session hears of what they take, and of the mixer's
    // reports they do not.
    void toModelsIfChanging(const QByteArray& path, const QByteArray& value, MixerLineOrigin origin,
                            std::function<void()> apply);

    MixerConnect& m_engine;
    IStripHost& m_strips;
    IReportedSession& m_session;
    // The models' thread's.
    EchoRule m_rule;
};

} // namespace Nestra
