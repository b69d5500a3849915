/*
 * Queues usage hits, posts them one at a time over HTTP and keeps unsent ones in a JSON file while
 * the application is not active. A hit enters through the queue, is posted from its head on a
 * timer tick, and leaves the head once a 2xx status arrives; that success triggers the next post
 * directly, while a failure waits for the timer. On deactivation the queue moves to the file, and
 * on activation it comes back. The array of saved hits mirrors what the file holds between a save
 * and a restore, so that a second save can rewrite the file without losing the first.
 */
#include "App/AppAnalyticsPrivate.h"

#include "Configuration.h"
#include "Locations.h"
#include "Model/JsonDocumentReader.h"
#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"
#include "common/AtomicFileWriter.h"
#include "common/PlainFileReader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <QtDebug>

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Renaming this key would make the stored id read as empty, and the constructor would then create
// a new one.
const QString ClientIdKey = QStringLiteral("AppAnalytics-cid");
const QString UserIdKey = QStringLiteral("AppAnalytics-uid");
const QString QueueFileName = QStringLiteral("analyticsData.json");
// Larger files are no list of this application's and are not read.
constexpr std::uint64_t ListMaxSize = 16 * 1024 * 1024;

QString systemInformation()
{
    const QString type = QSysInfo::productType();
    if (type.compare(QLatin1String("ios"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("iPad; iOS 10.0");
    }
    if (type.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Windows; 7.0");
    }
    // Qt releases differ in which of the two names they report for this platform.
    if (type.compare(QLatin1String("osx"), Qt::CaseInsensitive) == 0 ||
        type.compare(QLatin1String("macos"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Macintosh; Mac OS 10.12");
    }
    return type + QStringLiteral("; ") + QSysInfo::productVersion();
}

QString screenResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is no size to read, so the hit carries a well-formed zero size.
    if (!screen) {
        return QStringLiteral("0x0");
    }
    const QSize size = screen->size();
    const qreal ratio = screen->devicePixelRatio();
    // The size is in device-independent pixels, so the ratio turns it into physical ones: 1366x768
    // at 1.25 is 1707.5 by 960 and gives "1708x960".
    return QStringLiteral("%1x%2")
        .arg(std::lround(size.width() * ratio))
        .arg(std::lround(size.height() * ratio));
}

// Names and values percent-encoded, pairs joined by "&", a space as %20 and a plus sign as
// %2B, so that the collector's form decoding gives back exactly the texts.
QByteArray formBody(const QUrlQuery& query)
{
    // QUrlQuery leaves a plus sign as it is, and form decoding would read it as a space. "C++ x"
    // becomes "C%2B%2B%20x".
    return query.query(QUrl::FullyEncoded).toUtf8().replace("+", "%2B");
}

} // namespace

// Shared by all instances, as they use the same queue file. It is not recursive, so no method that
// takes it may be called while it is held.
std::mutex AppAnalyticsPrivate::s_fileMutex;

AppAnalyticsPrivate::AppAnalyticsPrivate(Owner owner, QObject* parent)
    : QObject(parent)
    , m_owner(std::move(owner))
    , m_request(QUrl(Nestra::Configuration::analyticsUrl()))
    , m_appName(QString::fromLatin1(Nestra::Configuration::ApplicationName))
    , m_appVersion(QString::fromLatin1(Nestra::Configuration::ApplicationVersion))
    , m_language(QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-')))
    , m_screenResolution(screenResolution())
{
    const Nestra::SettingsStoreReader settings;
    m_clientId = settings.value(ClientIdKey).toString();
    if (m_clientId.isEmpty()) {
        // An id that cannot be stored still serves this run; the store's error is logged.
        m_clientId = QUuid::createUuid().toString();
        Nestra::PrivateSettingsFile store(Nestra::PrivateSettingsFile::applicationStore());
        store.setValue(ClientIdKey, m_clientId);
        store.commit();
    }
    m_userId = settings.value(UserIdKey).toString();

    m_request.setHeader(QNetworkRequest::ContentTypeHeader,
                        QStringLiteral("application/x-www-form-urlencoded"));
    // Set here and not in the initializer list because userAgent() reads the application name and
    // version, which are initialized after the request.
    m_request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());

    // The direct connection makes each emit run postMessage() before it returns, so the emitter
    // must have finished its own changes to the queue and the reply first.
    connect(this, &AppAnalyticsPrivate::postNextMessage, this, &AppAnalyticsPrivate::postMessage,
            Qt::DirectConnection);
    connect(&m_sendTimer, &QTimer::timeout, this, &AppAnalyticsPrivate::postMessage);
    m_sendTimer.start(InitialSendIntervalMs);
    m_postTimeout.setSingleShot(true);
    m_postTimeout.setInterval(DefaultPostTimeoutMs);
    connect(&m_postTimeout, &QTimer::timeout, this, &AppAnalyticsPrivate::abandonPost);
    m_queue.reserve(MaxQueuedHits);

    const QString folder = dataFolder();
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
    }
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                &AppAnalyticsPrivate::onApplicationStateChanged);
    }
}

