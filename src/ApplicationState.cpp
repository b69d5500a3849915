#include "ApplicationState.h"

#include "App/AppAnalytics.h"
#include "App/OnBoardingWizard.h"
#include "Configuration.h"
#include "Constants.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "NoApplicationLink.h"
#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"
#include "WifiProvisioning.h"
#include "ostrel3/runtime/COstrel3DLL.h"
#include "ostrel3/runtime/IOstrelCommandResponse.h"
#include "sarn/runtime/Device.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcAppState, "ombrel.appstate")

const QString WapGroup = QStringLiteral("WAP");
const QString SystemGroup = QStringLiteral("System");
const QString VenueGroup = QStringLiteral("Venue");

// Whole-number text; anything that is no number counts as 0.
int wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Rounds a non-zero value to a multiple of step: down, or up when the remainder reaches
// threshold.
QString roundedInterval(const QString& text, int step, int threshold)
{
    const int value = wholeNumber(text);
    if (value == 0) {
        return QStringLiteral("0");
    }
    return QString::number((value / step) * step + (value % step >= threshold ? step : 0));
}

QString durationClass(qint64 seconds)
{
    if (seconds <= 120) {
        return QStringLiteral("0-120 seconds");
    }
    if (seconds <= 600) {
        return QStringLiteral("2-10 minutes");
    }
    if (seconds <= 1800) {
        return QStringLiteral("10-30 minutes");
    }
    if (seconds <= 3600) {
        return QStringLiteral("30-60 minutes");
    }
    if (seconds <= 7200) {
        return QStringLiteral("1-2 hours");
    }
    return QStringLiteral("More than 2 hours");
}

} // namespace

ApplicationState::ApplicationState(SpeakersModeModel* speakers, FileService* fileService, QObject* parent)
    : ApplicationContext(parent)
    , m_speakersModeModel(speakers)
    , m_fileService(fileService)
    , m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
    , m_link(std::make_unique<NoApplicationLink>())
{
    connect(this, &ApplicationState::onlineStateChanged, this, &ApplicationContext::onlineChanged);
    connect(this, &ApplicationState::inMixerModeChanged, this, &ApplicationContext::mixerModeChanged);
    qRegisterMetaType<ApplicationState::AppMode>("Nestra::ApplicationState::AppMode");
    emit allowMixersChanged();
    if (m_speakersModeModel) {
        connect(m_speakersModeModel, &SpeakersModeModel::selectedGroupChanged, this,
                &ApplicationState::setSelectedGroupDelayModel);
        connect(m_speakersModeModel, &SpeakersModeModel::eqModelChanged, this, &ApplicationState::setEqModel,
                Qt::DirectConnection);
    }
    m_modeStart = m_clock();
}

ApplicationState::~ApplicationState() = default;

template <typename T>
void ApplicationState::assignAndAnnounce(T& field, const T& value, void (ApplicationState::*changed)())
{
    if (field != value) {
        field = value;
        emit(this->*changed)();
    }
}

void ApplicationState::setApplicationLink(std::unique_ptr<IApplicationLink> link)
{
    m_link = std::move(link);
}

void ApplicationState::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_modeStart = m_clock();
}

void ApplicationState::setDevPanelState(DevicePanelState state)
{
    if (state == m_devPanelState) {
        return;
    }
    if (m_speakersModeModel) {
        const bool speakerDropped = m_speakersModeModel->selectedSpeaker() != nullptr;
        m_speakersModeModel->unselectSpeaker();
        // The list switches when the last loudspeaker leaves or the first comes back, as they
        // all do after new Wi-Fi settings. In Go Live the strip always stands for part of the
        // system: the whole system takes over from the loudspeaker that was dropped.
        if (speakerDropped && m_appMode == GoLiveMode &&
            m_speakersModeModel->selectedGroupType() == QmlEnums::None) {
            m_speakersModeModel->setSelectedGroupType(QmlEnums::SystemGroup);
        }
    }
    m_devPanelState = state;
    emit devPanelStateChanged();
}

void ApplicationState::setOnlineState(OnlineState state)
{
    m_onlineState = state;
    emit onlineStateChanged();
}

void ApplicationState::setMixerModelProperty(MixerModel* mixerModel)
{
    m_mixerModel = mixerModel;
    emit mixerModelChanged();
}

