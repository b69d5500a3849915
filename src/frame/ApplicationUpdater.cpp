#include "ApplicationUpdater.h"

#include "Configuration.h"

#include <QAbstractMessageHandler>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSourceLocation>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QXmlQuery>
#include <QtDebug>

namespace {

const QString ImageSuffix = QStringLiteral(".dmg");
const QString PartialSuffix = QStringLiteral(".tmp");

// A version the updater offers and names files after: numbers separated by dots.
const QRegularExpression VersionPattern(QStringLiteral("^\\d+(\\.\\d+)*$"));
// The files the updater writes: complete images and downloads under way.
const QRegularExpression UpdaterFilePattern(QStringLiteral("^\\d+(\\.\\d+)*\\.dmg(\\.tmp)?$"));
const QRegularExpression ImageFilePattern(QStringLiteral("^(\\d+(\\.\\d+)*)\\.dmg$"));

const QString WriteFailedText =
    QStringLiteral("The update could not be saved. Please check the free disk space and try again.");
const QString DamagedImageText =
    QStringLiteral("The downloaded update is damaged. Please try again after sometime.");

// Write-only for everybody, so that a file whose permissions would keep it can be removed.
constexpr QFileDevice::Permissions RemovablePermissions =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The feed query: the revisions of one product for one platform, each as
// "version|image address|digest". Every outside text (the feed's namespace and the product
// the scene names) is a bound variable, never part of the query text. The namespace is the
// root element's; an element matches in that namespace only, as with a default namespace.
const QString FeedQuery =
    QStringLiteral("/*:Config[namespace-uri() eq $ns]"
                   "/*:Brand[namespace-uri() eq $ns][@Name eq $brand]"
                   "/*:Family[namespace-uri() eq $ns][@Name eq $family]"
                   "/*:Product[namespace-uri() eq $ns][@Name eq $product and @ProductID eq $productId]"
                   "/*:Revisions[namespace-uri() eq $ns]"
                   "/*:Revision[namespace-uri() eq $ns][@Platform eq $platform]"
                   "/string(concat(@Version,\"|\",@ImageUrl,\"|\",@SHA256))");

// The query library writes its messages to standard error unless given a handler: they go
// to the log instead, as plain text (the library words them as XHTML).
class FeedQueryMessages : public QAbstractMessageHandler
{
protected:
    void handleMessage(QtMsgType, const QString& description, const QUrl& identifier,
                       const QSourceLocation& sourceLocation) override
    {
        qWarning().noquote() << QStringLiteral("Update feed query: %1 (%2, line %3, column %4)")
                                    .arg(QTextDocumentFragment::fromHtml(description).toPlainText().trimmed(),
                                         identifier.fragment())
                                    .arg(sourceLocation.line())
                                    .arg(sourceLocation.column());
    }
};

void defaultInstall(const QString& imagePath)
{
#ifdef Q_OS_MACOS
    QDesktopServices::openUrl(QUrl::fromLocalFile(imagePath));
    QCoreApplication::quit();
#else
    qInfo("The update image %s is ready; this platform does not install disk images.", qPrintable(imagePath));
#endif
}

} // namespace

ApplicationUpdater* ApplicationUpdater::instance(const QString& updateFolder, const QString& testFeedUrl,
                                                 const QString& releaseFeedUrl)
{
    static ApplicationUpdater* updater = new ApplicationUpdater(updateFolder, testFeedUrl, releaseFeedUrl);
    return updater;
}

