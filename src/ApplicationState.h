#pragma once

#include "ConsolePaths.h"
#include "IApplicationLink.h"
#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/GroupDelayModel.h"
#include "Model/mixer/ChModel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/EqModel.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace Nestra {

class FileService;
class SpeakersModeModel;

// Application-wide state published to the screens: which working mode and page are shown,
// setup or go-live mode with the time spent in each, the selected mixer strip and the
// equaliser, dynamics and delay models the panels edit, whether the loudspeaker system
// changed since it was saved, the online state of the protocol side, the Wi-Fi network used
// to provision the loudspeakers and the loudspeaker-side system settings.
//
// Settings live in the loudspeaker store (organisation "DorvicPro", application
// "TarnConnect"), groups "WAP", "System" and "Venue"; each operation opens the store afresh.
// The store is kept readable by the user alone (it holds the Wi-Fi pass phrase); a write the
// store did not take sets settingsError, which names the file and the reason.
class ApplicationState : public ApplicationContext
{
    Q_OBJECT
    Q_PROPERTY(
        DevicePanelState devPanelState READ devPanelState WRITE setDevPanelState NOTIFY devPanelStateChanged)
    Q_PROPERTY(OnlineState onlineState READ onlineState WRITE setOnlineState NOTIFY onlineStateChanged)
    Q_PROPERTY(PageState pageState READ pageState WRITE setPageState NOTIFY pageStateChanged)
    Q_PROPERTY(
        Nestra::MixerModel* mixerModel READ mixerModel WRITE setMixerModelProperty NOTIFY mixerModelChanged)
    Q_PROPERTY(bool modelDirty READ modelDirty NOTIFY dirtyChanged)
    Q_PROPERTY(Nestra::ChModel* selectedChannel READ selectedChannel WRITE setSelectedChannel NOTIFY
                   selectedChannelChanged)
    Q_PROPERTY(Nestra::MixerChModel* selectedMixerChannel READ selectedMixerChannel WRITE
                   setSelectedMixerChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(double minimumMouseSide READ minimumMouseSide WRITE setMinimumMouseSide NOTIFY
                   minimumMouseSideChanged)
    Q_PROPERTY(bool initialMixer READ initialMixer NOTIFY initialMixerChanged)
    Q_PROPERTY(bool inMixerMode READ inMixerMode WRITE setInMixerMode NOTIFY inMixerModeChanged)
    Q_PROPERTY(bool inChannelControls READ inChannelControls NOTIFY inChannelControlsChanged)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(bool showLeftColumn READ showLeftColumn NOTIFY showLeftColumnChanged)
    Q_PROPERTY(Nestra::EqModel* eqModel READ eqModel NOTIFY eqModelChanged)
    Q_PROPERTY(
        Nestra::GroupDelayModel* delayModel READ delayModel WRITE setDelayModel NOTIFY delayModelChanged)
    Q_PROPERTY(Nestra::CompressorModel* dynModel READ dynModel WRITE setDynModel NOTIFY dynModelChanged)
    Q_PROPERTY(bool allowMixers READ allowMixers WRITE setAllowMixers NOTIFY allowMixersChanged)
    Q_PROPERTY(QString wapSSID READ wapSSID WRITE setWapSSID NOTIFY wapSSIDChanged)
    Q_PROPERTY(QString wapPwd READ wapPwd WRITE setWapPwd NOTIFY wapPwdChanged)
    Q_PROPERTY(bool showPwd READ showPwd WRITE setShowPwd NOTIFY showPwdChanged)
    Q_PROPERTY(bool apModeSearch READ apModeSearch NOTIFY apModeSearchChanged)
    Q_PROPERTY(int wapSecurity READ wapSecurity WRITE setWapSecurity NOTIFY wapSecurityChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY bandNameChanged)
    Q_PROPERTY(QString venueName READ venueName WRITE setVenueName NOTIFY venueNameChanged)
    Q_PROPERTY(bool audibleLocate READ audibleLocate WRITE setAudibleLocate NOTIFY audibleLocateChanged)
    Q_PROPERTY(bool slowMeters READ slowMeters WRITE setSlowMeters NOTIFY slowMetersChanged)
    Q_PROPERTY(bool showHelp READ showHelpVal WRITE setShowHelp NOTIFY showHelpChanged)
    Q_PROPERTY(QString faderUpdateInterval READ faderUpdateInterval WRITE setFaderUpdateInterval NOTIFY
                   faderUpdateIntervalChanged)
    Q_PROPERTY(QString meterUpdateInterval READ meterUpdateInterval WRITE setMeterUpdateInterval NOTIFY
                   meterUpdateIntervalChanged)
    Q_PROPERTY(QString discoUpdateInterval READ discoUpdateInterval WRITE setDiscoUpdateInterval NOTIFY
                   discoUpdateIntervalChanged)
    Q_PROPERTY(QString keepAliveTimeoutInterval READ keepAliveTimeoutInterval WRITE
                   setKeepAliveTimeoutInterval NOTIFY keepAliveTimeoutIntervalChanged)
    Q_PROPERTY(
        bool subscribeMeters READ subscribeMeters WRITE setSubscribeMeters NOTIFY subscribeMetersChanged)
    Q_PROPERTY(AppMode appMode READ appMode WRITE setAppMode NOTIFY appModeChanged)
    Q_PROPERTY(QString settingsError READ settingsError NOTIFY settingsErrorChanged)

public:
    enum DevicePanelState
    {
        Products = 0,
        Found = 1
    };
    Q_ENUM(DevicePanelState)

    enum OnlineState
    {
        Initializing = 0,
        Online = 1,
        Offline = 2
    };
    Q_ENUM(OnlineState)

    enum PageState
    {
        MixerLanding = 0,
        SpeakersLanding = 1,
        Mixer = 2,
        Speakers = 3,
        ChInput = 4,
        ChFX = 5,
        ChDynamics = 6,
        ChEQ = 7,
        ChGEQ = 8,
        ChPan = 9,
        ChREMBA = 10,
        GroupEQ = 11,
        GroupDelay = 12,
        SpeakerSetting = 13
    };
    Q_ENUM(PageState)

    enum AppMode
    {
        SetupMode = 0,
        GoLiveMode = 1
    };
    Q_ENUM(AppMode)

    // Seconds since the epoch; the measurement of the time spent in each mode reads it.
    using Clock = std::function<qint64()>;

    // The Wi-Fi provisioning line goes to this path of every found loudspeaker.
    static constexpr const char* WifiProvisioningPath = ConsolePaths::WifiProvisioningPath;
    // After provisioning, networking restarts this long after it was stopped.
    static constexpr int ProvisioningRestartDelayMs = 20000;
    // Networking stops this long after the provisioning lines were handed over, so that they
    // leave (a line waits while the loudspeaker still owes an answer) before the sockets close.
    static constexpr int ProvisioningStopDelayMs = 1000;

    explicit ApplicationState(SpeakersModeModel* speakers = nullptr, FileService* fileService = nullptr,
                              QObject* parent = nullptr);
    ~ApplicationState() override;

    // The way to the application object: none until one is handed (the process's own, by whoever
    // made both; tests hand a fake).
    void setApplicationLink(std::unique_ptr<IApplicationLink> link);
    // Replaces the clock and starts measuring the current mode from its present time.
    void setClock(Clock clock);
    // How long after provisioning networking stops; 0 stops it at once (tests).
    void setProvisioningStopDelayMs(int ms) { m_provisioningStopDelayMs = ms; }

    DevicePanelState devPanelState() const { return m_devPanelState; }
    void setDevPanelState(DevicePanelState state);
    OnlineState onlineState() const { return m_onlineState; }
    void setOnlineState(OnlineState state);
    PageState pageState() const { return m_pageState; }

    MixerModel* mixerModel() const { return m_mixerModel; }
    // Stores the model; the caller announces the change.
    void setMixerModel(MixerModel* mixerModel) { m_mixerModel = mixerModel; }
    // Stores the model and announces it.
    void setMixerModelProperty(MixerModel* mixerModel);

    bool modelDirty() const override { return m_modelDirty; }
    void clearModelDirty() override;
    void makeModelDirty(bool dirty) override;

    ChModel* selectedChannel() const { return m_selectedChannel; }
    MixerChModel* selectedMixerChannel() const { return m_selectedMixerChannel; }
    bool initialMixer() const { return m_initialMixer; }

    bool inMixerMode() const override { return m_inMixerMode; }
    void setInMixerMode(bool on);
    bool inChannelControls() const;
    bool showLeftColumn() const;
    QString appVersion() const;

    EqModel* eqModel() const { return m_eqModel; }
    GroupDelayModel* delayModel() const { return m_delayModel; }
    void setDelayModel(GroupDelayModel* model);
    CompressorModel* dynModel() const { return m_dynModel; }
    void setDynModel(CompressorModel* model);

    bool allowMixers() const { return m_allowMixers; }
    void setAllowMixers(bool allowed);

    QString wapSSID() const override { return m_wapSSID; }
    void setWapSSID(const QString& ssid);
    QString wapPwd() const override { return m_wapPwd; }
    void setWapPwd(const QString& pwd);
    void setShowPwd(bool show);
    int wapSecurity() const override { return m_wapSecurity; }
    // Why the last write of the store failed, or what is wrong with it as read; empty when all is well.
    QString settingsError() const { return m_settingsError; }
    void setWapSecurity(int security);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString& name);
    QString venueName() const;
    void setVenueName(const QString& name);

