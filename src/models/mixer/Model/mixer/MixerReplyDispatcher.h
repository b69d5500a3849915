#pragma once

#include "MixerLink/IMixerReplySink.h"
#include "MixerLink/MixerMeterFrame.h"

namespace Nestra {

class MixerConnect;
class MixerModel;

// Applies what the reply parser reads, on behalf of the engine. Runs on the engine
// thread: replies for objects of other subsystems leave as the engine's signals (queued
// to their receivers), and everything that touches the mixer model or its strips is
// posted to the model's thread as one queued call per line or meter frame, so the models
// see the mixer's values in arrival order and never from another thread.
class MixerReplyDispatcher : public IMixerReplySink
{
public:
    MixerReplyDispatcher(MixerConnect& engine, MixerModel& model);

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
    void playerCommand(const QByteArray& line) override;
    void strip(const MixerStripUpdate& update) override;
    void masterGain(double gain) override;
    void masterMuteAll(quint64 mask) override;
    void fxChannelParams(int fxChannel, const QByteArray& line) override;
    void fxModel(int modelType, int index) override;
    void fxParam(const QString& paramName, int index, double value) override;
    void auxChannel(int aux, const QString& param, const QString& value) override;
    void firmwareWarning(const QString& version) override;

    // The model's thread: apply one strip value or one meter frame.
    static void applyStrip(MixerModel& model, MixerConnect& engine, const MixerStripUpdate& update);
    static void applyMeters(MixerModel& model, MixerConnect& engine, const MixerMeterFrame& frame);

private:
    MixerConnect& m_engine;
    MixerModel& m_model;
};

} // namespace Nestra