void ApplicationState::setModelDirty()
{
    makeModelDirty(true);
}

void ApplicationState::clearModelDirty()
{
    makeModelDirty(false);
}

void ApplicationState::makeModelDirty(bool dirty)
{
    assignAndAnnounce(m_modelDirty, dirty, &ApplicationState::dirtyChanged);
}

void ApplicationState::setInMixerMode(bool on)
{
    if (on == m_inMixerMode) {
        return;
    }
    m_inMixerMode = on;
    emit inMixerModeChanged(on);
}

bool ApplicationState::inChannelControls() const
{
    return m_pageState >= ChInput && m_pageState <= SpeakerSetting;
}

bool ApplicationState::showLeftColumn() const
{
    if (!m_inMixerMode) {
        return m_pageState != SpeakersLanding;
    }
    if (m_mixerModel) {
        if (m_mixerModel->editMixer()) {
            return true;
        }
        const MixerModel::MasterModes mode = m_mixerModel->mode();
        if (mode == MixerModel::ModeAuxes || mode == MixerModel::ModeGroups) {
            return false;
        }
    }
    return inChannelControls();
}

QString ApplicationState::appVersion() const
{
    return QString::fromLatin1(Configuration::ApplicationVersion);
}

void ApplicationState::setDelayModel(GroupDelayModel* model)
{
    assignAndAnnounce(m_delayModel, model, &ApplicationState::delayModelChanged);
}

void ApplicationState::setDynModel(CompressorModel* model)
{
    m_dynModel = model;
    emit dynModelChanged();
}

void ApplicationState::setAllowMixers(bool allowed)
{
    m_allowMixers = allowed;
    if (!allowed) {
        if (m_inMixerMode) {
            m_inMixerMode = false;
            emit inMixerModeChanged(false);
        }
        if (m_pageState == MixerLanding || m_pageState == Mixer) {
            m_pageState = Speakers;
            signalPageChange();
        }
    }
    emit allowMixersChanged();
}

void ApplicationState::setWapSSID(const QString& ssid)
{
    assignAndAnnounce(m_wapSSID, ssid, &ApplicationState::wapSSIDChanged);
}

void ApplicationState::setWapPwd(const QString& pwd)
{
    assignAndAnnounce(m_wapPwd, pwd, &ApplicationState::wapPwdChanged);
}

void ApplicationState::setShowPwd(bool show)
{
    assignAndAnnounce(m_showPwd, show, &ApplicationState::showPwdChanged);
}

void ApplicationState::setWapSecurity(int security)
{
    assignAndAnnounce(m_wapSecurity, security, &ApplicationState::wapSecurityChanged);
}

void ApplicationState::setBandName(const QString& name)
{
    assignAndAnnounce(m_bandName, name, &ApplicationState::bandNameChanged);
}

QString ApplicationState::venueName() const
{
    return m_fileService ? m_fileService->fileName() : QString();
}

void ApplicationState::setVenueName(const QString& name)
{
    if (m_fileService) {
        m_fileService->setFileName(name);
    }
    emit venueNameChanged();
}

void ApplicationState::setAudibleLocate(bool on)
{
    assignAndAnnounce(m_audibleLocate, on, &ApplicationState::audibleLocateChanged);
}

void ApplicationState::setSlowMeters(bool on)
{
    assignAndAnnounce(m_slowMeters, on, &ApplicationState::slowMetersChanged);
}

void ApplicationState::setShowHelp(bool show)
{
    m_showHelp = show;
    emit showHelpChanged();
}

void ApplicationState::setFaderUpdateInterval(const QString& interval)
{
    m_faderUpdateInterval = roundedInterval(interval, 50, 25);
    emit faderUpdateIntervalChanged();
}

void ApplicationState::setMeterUpdateInterval(const QString& interval)
{
    m_meterUpdateInterval = roundedInterval(interval, 150, 75);
    emit meterUpdateIntervalChanged();
}

void ApplicationState::setDiscoUpdateInterval(const QString& interval)
{
    m_discoUpdateInterval = interval;
    adjustKeepAliveTimeout();
    emit discoUpdateIntervalChanged();
}

void ApplicationState::setKeepAliveTimeoutInterval(const QString& interval)
{
    m_keepAliveTimeoutInterval = interval;
    adjustKeepAliveTimeout();
    emit keepAliveTimeoutIntervalChanged();
}