AppAnalyticsPrivate::~AppAnalyticsPrivate()
{
    // abort() emits finished() at once, so the reply is disconnected first; otherwise
    // postMessageFinished() would run during destruction. The hit being posted is still at the
    // head of the queue and is saved with the others below.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    writeAnalyticsDataToFile();
}

QString AppAnalyticsPrivate::dataFolder()
{
    // The trailing slash matters: queueFilePath() appends the file name directly. An empty result
    // tells callers that there is no place for files.
    return g_genericDataLocation.isEmpty() ? QString()
                                           : g_genericDataLocation + QStringLiteral("/appanalytics/");
}

QString AppAnalyticsPrivate::userAgent() const
{
    return QStringLiteral("%1/%2 (%3; %4) AppAnalytics/1.0 (Qt/%5)")
        .arg(m_appName, m_appVersion, systemInformation(), QLocale::system().name(), QStringLiteral("5.9.1"));
}

// The values are copied into the query now, so a later change of tracking id, user id or language
// affects only hits built after it.
QUrlQuery AppAnalyticsPrivate::buildStandardPostQuery(const QString& hitType) const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("tid"), m_trackingId);
    query.addQueryItem(QStringLiteral("cid"), m_clientId);
    if (!m_userId.isEmpty()) {
        query.addQueryItem(QStringLiteral("uid"), m_userId);
    }
    query.addQueryItem(QStringLiteral("t"), hitType);
    query.addQueryItem(QStringLiteral("ul"), m_language);
    query.addQueryItem(QStringLiteral("vp"), m_viewportSize);
    query.addQueryItem(QStringLiteral("sr"), m_screenResolution);
    return query;
}

void AppAnalyticsPrivate::enqueQueryWithCurrentTime(const QUrlQuery& query)
{
    if (!m_owner.isAnalyticsAllowed()) {
        return;
    }
    // Makes room before the append: at 1000 hits one is removed, and the append brings the count
    // back to 1000.
    while (m_queue.size() >= MaxQueuedHits) {
        m_queue.removeFirst();
    }
    m_queue.append({query, QDateTime::currentDateTime()});
}

void AppAnalyticsPrivate::setUserID(const QString& userId)
{
    Nestra::PrivateSettingsFile store(Nestra::PrivateSettingsFile::applicationStore());
    store.setValue(UserIdKey, userId);
    // The member follows the store only after a successful commit, so hits do not carry a user id
    // that the next run would not know.
    if (store.commit()) {
        m_userId = userId;
    }
    reportFileError(store.errorString());
}

void AppAnalyticsPrivate::reportFileError(const QString& error)
{
    m_owner.setFileError(error);
}

void AppAnalyticsPrivate::setSendInterval(int intervalMs)
{
    // A timer stopped for a post in progress stays stopped; it takes up the new interval when the
    // end of the post starts it again.
    const bool active = m_sendTimer.isActive();
    m_sendTimer.setInterval(intervalMs);
    if (active) {
        m_sendTimer.start();
    }
}

void AppAnalyticsPrivate::setSending(bool sending)
{
    if (sending != m_sending) {
        // Changed before the owner is called, so an owner that asks isSending() from the callback
        // sees the new value.
        m_sending = sending;
        m_owner.isSendingChanged(sending);
    }
}

