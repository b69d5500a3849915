#pragma once

#include "Model/MixerLinkTimings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

namespace Nestra {

class MasterChModel;
class MixerChModel;
class MixerConnect;

// The top-level model of the connected mixer. Owns the strip models and the mixer
// protocol engine with its thread.
class MixerModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MasterModes mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool editMixer READ editMixer NOTIFY editMixerChanged)
    Q_PROPERTY(RIVOModel rivoModel READ rivoModel NOTIFY rivoModelChanged)
    Q_PROPERTY(
        QString rivoModelString READ rivoModelString WRITE setRivoModelString NOTIFY rivoModelStringChanged)
    Q_PROPERTY(Nestra::MasterChModel* masterChModel READ masterChModel CONSTANT)
    Q_PROPERTY(int numAux READ numAux CONSTANT)
    Q_PROPERTY(int numInputs READ numInputs CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(bool isDisconnected READ isDisconnected WRITE setIsDisconnected NOTIFY isDisconnectedChanged)
    Q_PROPERTY(bool inOfflineMode READ inOfflineMode NOTIFY inOfflineModeChanged)
    Q_PROPERTY(bool inDeviceView READ inDeviceView WRITE setInDeviceView NOTIFY inDeviceViewChanged)

public:
    enum MasterModes
    {
        ModeMainLR = 0,
        ModeAux1 = 1,
        ModeAux2 = 2,
        ModeAux3 = 3,
        ModeAux4 = 4,
        ModeAuxes = 5,
        ModeGroups = 6,
        ModeGroupSetup = 7,
        ModeDevice = 8
    };
    Q_ENUM(MasterModes)

    enum RIVOModel
    {
        RIVONone = 0,
        RIVOA = 1,
        RIVOB = 2,
        RIVOC = 3
    };
    Q_ENUM(RIVOModel)

    static constexpr int InputChannelCount = 20;

    explicit MixerModel(QObject* parent = nullptr);
    // With other link intervals (tests).
    explicit MixerModel(const MixerLinkTimings& timings, QObject* parent = nullptr);
    ~MixerModel() override;

    MasterModes mode() const { return m_mode; }
    bool editMixer() const { return m_editMixer; }

    MixerConnect* mixerConnect() const { return m_mixerConnect; }

    // The connected mixer model and what it has. Safe to read from any thread.
    RIVOModel rivoModel() const { return static_cast<RIVOModel>(m_rivoModel.load()); }
    QString rivoModelString() const { return QString::fromLatin1(rivoStringFromModel()); }
    QByteArray rivoStringFromModel() const;
    int numInputs() const;
    int numAux() const;
    // Exact and case-sensitive: "rivoa", "rivob", "rivoc"; anything else RIVONone.
    static RIVOModel rivoModelFromString(const QString& token);
    static QString getMixerName(RIVOModel model);

    // The input strip with channel index `index`, or null outside the list.
    MixerChModel* getChModel(int index) const;
    MixerChModel* getLineInChannel() const { return m_lineIn; }
    MixerChModel* getMediaPlayerChannel() const { return m_mediaPlayer; }
    MasterChModel* masterChModel() const { return m_master; }
    // The strips shown, in display order.
    int rowCount() const { return m_rows.size(); }

    QString ipAddress() const { return m_ipAddress; }
    bool isDisconnected() const { return m_isDisconnected; }
    bool inOfflineMode() const;
    // Safe to read from any thread.
    bool inDeviceView() const { return m_inDeviceView.load(); }
    void setInDeviceView(bool inDeviceView);

    // Connects to the mixer at ipAddress, expecting the model token rivoModel.
    Q_INVOKABLE void connectToDevice(const QString& ipAddress, const QString& rivoModel);
    // Starts simulating a mixer model (a MixerConnect::SIMULATE_TYPE value).
    void simulateRivoType(int type);
    // Sends the I/O-device set-up for every index while running stays true. Called on the
    // I/O-device discovery thread; the Wi-Fi network and mode come from the application
    // state, taken over on this model's thread before each series.
    void sendIoNexa(const std::atomic<bool>& running);
    Q_INVOKABLE void appendCommand(const QByteArray& command);
    // Sends an I/O-device command, with "IONEXA^" put in front when missing.
    Q_INVOKABLE void sendIoNexaMessage(const QString& message);

    // Asks the channel preset of strip index for its preset list.
    Q_INVOKABLE void fetchPresetList(int index);
    // Sends the user's stored presets of one kind to the mixer.
    void writeOfflinePresetsToMixer(const QString& kind);

    // Deselects every strip.
    Q_INVOKABLE void unSelectAllChannels();
    // Reports the mixer's device list to usage analytics.
    Q_INVOKABLE void sendDeviceListToAnalytics();

public slots:
    // Hands the application state's Wi-Fi network and mode to the engine.
    void refreshIoNexaContext();
    void setIsDisconnected(bool isDisconnected);
    void setRivoModelString(const QString& token);
    void onPresetNameList(const QString& dir, const QStringList& presetNameList);

signals:
    void selectedAuxIndexChanged(int index);
    void countChanged();
    void rivoModelChanged(Nestra::MixerModel::RIVOModel rivoModel);
    void rivoModelStringChanged(const QString& model);
    void modeChanged();
    void editMixerChanged();
    void ipAddressChanged(const QString& ipAddress);
    void isDisconnectedChanged(bool isDisconnected);
    void inOfflineModeChanged(bool inOfflineMode);
    void inDeviceViewChanged(bool inDeviceView);
    void ioNexaDeviceAdded(int channelNumber, const QString& deviceID);
    void showFirmwareVersionWarningPopup(const QString& firmwareVersion);
    void showHideMixerOfflineWarning();
    void connectingToMixer(bool connecting);
    void loadingSystem(bool loading);
    void syncSend(bool send);
    void allCommandsReceived();
    void receiveFromMixer(bool keepMixerState);
    void disconnectTimeElapsed();
    void factoryPresetNameList(const QString& dir, const QStringList& presetNameList);
    void userPresetNameList(const QString& dir, const QStringList& presetNameList);

private:
    MasterModes m_mode = ModeMainLR;
    bool m_editMixer = false;
    std::atomic<int> m_rivoModel{RIVONone};
    std::atomic<bool> m_inDeviceView{false};
    bool m_isDisconnected = true;
    QString m_ipAddress;

    MasterChModel* m_master;
    QList<MixerChModel*> m_channelModels;
    QList<MixerChModel*> m_rows;
    MixerChModel* m_lineIn;
    MixerChModel* m_mediaPlayer;
    MixerConnect* m_mixerConnect;
};

} // namespace Nestra