ApplicationUpdater::ApplicationUpdater(const QString& updateFolder, const QString& testFeedUrl,
                                       const QString& releaseFeedUrl, QObject* parent)
    : QObject(parent)
    , m_feedUrl(releaseFeedUrl)
    , m_testFeedUrl(testFeedUrl)
    , m_releaseFeedUrl(releaseFeedUrl)
    , m_applicationVersion(QString::fromLatin1(Nestra::Configuration::ApplicationVersion))
    , m_updateFolder(updateFolder)
    , m_installSeam(defaultInstall)
{
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    qRegisterMetaType<ApplicationUpdater::UpdateState>("ApplicationUpdater::UpdateState");
    QDir().mkpath(m_updateFolder);
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(DefaultStallTimeoutMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &ApplicationUpdater::onStalled);

    connect(this, &ApplicationUpdater::requestCheckForUpdate, this,
            &ApplicationUpdater::onRequestCheckForUpdate, Qt::QueuedConnection);
    connect(this, &ApplicationUpdater::requestDownloadUpdate, this,
            &ApplicationUpdater::onRequestDownloadUpdate, Qt::QueuedConnection);
    connect(this, &ApplicationUpdater::requestInstallUpdate, this,
            &ApplicationUpdater::onRequestInstallUpdate, Qt::QueuedConnection);
    connect(this, &ApplicationUpdater::requestCancelDownload, this,
            &ApplicationUpdater::onRequestCancelDownload, Qt::QueuedConnection);
    connect(this, &ApplicationUpdater::checkCachedVersion, this, &ApplicationUpdater::onCheckForCachedVersion,
            Qt::QueuedConnection);
}

ApplicationUpdater::~ApplicationUpdater()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    m_imageWriter.reset();
}

bool ApplicationUpdater::isFirstGreaterThanSecond(const QString& first, const QString& second)
{
    const QStringList a = first.split(QLatin1Char('.'));
    const QStringList b = second.split(QLatin1Char('.'));
    const auto value = [](const QString& part) {
        bool ok = false;
        const qlonglong number = part.toLongLong(&ok);
        return ok ? number : 0;
    };
    int i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        const qlonglong x = value(a.at(i));
        const qlonglong y = value(b.at(i));
        if (x != y) {
            return x > y;
        }
    }
    for (; i < a.size(); ++i) {
        if (value(a.at(i)) > 0) {
            return true;
        }
    }
    return false;
}

QString ApplicationUpdater::errorText(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return QStringLiteral(
            "Failed to connect to update server. Please check your internet connection and try again.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral(
            "The connection timed out. Please check your internet connection and try again.");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("The operation was canceled.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
        return QStringLiteral(
            "The server is temporarily unable to handle the request at this time. Please try "
            "again after sometime.");
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::AuthenticationRequiredError:
        return QStringLiteral(
            "Proxy authentication failed. Please disable the firewall or connect to an open network.");
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
        return QStringLiteral(
            "The content requested was not found in the remote server. Please contact customer care.");
    default:
        return QStringLiteral("Unknown network error. Please check your internet connection and try again.");
    }
}

void ApplicationUpdater::setInstallSeam(InstallSeam seam)
{
    m_installSeam = seam ? std::move(seam) : InstallSeam(defaultInstall);
}

// --- Requests from the scene -----------------------------------------------------------

void ApplicationUpdater::checkForUpdate(const QString& brand, const QString& family, const QString& product,
                                        const QString& productId)
{
    m_brand = brand;
    m_family = family;
    m_product = product;
    m_productId = productId;
    setIsIdle(false);
    setUpdateState(CheckingForUpdate);
    emit requestCheckForUpdate();
}

void ApplicationUpdater::downLoadUpdate()
{
    setIsIdle(false);
    emit requestDownloadUpdate();
}

void ApplicationUpdater::cancelDownload()
{
    emit requestCancelDownload();
}

void ApplicationUpdater::installUpdate()
{
    emit requestInstallUpdate();
}

void ApplicationUpdater::clearCache()
{
    for (const QString& name : updaterFiles()) {
        removeFile(name);
    }
    setDownloadInProgress(false);
    setProgress(0);
    setUpdateState(CheckForUpdate);
}

void ApplicationUpdater::reset()
{
    m_isIdle = true;
    m_latestVersion.clear();
    m_imageUrl.clear();
    m_imageDigest.clear();
    m_updateState = CheckForUpdate;
}

void ApplicationUpdater::setUpdateState(UpdateState state)
{
    m_updateState = state;
    emit updateStateChanged(state);
}