void AppAnalyticsPrivate::postMessage()
{
    // The reply pointer is the guard that keeps a single post under way, whichever of the timer or
    // the signal calls this.
    if (!m_owner.isAnalyticsAllowed() || m_reply) {
        return;
    }
    if (m_queue.isEmpty()) {
        m_sendTimer.start();
        setSending(false);
        return;
    }
    // The timer rests during a post; a failed post or an empty queue starts it again.
    m_sendTimer.stop();
    setSending(true);

    // The hit being sent still counts: with two queued another follows and the connection is worth
    // keeping, with one it is the last.
    const QByteArray connection = m_queue.size() >= 2 ? "keep-alive" : "close";
    // Works on a copy, so a retry computes a fresh age instead of adding a second "qt" to the
    // stored hit. A hit queued 20 seconds ago gets "qt" 20000.
    QUrlQuery query = m_queue.first().query;
    query.addQueryItem(QStringLiteral("qt"),
                       QString::number(m_queue.first().queued.msecsTo(QDateTime::currentDateTime())));
    const QByteArray body = formBody(query);

    m_request.setRawHeader("Connection", connection);
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
    }
    m_reply = m_manager->post(m_request, body);
    connect(m_reply, &QNetworkReply::finished, this, &AppAnalyticsPrivate::postMessageFinished);
    m_postTimeout.start();
}

// abort() runs postMessageFinished() before it returns, which clears the reply and starts the send
// timer again.
void AppAnalyticsPrivate::abandonPost()
{
    if (m_reply) {
        // The reply reports itself finished without a status: a failed post.
        m_reply->abort();
    }
}

void AppAnalyticsPrivate::postMessageFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // Called directly and not by a reply's signal, there is no status to check: the head hit
    // counts as delivered.
    if (!reply) {
        if (!m_queue.isEmpty()) {
            m_queue.removeFirst();
        }
        emit postNextMessage();
        return;
    }
    m_postTimeout.stop();
    // Must be cleared before postNextMessage is emitted, or postMessage() would take the post as
    // still under way and return without sending.
    if (reply == m_reply) {
        m_reply = nullptr;
    }
    reply->disconnect(this);
    // Deletion waits for the event loop, so the status can still be read below and the reply
    // outlives its own signal.
    reply->deleteLater();

    // A reply without a status, as after a time-out or a lost connection, yields 0 and fails the
    // range check like a 404 does; 204 passes.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        // The hit stays at the head and is tried again after a full interval, not at once.
        m_sendTimer.start();
        setSending(false);
        return;
    }
    if (!m_queue.isEmpty()) {
        m_queue.removeFirst();
    }
    emit postNextMessage();
}

QString AppAnalyticsPrivate::queueFilePath() const
{
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : folder + QueueFileName;
}

void AppAnalyticsPrivate::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Every other state saves: inactive, hidden and suspended. Passing through several of them
    // costs little, as an empty queue returns early.
    if (state == Qt::ApplicationActive) {
        restoreSavedHits();
    } else {
        writeAnalyticsDataToFile();
    }
}

QJsonArray AppAnalyticsPrivate::readArrayFile(const QString& path, QString* error)
{
    const Ombrel::PlainFileReader::Result file =
        Ombrel::PlainFileReader::read(QFile::encodeName(path).toStdString(), ListMaxSize);
    // A missing file is the normal case and leaves the error text untouched, so callers must pass
    // in an empty one.
    if (file.status == Ombrel::PlainFileReader::Status::Missing) {
        return {};
    }
    if (file.status != Ombrel::PlainFileReader::Status::Ok) {
        *error = QStringLiteral("Cannot read %1: %2").arg(path, QString::fromLocal8Bit(file.reason.c_str()));
        return {};
    }
    QString parseError;
    const QJsonDocument document =
        Nestra::JsonDocumentReader::read(QByteArray::fromStdString(file.bytes), &parseError);
    if (document.isArray()) {
        return document.array();
    }
    const QString why = document.isNull() ? parseError : QStringLiteral("not a list");
    const QString aside = path + QStringLiteral(".damaged");
    // QFile::rename() does not overwrite, so an earlier damaged copy has to go first; only the
    // latest is kept.
    QFile::remove(aside);
    *error = QFile::rename(path, aside)
                 ? QStringLiteral("%1 is damaged (%2); it was kept as %3").arg(path, why, aside)
                 : QStringLiteral("%1 is damaged (%2)").arg(path, why);
    return {};
}