    bool audibleLocate() const override { return m_audibleLocate; }
    void setAudibleLocate(bool on);
    bool slowMeters() const { return m_slowMeters; }
    void setSlowMeters(bool on);
    void setShowHelp(bool show);

    QString faderUpdateInterval() const { return m_faderUpdateInterval; }
    void setFaderUpdateInterval(const QString& interval);
    QString meterUpdateInterval() const { return m_meterUpdateInterval; }
    void setMeterUpdateInterval(const QString& interval);
    QString discoUpdateInterval() const { return m_discoUpdateInterval; }
    void setDiscoUpdateInterval(const QString& interval);
    QString keepAliveTimeoutInterval() const { return m_keepAliveTimeoutInterval; }
    void setKeepAliveTimeoutInterval(const QString& interval);

    bool subscribeMeters() const override { return m_subscribeMeters; }

    // The application context's reads and calls that the state's own members do not name.
    bool isOnline() const override { return m_onlineState == Online; }
    void makeOnline() override { setOnlineState(Online); }
    void refreshLeftColumn() override { emit showLeftColumnChanged(); }
    bool placingFoundSpeakers() const override { return m_devPanelState == Found; }
    void showMixerLanding() override { setPageState(MixerLanding); }
    void showMixer() override { setPageState(Mixer); }
    void showTourTip(const QString& stepID) override;
    void rearmTourTip(const QString& stepID) override;
    void reportInstrumentUsed(const QString& instrumentKey) override;
    void reportDevicesUsed(const QStringList& deviceIds) override;
    void setSubscribeMeters(bool on);