void ApplicationUpdater::setValidatationMode(bool validationMode)
{
    if (validationMode == m_validationMode) {
        return;
    }
    m_validationMode = validationMode;
    m_feedUrl = validationMode ? m_testFeedUrl : m_releaseFeedUrl;
    setUpdateState(CheckForUpdate);
    emit validationModeChanged(validationMode);
}

void ApplicationUpdater::setIsIdle(bool isIdle)
{
    if (isIdle != m_isIdle) {
        m_isIdle = isIdle;
        emit isIdleChanged(isIdle);
    }
}

void ApplicationUpdater::setDownloadInProgress(bool inProgress)
{
    m_downloadInProgress = inProgress;
    emit downloadInProgressChanged(inProgress);
}

void ApplicationUpdater::setProgress(double progress)
{
    m_progress = progress;
    emit progressChanged(progress);
}

void ApplicationUpdater::setLatestVersion(const QString& version)
{
    m_latestVersion = version;
}

// --- Handlers --------------------------------------------------------------------------

void ApplicationUpdater::startRequest(const QString& url, RequestKind kind)
{
    if (m_reply) {
        // A new request replaces one still under way.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_replyKind = kind;
    m_stalled = false;
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
    }
    m_reply = m_manager->get(QNetworkRequest(QUrl(url)));
    connect(m_reply, &QNetworkReply::readyRead, this, &ApplicationUpdater::onReadyRead, Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &ApplicationUpdater::onDownloadProgress,
            Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::finished, this, &ApplicationUpdater::onFinished, Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &ApplicationUpdater::onError, Qt::QueuedConnection);
    // Bytes arriving (read directly, not through the queue) keep the request alive.
    connect(m_reply, &QNetworkReply::downloadProgress, &m_stallTimer, qOverload<>(&QTimer::start));
    m_stallTimer.start();
}

bool ApplicationUpdater::isCurrent(QObject* reply) const
{
    return reply && reply == m_reply;
}

void ApplicationUpdater::onRequestCheckForUpdate()
{
    m_imageUrl.clear();
    m_imageDigest.clear();
    m_feedBuffer.clear();
    startRequest(m_feedUrl, RequestKind::Check);
}

void ApplicationUpdater::onRequestDownloadUpdate()
{
    if (m_imageUrl.isEmpty() || !VersionPattern.match(m_latestVersion).hasMatch()) {
        fail(errorText(QNetworkReply::ProtocolUnknownError), true);
        return;
    }
    QDir().mkpath(m_updateFolder);
    const QString finalPath = m_updateFolder + QLatin1Char('/') + m_latestVersion + ImageSuffix;
    const QString partialPath = finalPath + PartialSuffix;
    m_imageWriter.reset();
    if (QFileInfo(partialPath).isFile()) {
        QFile::setPermissions(partialPath, RemovablePermissions);
        QFile::remove(partialPath);
    }
    if (QFileInfo(finalPath).isFile()) {
        // An earlier image of this version is replaced, whatever its permissions said.
        QFile::setPermissions(finalPath, RemovablePermissions);
    }
    m_imageFile.setFileName(finalPath);
    m_imageHash.reset();
    m_imageBytes = 0;
    m_imageWriteFailed = false;
    m_replyKind = RequestKind::Download;
    m_imageWriter = std::make_unique<Ombrel::AtomicFileWriter>(QFile::encodeName(finalPath).toStdString());
    m_imageWriter->setTemporaryPath(QFile::encodeName(partialPath).toStdString());
    if (!m_imageWriter->open()) {
        qWarning().noquote() << QString::fromLocal8Bit(m_imageWriter->errorString().c_str());
        fail(WriteFailedText, true);
        return;
    }
    startRequest(m_imageUrl, RequestKind::Download);
    setDownloadInProgress(true);
}

void ApplicationUpdater::onRequestInstallUpdate()
{
    if (m_updateState != InstallUpdate || !QFileInfo(m_imageFile.fileName()).isFile()) {
        return;
    }
    m_installSeam(QFileInfo(m_imageFile.fileName()).absoluteFilePath());
}

