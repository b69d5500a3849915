#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace Nestra {

class IMixerLink;
class MasterChModel;
class MeterStore;
class MixerChModel;

// What the strips, their presets, the effects returns and engines, the media player, the reply
// dispatcher and the I/O-device files reach of the mixer model they belong to: the one way
// commands go to the mixer, the link they listen to, the connected mixer's model and buses,
// how the screens show the strips, the meter store, the strips by index, and the few changes
// a strip asks of its model. The mixer model implements it; everything here runs on its
// thread.
class IStripHost
{
public:
    // The mixer models, numbered as MixerModel::RIVOModel numbers them.
    enum Rivo
    {
        RivoNone,
        RivoA,
        RivoB,
        RivoC,
    };
    using NamesCall = std::function<void(const QString& kind, const QStringList& names)>;

    virtual ~IStripHost() = default;

    // The mixer model itself, the parent of the strips and the objects made for it.
    virtual QObject* owner() = 0;

    // Hands one command line to the link, made for the session the models were told of last:
    // every command of the strips, their presets, the engines and the player goes this way. A
    // line for an effects slot or return, or an aux bus, the connected mixer's model has not goes
    // nowhere.
    virtual void sendCommand(const QByteArray& command) = 0;
    // The link the strips and presets listen to, and whose connection they read.
    virtual IMixerLink* mixerLink() const = 0;

    // The connected mixer: its model (the token that names it, "rivoc" and so on), its input
    // channels and aux buses; whether the session simulates it; whether I/O-device discovery
    // owns the preamps.
    virtual Rivo rivo() const = 0;
    virtual QString rivoModelString() const = 0;
    virtual int numInputs() const = 0;
    virtual int numAux() const = 0;
    virtual bool simulated() const = 0;
    virtual bool inIoNexaMode() const = 0;
    // Calls changed each time the connected mixer's model is announced (rivo() says which it
    // is), for as long as receiver lives.
    virtual void onRivoChanged(QObject* receiver, std::function<void()> changed) = 0;
    // The preset names the mixer listed for a kind ("ch", "fxrev" ...), its factory names and
    // the user's apart: each list goes to its call, for as long as receiver lives.
    virtual void onPresetNames(QObject* receiver, NamesCall factory, NamesCall user) = 0;

    // How the screens show the strips: the mixer is edited, the groups view is shown.
    virtual bool editMixer() const = 0;
    virtual bool inGroupsMode() const = 0;

    // The meters of every strip; the strip with channel index index (inputs 0-19, effects
    // returns 20-23), the Line In, the media player's strip, the effects return of index 0-3 and
    // the master, each null when there is none.
    virtual MeterStore* meterStore() const = 0;
    virtual MixerChModel* getChModel(int index) const = 0;
    virtual MixerChModel* getLineInChannel() const = 0;
    virtual MixerChModel* getMediaPlayerChannel() const = 0;
    virtual MixerChModel* getFxChannelByIndex(int index) const = 0;
    virtual MasterChModel* masterChModel() const = 0;

    // What a strip asks of its model: a change of the number of strips selected for grouping;
    // its removal from a group or pair, emptied (MixerModel::removeAt); its file in the system
    // removed; one setting recorded for the I/O device that feeds channel. And what the mixer
    // reports of an I/O device on an input.
    virtual void changeSelectedChannelCount(int delta) = 0;
    virtual void removeAt(MixerChModel* strip, bool removeChannelPreset, bool removeChannelInstrument) = 0;
    virtual void removeChannelInstrumentPresetData(int channel) = 0;
    virtual void writeChannelProperty(int channel, const QString& prop, const QVariant& val) = 0;
    virtual void ioNexaDeviceReported(int channel, const QString& deviceId) = 0;
};

} // namespace Nestra

Q_DECLARE_INTERFACE(Nestra::IStripHost, "Nestra.IStripHost")