// The keep-alive time-out must exceed the discovery interval: at least twice of it.
void ApplicationState::adjustKeepAliveTimeout()
{
    int discovery = wholeNumber(m_discoUpdateInterval);
    if (discovery == 0) {
        discovery = 10;
    }
    int keepAlive = wholeNumber(m_keepAliveTimeoutInterval);
    if (keepAlive == 0) {
        keepAlive = 60;
    }
    if (discovery >= keepAlive) {
        m_keepAliveTimeoutInterval = QString::number(2 * discovery);
        emit keepAliveTimeoutIntervalChanged();
    }
}

void ApplicationState::setSubscribeMeters(bool on)
{
    assignAndAnnounce(m_subscribeMeters, on, &ApplicationState::subscribeMetersChanged);
}

void ApplicationState::setMinimumMouseSide(double value)
{
    m_minimumMouseSide = value;
    emit minimumMouseSideChanged();
}

double ApplicationState::scaleMouseArea(double dimension)
{
    if (m_minimumMouseSide == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dotsPerMm = (screen ? screen->physicalDotsPerInch() : 96.0) / 25.4;
        setMinimumMouseSide(dotsPerMm * 13 / 1.414);
    }
    if (std::abs(dimension) <= 0.001) {
        return 0;
    }
    return std::max(m_minimumMouseSide, dimension);
}

void ApplicationState::setSelectedChannel(ChModel* val)
{
    if (m_mixerModel) {
        const MixerModel::MasterModes mode = m_mixerModel->mode();
        if (mode >= MixerModel::ModeAux1 && mode <= MixerModel::ModeAux4) {
            return;
        }
        m_mixerModel->unSelectAllChannels();
    }
    m_selectedChannel = val;
    if (val) {
        val->setSelected(true);
    }
    emit selectedChannelChanged();
}

void ApplicationState::setSelectedMixerChannel(MixerChModel* val)
{
    m_selectedMixerChannel = val;
    setSelectedChannel(val);
}

void ApplicationState::reset()
{
    if (m_speakersModeModel) {
        m_speakersModeModel->setSelectedGroupType(QmlEnums::None);
        m_speakersModeModel->unselectSpeaker();
    }
}

void ApplicationState::clearInitialMixer()
{
    m_initialMixer = false;
    emit initialMixerChanged();
}

void ApplicationState::setInitialMixer()
{
    m_initialMixer = true;
}

void ApplicationState::setPageState(PageState value)
{
    m_pageState = value;
    switch (value) {
    case ChDynamics:
        if (m_selectedChannel) {
            setDynModel(m_selectedChannel->dynModel());
        }
        break;
    case ChEQ:
    case GroupEQ:
        setEqModel();
        break;
    case GroupDelay:
        setSelectedGroupDelayModel();
        break;
    default:
        break;
    }
    signalPageChange();
}

void ApplicationState::signalPageChange()
{
    emit pageStateChanged();
    emit inChannelControlsChanged();
    emit showLeftColumnChanged();
}

void ApplicationState::setAppOffline()
{
    emit networkingClosing();
    // Saved first, then remembered: a layout never saved gets its name only when it is saved.
    if (m_fileService) {
        m_fileService->save();
    }
    setCurrentFile();
    setOnlineState(Offline);
}

void ApplicationState::setAppOnline()
{
    emit networkingStarting();
    setOnlineState(Online);
}

void ApplicationState::findAPModeSpeaker(bool isAPMode)
{
    if (m_apModeSearch != isAPMode) {
        m_apModeSearch = isAPMode;
        emit apModeSearchChanged();
    }
    if (Ostrel3::COstrel3DLL* driver = m_link->driver()) {
        driver->SetIsUnicastAPModeSpeaker(isAPMode);
    }
}

QString ApplicationState::provisioningRefusal(const QString& ssid, const QString& pwd, int security) const
{
    return WifiProvisioning::refusal(ssid, pwd, security);
}

