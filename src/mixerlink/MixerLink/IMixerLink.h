#pragma once

#include "MixerLink/MixerLineOrigin.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

// What the mixer's models see of the link to the mixer: they send commands, read whether a
// mixer (or its simulation) is there, and hear what the mixer reports, its meters included.
// The mixer model hands it to the objects it makes; the link's engine implements it. Every
// signal reaches its receivers on the models' thread, in the order the mixer's lines arrived.
class IMixerLink : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool disconnected READ disconnected NOTIFY disconnectedChanged)
    Q_PROPERTY(bool offlineMode READ offlineMode NOTIFY offlineModeChanged)

public:
    using QObject::QObject;

    // Callable from any thread. Queues one command (without line end) for the mixer, in call
    // order; build it with MixerLine.
    virtual void sendCommand(const QByteArray& command) = 0;
    // No mixer and no simulation of one.
    virtual bool disconnected() const = 0;
    // The link simulates the chosen mixer.
    virtual bool offlineMode() const = 0;
    // Connected to a mixer, its session running or being opened: what is sent now reaches it.
    virtual bool linked() const = 0;
    // How long a preset asked for may take to come before it is given up, in ms.
    virtual int presetAnswerMs() const = 0;

signals:
    // Connection.
    void disconnectedChanged(bool disconnected);
    void offlineModeChanged(bool offlineMode);
    void mixerRIVOTypeChanged(const QString& rivoType);
    void loadOfflineUserPresetList();

    // Replies.
    void presetNameList(const QString& dir, const QStringList& presetNameList);
    void chPresetData(const QString& presetName, const QString& presetJsonData, bool factory);
    void eqChPresetData(const QString& presetName, const QString& presetJsonData, bool factory);
    void dynChPresetData(const QString& presetName, const QString& presetJsonData, bool factory);
    void gateChPresetData(const QString& presetName, const QString& presetJsonData, bool factory);
    void fxPresetData(const QString& presetName, const QString& presetJsonData, bool factory);
    // A strip's equaliser, dynamics or gate value the strips took, and whose line it was.
    void eqParamChanged(int chIndex, const QString& param, const QString& val,
                        Nestra::MixerLineOrigin origin);
    void dynParamChanged(int chIndex, const QString& param, const QString& val,
                         Nestra::MixerLineOrigin origin);
    void gateParamChanged(int chIndex, const QString& param, const QString& val,
                          Nestra::MixerLineOrigin origin);
    void PlayListUpdated(const QStringList& PlayListData);
    void TracksUpdated(const QStringList& TracksData);
    void UpdatePlayList();
    void playerCommandRecieved(const QByteArray& cmd);
    void VarCmdReceived(const QByteArray& varCmd);
    void usbMounted(const QByteArray& usb);
    void usbUnMounted(const QByteArray& usb);
    void usbMounts(const QByteArray& usbMounts);
    void auxChannelCommands(int aux, const QString& param, const QString& value);
    void updateFxModel(int modelType, int index);
    void updateFxParam(const QString& paramName, int index, double value, Nestra::MixerLineOrigin origin);
    void updateFxChannelParams(int fxChannelindex, const QByteArray& cmd, Nestra::MixerLineOrigin origin);
    void showFirmwareVersionWarning(const QString& firmwareVersion);
    void stereoIndexCommandRecieved(int channel, int stereoindex);
    void vcaCommandRecieved(int channel, int vcaIndex);
    void setInstrumentTextFromDevice(int index, const QString& instrumentText);

    // Meters.
    void PlayerMetersUpdated(int LR, double vuPre, double vuPost, double vuPostFader, double vuGateIn,
                             double vuCompOut, double vuCompMeter, bool gated);
    void fxMeterCommands(int nFx, const QByteArray& fxMeterData);
    void auxMeterCommands(int nAux, const QByteArray& auxMeterData);
};

} // namespace Nestra
