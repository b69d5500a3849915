#pragma once

#include "MixerLink/MixerLineOrigin.h"
#include "MixerLink/MixerStripUpdate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Nestra {

// Receives what the reply parser found in one line of the mixer, in the order found. The value
// lines carry whose line it was (the mixer's report or the link's echo of one of ours); a line of
// an effects engine reaches fxChannelParams first, then fxModel and fxParam.
class IMixerReplySink
{
public:
    enum class PresetData
    {
        Channel,   // "ch"
        Equaliser, // "eqch"
        Dynamics,  // "dynch"
        Gate,      // "gate"
        Effects,   // "fxrev", "fxdel", "fxcho", "fxroom"
    };

    virtual ~IMixerReplySink() = default;

    virtual void meterFrame(const QByteArray& base64) = 0;
    virtual void presetNameList(const QString& kind, const QStringList& names) = 0;
    virtual void presetData(PresetData kind, const QString& name, const QString& json, bool factory) = 0;
    // Every "READPRESET^" line, whatever its form, after its presetData if any.
    virtual void presetReadAnswered() = 0;
    virtual void tracks(const QStringList& fields) = 0;
    virtual void playLists(const QStringList& fields) = 0;
    virtual void updatePlayList() = 0;
    virtual void usbMounted(const QByteArray& line) = 0;
    virtual void usbUnmounted(const QByteArray& line) = 0;
    virtual void usbMounts(const QByteArray& line) = 0;
    virtual void ioNexaDevice(int channel, const QString& deviceId) = 0;
    virtual void varCommand(const QByteArray& line) = 0;
    virtual void playerCommand(const QByteArray& line, MixerLineOrigin origin) = 0;
    virtual void strip(const MixerStripUpdate& update) = 0;
    virtual void masterGain(double gain, MixerLineOrigin origin) = 0;
    virtual void masterMuteAll(quint64 mask, MixerLineOrigin origin) = 0;
    virtual void fxChannelParams(int fxChannel, const QByteArray& line, MixerLineOrigin origin) = 0;
    virtual void fxModel(int modelType, int index, MixerLineOrigin origin) = 0;
    virtual void fxParam(const QString& paramName, int index, double value, MixerLineOrigin origin) = 0;
    // A line of aux master aux ("a.<aux>.<param>"): param is the whole path after the index
    // ("mix", "eq.b1.gain").
    virtual void auxChannel(int aux, const QString& param, const QString& value, MixerLineOrigin origin) = 0;
    virtual void firmwareWarning(const QString& version) = 0;
};

} // namespace Nestra