void ApplicationState::setWAP(bool group)
{
    SpeakerListModel* found = m_speakersModeModel ? m_speakersModeModel->foundSpeakers() : nullptr;
    const int count = found ? found->rowCount() : 0;
    if (count == 0) {
        return;
    }
    const QString refusal = provisioningRefusal(m_wapSSID, m_wapPwd, m_wapSecurity);
    if (!refusal.isEmpty()) {
        emit wapProvisioningError(refusal);
        return;
    }

    const QByteArray plain = WifiProvisioning::text(m_wapSSID, m_wapPwd, m_wapSecurity, false);
    const QByteArray grouped = WifiProvisioning::text(m_wapSSID, m_wapPwd, m_wapSecurity, true);

    // A loudspeaker that cannot be reached is passed over: the others still get the network.
    QStringList missed;
    for (int row = 0; row < count; ++row) {
        SpeakerModel* speaker = found->deviceAt(row);
        Ostrel3::IOstrelCommandResponse* commands = m_link->exists() ? m_link->commandResponse() : nullptr;
        Ostrel3::ConnectionHandle connection = nullptr;
        if (commands && speaker && speaker->device()) {
            connection = m_link->connectionOf(speaker->device());
        }
        if (!connection) {
            const QString name = speaker ? speaker->name() : QString();
            missed << (name.isEmpty() ? tr("loudspeaker %1").arg(row + 1) : name);
            continue;
        }
        const QByteArray& text = row == 0 && group ? grouped : plain;
        commands->SendSetValue(connection, WifiProvisioningPath, text.constData(), nullptr);
    }
    // The loudspeakers leave for the new network; networking starts afresh to find them there,
    // once the lines had time to leave.
    if (m_provisioningStopDelayMs <= 0) {
        m_link->stopNetworking();
        m_link->startNetworking(ProvisioningRestartDelayMs);
    } else {
        QTimer::singleShot(m_provisioningStopDelayMs, this, [this] {
            m_link->stopNetworking();
            m_link->startNetworking(ProvisioningRestartDelayMs);
        });
    }
    if (!missed.isEmpty()) {
        const QString report =
            tr("The Wi-Fi network was not sent to: %1.").arg(missed.join(QStringLiteral(", ")));
        qCWarning(lcAppState).noquote() << report;
        emit wapProvisioningError(report);
    }
}

bool ApplicationState::writeSettings(const QString& group, const QList<QPair<QString, QVariant>>& values)
{
    PrivateSettingsFile store(
        PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication));
    for (const auto& [key, value] : values) {
        store.setValue(group + QLatin1Char('/') + key, value);
    }
    const bool saved = store.commit();
    if (!saved || !m_settingsError.isEmpty()) {
        m_settingsError = store.errorString();
        emit settingsErrorChanged();
    }
    return saved;
}

bool ApplicationState::writeWapSettings(const QString& ssid, const QString& pwd)
{
    if (!writeSettings(WapGroup, {{QStringLiteral("SSID"), ssid},
                                  {QStringLiteral("Pwd"), pwd},
                                  {QStringLiteral("Security"), m_wapSecurity}})) {
        return false;
    }
    m_wapSSID = ssid;
    m_wapPwd = pwd;
    return true;
}

void ApplicationState::reportStoreDamage()
{
    const QString damage = PrivateSettingsFile::damage(
        PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication));
    if (!damage.isEmpty()) {
        m_settingsError = damage;
        emit settingsErrorChanged();
    }
}

void ApplicationState::readWapSettings()
{
    reportStoreDamage();
    const SettingsStoreReader settings(speakerSettingsOrganization, speakerSettingsApplication);
    const QString group = WapGroup + QLatin1Char('/');
    m_wapSSID = settings.value(group + QStringLiteral("SSID")).toString();
    m_wapPwd = settings.value(group + QStringLiteral("Pwd")).toString();
    m_wapSecurity = settings.value(group + QStringLiteral("Security"), 0).toInt();
}

bool ApplicationState::writeSystemSettings()
{
    return writeSettings(SystemGroup,
                         {{QStringLiteral("AudibleLocate"), m_audibleLocate},
                          {QStringLiteral("SlowMeters"), m_slowMeters},
                          {QStringLiteral("ShowHelp"), m_showHelp},
                          {QStringLiteral("FaderUpdateInterval"), m_faderUpdateInterval},
                          {QStringLiteral("MeterUpdateInterval"), m_meterUpdateInterval},
                          {QStringLiteral("DiscoUpdateInterval"), m_discoUpdateInterval},
                          {QStringLiteral("KeepAliveTimeoutInterval"), m_keepAliveTimeoutInterval}});
}