void ApplicationUpdater::onRequestCancelDownload()
{
    if (!m_reply) {
        return;
    }
    // The reply reports the cancellation, which the error handler ends.
    m_reply->abort();
    setDownloadInProgress(false);
    setUpdateState(CheckForUpdate);
}

void ApplicationUpdater::onStalled()
{
    if (m_reply) {
        m_stalled = true;
        m_reply->abort();
    }
}

void ApplicationUpdater::appendImageBytes()
{
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty() || m_imageWriteFailed) {
        return;
    }
    m_imageHash.addData(bytes);
    m_imageBytes += bytes.size();
    if (!m_imageWriter || !m_imageWriter->write(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
        m_imageWriteFailed = true;
    }
}

void ApplicationUpdater::onReadyRead()
{
    if (!isCurrent(sender())) {
        return;
    }
    if (m_replyKind == RequestKind::Check) {
        m_feedBuffer += m_reply->readAll();
    } else {
        appendImageBytes();
        if (m_imageWriteFailed) {
            m_reply->disconnect(this);
            m_reply->abort();
            fail(WriteFailedText, true);
        }
    }
}

void ApplicationUpdater::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!isCurrent(sender()) || m_replyKind != RequestKind::Download || bytesTotal <= 0) {
        return;
    }
    setProgress(static_cast<double>(static_cast<float>(static_cast<double>(bytesReceived) / bytesTotal)));
}

void ApplicationUpdater::onError(QNetworkReply::NetworkError code)
{
    if (!isCurrent(sender())) {
        return;
    }
    if (m_stalled) {
        fail(errorText(QNetworkReply::TimeoutError), true);
    } else {
        fail(errorText(code), code != QNetworkReply::OperationCanceledError);
    }
}

void ApplicationUpdater::onFinished()
{
    if (!isCurrent(sender()) || m_reply->error() != QNetworkReply::NoError) {
        // A failed request is ended by the error handler.
        return;
    }
    m_stallTimer.stop();
    setDownloadInProgress(false);
    setUpdateState(CheckForUpdate);
    if (m_replyKind == RequestKind::Check) {
        m_feedBuffer += m_reply->readAll();
        endCheck();
    } else {
        endDownload();
    }
    if (m_reply) {
        releaseReply();
    }
}

void ApplicationUpdater::releaseReply()
{
    m_stallTimer.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    setIsIdle(true);
}

void ApplicationUpdater::fail(const QString& text, bool searchCache)
{
    m_imageWriter.reset();
    setDownloadInProgress(false);
    setProgress(0);
    setUpdateState(CheckForUpdate);
    emit error(text);
    if (searchCache) {
        emit checkCachedVersion();
    }
    releaseReply();
}

// --- The feed --------------------------------------------------------------------------

void ApplicationUpdater::endCheck()
{
    const int end = m_feedBuffer.indexOf('\0');
    const QString feedText = QString::fromUtf8(end < 0 ? m_feedBuffer : m_feedBuffer.left(end));

    QDomDocument document;
    document.setContent(feedText, true);
    const QString feedNamespace = document.documentElement().namespaceURI();

    // The query library fails on a null text where it takes an empty one.
    const auto text = [](const QString& value) {
        return QXmlItem(QVariant(value.isNull() ? QString(QLatin1String("")) : value));
    };
    FeedQueryMessages messages;
    QXmlQuery query;
    query.setMessageHandler(&messages);
    query.bindVariable(QStringLiteral("ns"), text(feedNamespace));
    query.bindVariable(QStringLiteral("brand"), text(m_brand));
    query.bindVariable(QStringLiteral("family"), text(m_family));
    query.bindVariable(QStringLiteral("product"), text(m_product));
    query.bindVariable(QStringLiteral("productId"), text(m_productId));
    query.bindVariable(QStringLiteral("platform"), text(QLatin1String(Platform)));
    QStringList results;
    bool parsed = query.setFocus(feedText);
    if (parsed) {
        query.setQuery(FeedQuery);
        parsed = query.isValid() && query.evaluateTo(&results);
    }
    if (parsed) {
        chooseLatestVersion(results);
    } else {
        emit error(QStringLiteral("Failed to parse the server xml file."));
    }

    const QString imagePath = m_updateFolder + QLatin1Char('/') + m_latestVersion + ImageSuffix;
    if (!m_latestVersion.isEmpty() && m_latestVersion != m_applicationVersion &&
        QFileInfo(imagePath).isFile()) {
        m_imageFile.setFileName(imagePath);
        setUpdateState(InstallUpdate);
    } else if (m_imageUrl.isEmpty() || m_latestVersion == m_applicationVersion) {
        setUpdateState(CheckForUpdate);
    } else {
        setUpdateState(DownloadUpdate);
    }
}