    AppMode appMode() const { return m_appMode; }

public slots:
    double minimumMouseSide() const { return m_minimumMouseSide; }
    void setMinimumMouseSide(double value);
    // The side of a touch target for a dimension: never below a square whose diagonal is
    // 13 mm on the primary screen; 0 for a dimension of (about) 0.
    double scaleMouseArea(double dimension);
    void setSelectedChannel(Nestra::ChModel* val);
    void setSelectedMixerChannel(Nestra::MixerChModel* val);
    void reset() override;
    void clearInitialMixer();
    void setInitialMixer() override;
    void setPageState(Nestra::ApplicationState::PageState value);
    void setModelDirty() override;
    void setAppOffline();
    void setAppOnline();
    // Asks for (or withdraws) the search for a loudspeaker running its own access point: the
    // protocol driver is told when there is one; apModeSearch keeps the request either way.
    void findAPModeSpeaker(bool isAPMode);
    // Whether the access-point search was last asked for rather than withdrawn.
    bool apModeSearch() const { return m_apModeSearch; }
    // Sends the Wi-Fi network to every found loudspeaker that has a connection (the first one
    // marked as the group's when group is true), then restarts networking. Refuses, in
    // wapProvisioningError, what provisioningRefusal refuses; names there too the loudspeakers
    // that could not be reached.
    void setWAP(bool group);
    // Why a network name and pass phrase cannot be sent unchanged, naming the character, or,
    // with WPA2 security, why the pass phrase is not a WPA2 one, naming the rule; empty when
    // they can be sent.
    QString provisioningRefusal(const QString& ssid, const QString& pwd, int security) const;
    // Keeps the network name and pass phrase only when the store took them.
    bool writeWapSettings(const QString& ssid, const QString& pwd);
    void readWapSettings();
    bool writeSystemSettings();
    void readSystemSettings();
    // Remembers the file service's current venue in the settings.
    bool setCurrentFile();
    // Loads the remembered venue when its file still exists.
    void readCurrentFile();
    bool showHelpVal() const { return m_showHelp; }
    void setSelectedGroupDelayModel();
    void setEqModel();
    bool showPwd() const { return m_showPwd; }
    void setAppMode(Nestra::ApplicationState::AppMode appMode);

signals:
    void devPanelStateChanged();
    void onlineStateChanged();
    void pageStateChanged();
    void mixerModelChanged();
    void dirtyChanged();
    void selectedChannelChanged();
    void minimumMouseSideChanged();
    void initialMixerChanged();
    void inMixerModeChanged(bool mixerMode);
    void inChannelControlsChanged();
    void showLeftColumnChanged();
    void eqModelChanged();
    void delayModelChanged();
    void dynModelChanged();
    void allowMixersChanged();
    void wapSSIDChanged();
    void wapPwdChanged();
    void showPwdChanged();
    void apModeSearchChanged();
    void wapSecurityChanged();
    void bandNameChanged();
    void venueNameChanged();
    void audibleLocateChanged();
    void slowMetersChanged();
    void showHelpChanged();
    void faderUpdateIntervalChanged();
    void meterUpdateIntervalChanged();
    void discoUpdateIntervalChanged();
    void keepAliveTimeoutIntervalChanged();
    void subscribeMetersChanged();
    void appModeChanged(Nestra::ApplicationState::AppMode appMode);
    // Wi-Fi provisioning was refused or did not reach every loudspeaker; the message says why
    // and names the loudspeakers that did not get the network.
    void wapProvisioningError(const QString& message);
    // Raised after every failed write of the store (also with the same text) and when a write
    // succeeds again.
    void settingsErrorChanged();

private:
    // Writes one group of the store; false, with settingsError set, when it failed.
    bool writeSettings(const QString& group, const QList<QPair<QString, QVariant>>& values);
    // Sets settingsError when the store reads as damaged (it is kept aside before the next write).
    void reportStoreDamage();