bool AppAnalyticsPrivate::writeArrayFile(const QString& path, const QJsonArray& array, QString* error)
{
    std::string message;
    if (Ombrel::AtomicFileWriter::writeFile(
            QFile::encodeName(path).toStdString(),
            QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString(),
            Ombrel::AtomicFileWriter::Access::Shared, &message)) {
        return true;
    }
    *error = QString::fromLocal8Bit(message.c_str());
    return false;
}

void AppAnalyticsPrivate::restoreSavedHits()
{
    const QString path = queueFilePath();
    if (path.isEmpty()) {
        return;
    }
    QString error;
    bool kept = false;
    {
        // Reading and removing happen under one lock, so that no save can land between them and be
        // deleted unread.
        std::lock_guard<std::mutex> lock(s_fileMutex);
        m_savedHits = readArrayFile(path, &error);
        // A file that could not be read, or whose hits cannot be removed from the disk, keeps
        // them for a later run: sent now, they would come back then.
        std::string removeError;
        // The order of the tests counts: a damaged file was already moved aside and no longer
        // exists here, and after a read error the removal is not attempted.
        kept = QFile::exists(path) &&
               (!error.isEmpty() ||
                !Ombrel::AtomicFileWriter::removeFile(QFile::encodeName(path).toStdString(), &removeError));
        if (kept && error.isEmpty()) {
            error = QString::fromLocal8Bit(removeError.c_str()) +
                    QStringLiteral("; its hits wait there for a later run");
        }
    }
    // Reported after the lock is released, since the owner's function may call back into a method
    // that takes it.
    if (!error.isEmpty()) {
        qWarning().noquote() << error;
        reportFileError(error);
    }
    // After a failed removal the saved hits stay in memory too, so the next save writes them again
    // with the new ones instead of replacing them.
    if (kept) {
        return;
    }
    if (m_owner.isAnalyticsAllowed()) {
        enqueueAnalyticsDataFromJsonArray();
    }
    m_savedHits = QJsonArray();
}

bool AppAnalyticsPrivate::writeAnalyticsDataToFile()
{
    // Returns before touching the file, so an empty queue does not overwrite hits saved earlier.
    if (m_queue.isEmpty()) {
        return true;
    }
    const QString path = queueFilePath();
    if (m_owner.isAnalyticsAllowed() && !path.isEmpty()) {
        // The write replaces the whole file, so it starts from what the file already holds: 3 hits
        // saved before and 2 queued now make a list of 5.
        QJsonArray saved = m_savedHits;
        for (const QueuedHit& hit : qAsConst(m_queue)) {
            // The queueing time is stored and not an age, so the time spent in the file counts
            // when the hit is posted.
            saved.append(QJsonObject{{QStringLiteral("url"), hit.query.toString()},
                                     {QStringLiteral("time"), hit.queued.toString(Qt::TextDate)}});
        }
        QString error;
        bool written = false;
        {
            std::lock_guard<std::mutex> lock(s_fileMutex);
            written = writeArrayFile(path, saved, &error);
        }
        reportFileError(error);
        if (!written) {
            // The hits stay queued: they are posted from memory or saved by a later attempt.
            qWarning().noquote() << error;
            return false;
        }
        m_savedHits = saved;
    }
    m_queue.clear();
    return true;
}

void AppAnalyticsPrivate::enqueueAnalyticsDataFromJsonArray()
{
    for (const QJsonValue& value : qAsConst(m_savedHits)) {
        const QJsonObject hit = value.toObject();
        m_queue.append({QUrlQuery(hit.value(QStringLiteral("url")).toString()),
                        QDateTime::fromString(hit.value(QStringLiteral("time")).toString(), Qt::TextDate)});
    }
    // From here on the hits live in the queue alone; left here as well, the next save would write
    // them twice.
    m_savedHits = QJsonArray();
    // The queue never holds more than its bound: the oldest go first.
    while (m_queue.size() > MaxQueuedHits) {
        // With 990 hits queued and 30 read back, the 20 at the front are removed.
        m_queue.removeFirst();
    }
}

void AppAnalyticsPrivate::discardHits()
{
    m_queue.clear();
    // Cleared along with the file, because the next save would otherwise write these hits back.
    m_savedHits = QJsonArray();
    const QString path = queueFilePath();
    if (!path.isEmpty()) {
        std::lock_guard<std::mutex> lock(s_fileMutex);
        QFile::remove(path);
    }
}
