/*
 * Turns reports from the scene and the models into queries and hands them to AppAnalyticsPrivate,
 * which queues and posts them. Each send function starts from the delivery part's standard query,
 * adds its own fields, the application's name and version and the custom values, and enqueues the
 * result. The functions for unique items first check the user's choice and then the lists of ids
 * already reported, which are loaded at construction and saved at destruction. Settings changes
 * are committed to the store before this object acts on them, except a refusal, which takes effect
 * regardless.
 */
#include "App/AppAnalytics.h"

#include "App/AppAnalyticsPrivate.h"
#include "Configuration.h"
#include "Model/mixer/DiscoveredDeviceListModel.h"
#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QSysInfo>
#include <QtDebug>

#include <utility>

namespace {

const QString DevicesFile = QStringLiteral("uniqueDevices.json");
const QString MixersFile = QStringLiteral("uniqueMixers.json");
const QString SpeakersFile = QStringLiteral("uniqueSpeakers.json");

// An empty result means that there is no data folder; the constructor and the destructor then skip
// the file.
QString listPath(const QString& fileName)
{
    const QString folder = AppAnalytics::dataFolder();
    return folder.isEmpty() ? QString() : folder + fileName;
}

// The operating-system text of the platform event.
QString operatingSystem()
{
    const QString type = QSysInfo::productType();
    const QString version = QSysInfo::productVersion();
    if (type.compare(QLatin1String("ios"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("iOS; ") + version;
    }
    if (type.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Windows; ") + version;
    }
    // QSysInfo names the Mac "osx" or "macos" depending on the Qt version; both give the same
    // text.
    if (type.compare(QLatin1String("osx"), Qt::CaseInsensitive) == 0 ||
        type.compare(QLatin1String("macos"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("OSX; ") + version;
    }
    return type + QStringLiteral("; ") + version;
}

// Appends the application's name and version.
void addApplication(QUrlQuery& query)
{
    query.addQueryItem(QStringLiteral("an"), QString::fromLatin1(Nestra::Configuration::ApplicationName));
    query.addQueryItem(QStringLiteral("av"), QString::fromLatin1(Nestra::Configuration::ApplicationVersion));
}

// Appends each custom value, in ascending order of the names.
void addCustomValues(QUrlQuery& query, const QVariantMap& customValues)
{
    for (auto it = customValues.cbegin(); it != customValues.cend(); ++it) {
        query.addQueryItem(it.key(), it.value().toString());
    }
}

// Records an id; false when it was recorded already.
bool record(QJsonArray& list, const QString& id)
{
    // The list keeps each id once. The id is added before the caller sends anything, so an id
    // repeated within one call is reported once.
    if (list.contains(id)) {
        return false;
    }
    list.append(id);
    return true;
}

} // namespace

const QString AppAnalytics::EnabledKey = QStringLiteral("AppAnalytics-Enabled");
const QString AppAnalytics::PlatformKey = QStringLiteral("AppAnalytics-OS");

AppAnalytics* AppAnalytics::getInstance(QObject* parent)
{
    static AppAnalytics* analytics = new AppAnalytics(parent);
    return analytics;
}

AppAnalytics::AppAnalytics(QObject* parent)
    : QObject(parent)
    , m_d(new AppAnalyticsPrivate({[this] { return m_isAnalyticsAllowed; },
                                   [this](const QString& error) { setFileError(error); },
                                   [this](bool sending) { emit isSendingChanged(sending); }},
                                  this))
{
    // The slot gets the mixer list at each change, and the recorded serial numbers keep known
    // mixers from being reported again.
    connect(Nestra::DiscoveredDeviceListModel::instance(QCoreApplication::instance()),
            &Nestra::DiscoveredDeviceListModel::mixerListChanged, this, &AppAnalytics::sendUniqueMixerEvents);
    for (auto [list, name] :
         {std::pair(&m_reportedDevices, DevicesFile), std::pair(&m_reportedMixers, MixersFile),
          std::pair(&m_reportedSpeakers, SpeakersFile)}) {
        const QString path = listPath(name);
        QString error;
        if (!path.isEmpty()) {
            *list = AppAnalyticsPrivate::readArrayFile(path, &error);
        }
        if (!error.isEmpty()) {
            qWarning().noquote() << error;
            setFileError(error);
        }
    }
    // Reporting is on until the store holds another choice. The choice is read before the saved
    // hits are restored, so the delivery part, which asks for it through its callback, gets the
    // stored value and not the member's default.
    m_isAnalyticsAllowed = Nestra::SettingsStoreReader().value(EnabledKey, true).toBool();
    // Hits an earlier run saved, whether or not this platform ever reports the application active.
    m_d->restoreSavedHits();

    connect(&m_keepAliveTimer, &QTimer::timeout, this, &AppAnalytics::sendKeepAliveEvent);
    m_keepAliveTimer.start(KeepAliveIntervalMs);
}

AppAnalytics::~AppAnalytics()
{
    // A list that cannot be saved keeps its old file; its new entries are reported again in the
    // next run.
    for (auto [list, name] :
         {std::pair(&m_reportedDevices, DevicesFile), std::pair(&m_reportedMixers, MixersFile),
          std::pair(&m_reportedSpeakers, SpeakersFile)}) {
        const QString path = listPath(name);
        QString error;
        // An empty list is not written, so it never replaces an existing file.
        if (!path.isEmpty() && !list->isEmpty() &&
            !AppAnalyticsPrivate::writeArrayFile(path, *list, &error)) {
            qWarning().noquote() << error;
        }
    }
    // The delivery part saves the queue and reads this service's choice while doing so.
    delete m_d;
}

QString AppAnalytics::dataFolder()
{
    return AppAnalyticsPrivate::dataFolder();
}

QString AppAnalytics::viewportSize() const
{
    return m_d->viewportSize();
}

void AppAnalytics::setViewportSize(const QString& viewportSize)
{
    // An unchanged value raises no signal, which keeps property bindings from running in circles.
    // The language and tracking ID setters work the same way.
    if (viewportSize != m_d->viewportSize()) {
        m_d->setViewportSize(viewportSize);
        emit viewportSizeChanged();
    }
}

QString AppAnalytics::language() const
{
    return m_d->language();
}

void AppAnalytics::setLanguage(const QString& language)
{
    if (language != m_d->language()) {
        m_d->setLanguage(language);
        emit languageChanged();
    }
}

QString AppAnalytics::trackingID() const
{
    return m_d->trackingId();
}

void AppAnalytics::setTrackingID(const QString& trackingId)
{
    if (trackingId != m_d->trackingId()) {
        m_d->setTrackingId(trackingId);
        emit trackingIDChanged();
    }
}

int AppAnalytics::sendInterval() const
{
    return m_d->sendInterval();
}

void AppAnalytics::setSendInterval(int intervalMs)
{
    // The same interval is not passed on, so setting it again does not restart a running send
    // timer.
    if (intervalMs != m_d->sendInterval()) {
        m_d->setSendInterval(intervalMs);
        emit sendIntervalChanged();
    }
}

bool AppAnalytics::isSending() const
{
    return m_d->isSending();
}

QNetworkAccessManager* AppAnalytics::networkAccessManager() const
{
    return m_d->networkAccessManager();
}

void AppAnalytics::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    QNetworkAccessManager* current = m_d->networkAccessManager();
    // Only a manager parented to this object or to the delivery part is released; one that belongs
    // to a QML engine has another owner. Setting the current manager again must not delete it,
    // hence the comparison.
    if (current && current != manager && (current->parent() == this || current->parent() == m_d)) {
        current->deleteLater();
    }
    m_d->setNetworkAccessManager(manager);
}

void AppAnalytics::classBegin()
{
    // qmlEngine returns null for an object that QML did not create, which then keeps the manager
    // it has. The engine's manager stays the engine's own, so a later change of manager does not
    // delete it.
    if (QQmlEngine* engine = qmlEngine(this)) {
        setNetworkAccessManager(engine->networkAccessManager());
    }
}

void AppAnalytics::componentComplete() {}

void AppAnalytics::sendScreenView(const QString& screenName, const QVariantMap& customValues)
{
    QUrlQuery query = m_d->buildStandardPostQuery(QStringLiteral("screenview"));
    // The name of the screen; a view named "Mixer" adds cd=Mixer.
    query.addQueryItem(QStringLiteral("cd"), screenName);
    addApplication(query);
    addCustomValues(query, customValues);
    m_d->enqueQueryWithCurrentTime(query);
}

void AppAnalytics::sendEvent(const QString& category, const QString& action, const QString& label,
                             const QVariant& value, const QVariantMap& customValues)
{
    QUrlQuery query = m_d->buildStandardPostQuery(QStringLiteral("event"));
    addApplication(query);
    query.addQueryItem(QStringLiteral("ec"), category);
    query.addQueryItem(QStringLiteral("ea"), action);
    // An empty label and an invalid value are left out altogether. A value of 0 is a valid
    // QVariant and is sent as ev=0.
    if (!label.isEmpty()) {
        query.addQueryItem(QStringLiteral("el"), label);
    }
    if (value.isValid()) {
        query.addQueryItem(QStringLiteral("ev"), value.toString());
    }
    addCustomValues(query, customValues);
    m_d->enqueQueryWithCurrentTime(query);
}

void AppAnalytics::sendException(const QString& exceptionDescription, bool exceptionFatal,
                                 const QVariantMap& customValues)
{
    QUrlQuery query = m_d->buildStandardPostQuery(QStringLiteral("exception"));
    addApplication(query);
    query.addQueryItem(QStringLiteral("exd"), exceptionDescription);
    // The flag is sent for both cases, as 1 or 0, so a non-fatal exception is marked as such.
    query.addQueryItem(QStringLiteral("exf"), exceptionFatal ? QStringLiteral("1") : QStringLiteral("0"));
    addCustomValues(query, customValues);
    m_d->enqueQueryWithCurrentTime(query);
}

void AppAnalytics::startSession()
{
    // The session mark travels as a custom value: sc=start is appended after the event's own
    // fields, and endSession sends sc=end.
    sendEvent(QStringLiteral("Session"), QStringLiteral("Start"), QString(), QVariant(),
              {{QStringLiteral("sc"), QStringLiteral("start")}});
}

void AppAnalytics::endSession()
{
    sendEvent(QStringLiteral("Session"), QStringLiteral("End"), QString(), QVariant(),
              {{QStringLiteral("sc"), QStringLiteral("end")}});
}

void AppAnalytics::sendUniqueDeviceEvents(const QStringList& deviceList)
{
    // Pairs of id prefix and event action. The first prefix that matches wins, so a prefix that
    // begins another one would have to stand after it.
    static const std::pair<const char*, const char*> kinds[] = {
        {"Varet", "Mic_Varet"}, {"Lunet", "Mic_Lunet"}, {"Ebrin", "Ebrin"}, {"VOMO_DI", "Vomo_di"}};
    // Checked before anything is recorded: an id seen while reporting is off stays unrecorded and
    // can still be reported once it is on.
    if (!m_isAnalyticsAllowed) {
        return;
    }
    for (const QString& id : deviceList) {
        // Recording comes before the prefix test, so an id of no listed kind is remembered as
        // well, without an event. The id "varet-12" is recorded and sends the action "Mic_Varet",
        // as case does not matter.
        if (!record(m_reportedDevices, id)) {
            continue;
        }
        for (const auto& [prefix, action] : kinds) {
            if (id.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
                sendEvent(QStringLiteral("ioNexaDevice"), QLatin1String(action));
                break;
            }
        }
    }
}

void AppAnalytics::sendUniqueMixerEvents(const QMap<QString, QString>& mixerList)
{
    if (!m_isAnalyticsAllowed) {
        return;
    }
    for (auto it = mixerList.cbegin(); it != mixerList.cend(); ++it) {
        if (record(m_reportedMixers, it.key())) {
            // The model token becomes the action and the serial number the label. Since only the
            // serial number is recorded, a mixer whose token changes later is not reported again.
            sendEvent(QStringLiteral("MixerRivoType"), it.value(), it.key());
        }
    }
}

void AppAnalytics::sendUniqueSpeakerEvents(const QString& modelName, const QString& macAddress)
{
    // The order matters: record changes the list, so it must run only when reporting is allowed.
    if (m_isAnalyticsAllowed && record(m_reportedSpeakers, macAddress)) {
        sendEvent(QStringLiteral("SpeakerType"), modelName, macAddress);
    }
}

void AppAnalytics::sendKeepAliveEvent()
{
    // A waiting hit already shows that the application is running, so the event is queued only
    // when the queue is empty.
    if (m_d->queue().isEmpty() && m_isAnalyticsAllowed) {
        sendEvent(QStringLiteral("KeepAlive"), QStringLiteral("KeepAliveEvent"));
    }
}

void AppAnalytics::sendPlatformData()
{
    // The presence of the key decides, not its value.
    if (!m_isAnalyticsAllowed || Nestra::SettingsStoreReader().contains(PlatformKey)) {
        return;
    }
    // Queued only once the store remembers it, so that no later run reports the platform again.
    Nestra::PrivateSettingsFile store(Nestra::PrivateSettingsFile::applicationStore());
    store.setValue(PlatformKey, true);
    const bool saved = store.commit();
    // Called after success too: the empty text then clears an earlier error.
    setFileError(store.errorString());
    if (saved) {
        sendEvent(QStringLiteral("Platform"), operatingSystem());
    }
}

void AppAnalytics::setIsAnalyticsAllowed(bool allowed)
{
    Nestra::PrivateSettingsFile store(Nestra::PrivateSettingsFile::applicationStore());
    store.setValue(EnabledKey, allowed);
    const bool saved = store.commit();
    // Set before the choice is applied, so fileError already tells why when
    // isAnalyticsAllowedChanged reports that switching on did not work.
    setFileError(store.errorString());
    // The user's refusal holds for this run even when the store did not take it.
    if (saved || !allowed) {
        m_isAnalyticsAllowed = allowed;
    }
    // Tests the choice now in force, not the argument. If switching on fails while reporting is
    // off, the choice stays off; if switching off fails to save, it is off all the same and the
    // waiting hits are dropped.
    if (!m_isAnalyticsAllowed) {
        m_d->discardHits();
    }
    // Raised even when the value did not change, so a control that was switched on in vain can
    // return to the real state.
    emit isAnalyticsAllowedChanged(m_isAnalyticsAllowed);
}

void AppAnalytics::setFileError(const QString& error)
{
    // Quiet only when both the new and the stored text are empty. The same failure twice signals
    // twice, so a listener can show it again, while a run of successes signals nothing.
    if (!error.isEmpty() || error != m_fileError) {
        m_fileError = error;
        emit fileErrorChanged();
    }
}

void AppAnalytics::startSending()
{
    if (!m_d->isSending()) {
        // Posting is started by raising the delivery part's own signal. The check above keeps a
        // second post from starting beside one that is under way.
        emit m_d->postNextMessage();
    }
}