void ApplicationState::readSystemSettings()
{
    reportStoreDamage();
    const SettingsStoreReader settings(speakerSettingsOrganization, speakerSettingsApplication);
    const QString group = SystemGroup + QLatin1Char('/');
    m_audibleLocate = settings.value(group + QStringLiteral("AudibleLocate"), false).toBool();
    m_slowMeters = settings.value(group + QStringLiteral("SlowMeters"), false).toBool();

    const auto ifStored = [&settings, &group](const char* key, auto apply) {
        const QString name = group + QLatin1String(key);
        if (settings.contains(name)) {
            apply(settings.value(name));
        }
    };
    ifStored("ShowHelp", [this](const QVariant& v) { setShowHelp(v.toBool()); });
    ifStored("FaderUpdateInterval", [this](const QVariant& v) { setFaderUpdateInterval(v.toString()); });
    ifStored("MeterUpdateInterval", [this](const QVariant& v) { setMeterUpdateInterval(v.toString()); });
    ifStored("DiscoUpdateInterval", [this](const QVariant& v) { setDiscoUpdateInterval(v.toString()); });
    ifStored("KeepAliveTimeoutInterval",
             [this](const QVariant& v) { setKeepAliveTimeoutInterval(v.toString()); });
}

bool ApplicationState::setCurrentFile()
{
    return writeSettings(
        VenueGroup, {{QStringLiteral("Filename"), m_fileService ? m_fileService->fileName() : QString()}});
}

void ApplicationState::readCurrentFile()
{
    const SettingsStoreReader settings(speakerSettingsOrganization, speakerSettingsApplication);
    const QString name = settings.value(VenueGroup + QStringLiteral("/Filename")).toString();
    if (m_fileService && !name.isEmpty() && QFileInfo::exists(m_fileService->existingFileName(name))) {
        m_fileService->readVenue(name);
    }
}

void ApplicationState::setSelectedGroupDelayModel()
{
    GroupDelayModel* model = nullptr;
    if (m_speakersModeModel) {
        switch (m_speakersModeModel->selectedGroupType()) {
        case QmlEnums::MainsLR:
            model = m_speakersModeModel->mainsDelayModel();
            break;
        case QmlEnums::SubsLR:
            model = m_speakersModeModel->subsDelayModel();
            break;
        default:
            break;
        }
    }
    setDelayModel(model);
}

void ApplicationState::setEqModel()
{
    EqModel* model = nullptr;
    if (m_inMixerMode) {
        if (!m_selectedChannel) {
            return;
        }
        model = m_selectedChannel->eqModel();
    } else if (m_speakersModeModel) {
        model = m_speakersModeModel->eqModel();
    }
    assignAndAnnounce(m_eqModel, model, &ApplicationState::eqModelChanged);
}

void ApplicationState::showTourTip(const QString& stepID)
{
    OnBoardingWizard::instance()->show(stepID, false);
}

void ApplicationState::rearmTourTip(const QString& stepID)
{
    OnBoardingWizard::instance()->setShown(stepID, false);
}

void ApplicationState::reportInstrumentUsed(const QString& instrumentKey)
{
    AppAnalytics::getInstance()->sendEvent(QStringLiteral("Instrument"), instrumentKey, QString(), QVariant(),
                                           {});
}

void ApplicationState::reportDevicesUsed(const QStringList& deviceIds)
{
    AppAnalytics::getInstance()->sendUniqueDeviceEvents(deviceIds);
}

void ApplicationState::setAppMode(AppMode appMode)
{
    if (appMode == m_appMode) {
        return;
    }
    const qint64 now = m_clock();
    const qint64 seconds = now - m_modeStart;
    const QString category =
        m_appMode == GoLiveMode ? QStringLiteral("TimeSpentInGoLive") : QStringLiteral("TimeSpentInSetup");
    AppAnalytics::getInstance()->sendEvent(category, durationClass(seconds),
                                           QString::number(seconds) + QStringLiteral(" seconds"));

    m_modeStart = now;
    m_appMode = appMode;
    emit appModeChanged(appMode);
    if (appMode == GoLiveMode && m_mixerModel) {
        m_mixerModel->sendDeviceListToAnalytics();
    }
}

} // namespace Nestra