    // Stores value and signals, unless field already holds it.
    template <typename T>
    void assignAndAnnounce(T& field, const T& value, void (ApplicationState::*changed)());
    void signalPageChange();
    void adjustKeepAliveTimeout();

    bool m_inMixerMode = true;
    MixerModel* m_mixerModel = nullptr;
    DevicePanelState m_devPanelState = Products;
    OnlineState m_onlineState = Initializing;
    PageState m_pageState = Speakers;
    bool m_modelDirty = false;
    ChModel* m_selectedChannel = nullptr;
    MixerChModel* m_selectedMixerChannel = nullptr;
    double m_minimumMouseSide = 0;
    bool m_initialMixer = true;
    EqModel* m_eqModel = nullptr;
    CompressorModel* m_dynModel = nullptr;
    GroupDelayModel* m_delayModel = nullptr;
    SpeakersModeModel* m_speakersModeModel;
    FileService* m_fileService;
    bool m_allowMixers = true;
    QString m_wapSSID;
    QString m_wapPwd;
    int m_wapSecurity = 0;
    QString m_settingsError;
    bool m_audibleLocate = false;
    bool m_slowMeters = false;
    bool m_showHelp = true;
    bool m_showPwd = false;
    bool m_apModeSearch = false;
    int m_provisioningStopDelayMs = ProvisioningStopDelayMs;
    QString m_faderUpdateInterval;
    QString m_meterUpdateInterval;
    QString m_discoUpdateInterval;
    QString m_keepAliveTimeoutInterval;
    bool m_subscribeMeters = true;
    QString m_bandName;
    AppMode m_appMode = SetupMode;
    qint64 m_modeStart = 0;

    Clock m_clock;
    std::unique_ptr<IApplicationLink> m_link;
};

} // namespace Nestra