// Each result is "version|image address|digest". The greatest version above the running one
// is offered together with its own image address and digest.
void ApplicationUpdater::chooseLatestVersion(const QStringList& results)
{
    QString version = m_applicationVersion;
    QString url;
    QString digest;
    for (const QString& result : results) {
        const QStringList fields = result.split(QLatin1Char('|'));
        if (fields.size() < 2 || fields.at(1).isEmpty() || !VersionPattern.match(fields.at(0)).hasMatch()) {
            continue;
        }
        if (isFirstGreaterThanSecond(fields.at(0), version)) {
            version = fields.at(0);
            url = fields.at(1);
            digest = fields.size() > 2 ? fields.at(2).trimmed() : QString();
        }
    }
    if (url.isEmpty()) {
        return;
    }
    m_imageUrl = url;
    m_imageDigest = digest;
    if (version != m_latestVersion) {
        setLatestVersion(version);
        emit latestVersionChanged(version);
        emit latestVersionWithUrl(version, url);
    }
}

// --- The image -------------------------------------------------------------------------

void ApplicationUpdater::endDownload()
{
    appendImageBytes();
    if (m_imageWriteFailed || !m_imageWriter) {
        fail(WriteFailedText, true);
        return;
    }
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() != m_imageBytes) {
        // The connection ended before the whole image arrived.
        fail(errorText(QNetworkReply::RemoteHostClosedError), true);
        return;
    }
    if (!m_imageDigest.isEmpty() && m_imageHash.result().toHex() != m_imageDigest.toLatin1().toLower()) {
        fail(DamagedImageText, true);
        return;
    }
    // Flushed, synced and renamed onto the image's name only when every step succeeded.
    if (!m_imageWriter->commit()) {
        qWarning().noquote() << QString::fromLocal8Bit(m_imageWriter->errorString().c_str());
        fail(WriteFailedText, true);
        return;
    }
    m_imageWriter.reset();
    const QString finalPath = m_imageFile.fileName();

    const QString finalName = QFileInfo(finalPath).fileName();
    for (const QString& name : updaterFiles()) {
        if (name != finalName) {
            removeFile(name);
        }
    }
    setUpdateState(InstallUpdate);
    emit updateDownloaded();
}

QStringList ApplicationUpdater::updaterFiles() const
{
    const QStringList files = QDir(m_updateFolder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QStringList ours;
    for (const QString& name : files) {
        if (UpdaterFilePattern.match(name).hasMatch()) {
            ours << name;
        }
    }
    return ours;
}

void ApplicationUpdater::removeFile(const QString& name) const
{
    const QString path = m_updateFolder + QLatin1Char('/') + name;
    QFile::setPermissions(path, RemovablePermissions);
    QFile::remove(path);
}

void ApplicationUpdater::onCheckForCachedVersion()
{
    QString best;
    QString bestName;
    for (const QString& name : updaterFiles()) {
        const QRegularExpressionMatch match = ImageFilePattern.match(name);
        if (match.hasMatch() && (best.isEmpty() || isFirstGreaterThanSecond(match.captured(1), best))) {
            best = match.captured(1);
            bestName = name;
        }
    }
    if (best.isEmpty() || !isFirstGreaterThanSecond(best, m_applicationVersion)) {
        return;
    }
    m_imageFile.setFileName(m_updateFolder + QLatin1Char('/') + bestName);
    setLatestVersion(best);
    setUpdateState(InstallUpdate);
    emit showCachedInfo();
}
