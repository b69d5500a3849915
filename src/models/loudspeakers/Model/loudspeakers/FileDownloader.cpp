/*
 * Runs one HTTP GET at a time and turns the signals of its reply into a single outcome.
 * startDownload() resets everything, sends the request and starts the stall timer; progress
 * restarts that timer, and an error, a stall or the end of the reply leads either to fail() or to
 * the success path in onFinished(). The current reply pointer is the shared guard: dropReply()
 * clears it before anything is reported, so a late handler finds it null and returns.
 */
#include "Model/loudspeakers/FileDownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>

#include <algorithm>
#include <initializer_list>

namespace Nestra {

namespace {

// One user text and the network error codes that share it.
struct ErrorTexts
{
    std::initializer_list<int> codes;
    const char* text;
};

// Codes are compared as integers with QNetworkReply::NetworkError, and the first row that holds
// the code wins. A code in no row gets the unknown-error text.
const ErrorTexts errorTable[] = {
    {{1, 2, 3, 6, 8, 9, 101, 102, 103},
     "Failed to connect to server. Please check your internet connection and try again."},
    {{4, 104}, "The connection timed out. Please check your internet connection and try again."},
    {{5}, "The operation was canceled."},
    {{7, 301, 302, 399, 401, 402, 403},
     "The server is temporarily unable to handle the request at this time. Please try again after "
     "sometime."},
    {{105, 201, 202, 204},
     "Proxy authentication failed. Please disable the firewall or connect to an open network."},
    {{203, 205, 206, 207},
     "The content requested was not found in the remote server. Please contact customer care."},
};

const char unknownErrorText[] = "Unknown network error. Please check your internet connection and try again.";
const char tooLargeText[] = "The file on the server is too large.";

} // namespace

FileDownloader::FileDownloader(QObject* parent)
    : QObject(parent)
{
    // Lets the state type travel in queued signal connections, which need it registered.
    qRegisterMetaType<DownloadState>();
    // This setting applies to the whole application, not only to this downloader.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(DefaultStallTimeoutMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &FileDownloader::onStalled);
    // Queued, so the cancellation runs later from the event loop of the downloader's thread and
    // never inside the emitter's call.
    connect(this, &FileDownloader::requestCancelDownload, this, &FileDownloader::cancelDownload,
            Qt::QueuedConnection);
}

FileDownloader::~FileDownloader()
{
    dropReply();
}

QString FileDownloader::errorText(QNetworkReply::NetworkError code)
{
    for (const ErrorTexts& entry : errorTable) {
        if (std::find(entry.codes.begin(), entry.codes.end(), static_cast<int>(code)) != entry.codes.end()) {
            return QString::fromLatin1(entry.text);
        }
    }
    return QString::fromLatin1(unknownErrorText);
}

void FileDownloader::setDownloadState(DownloadState state)
{
    m_downloadState = state;
    emit downloadStateChanged(state);
    emit isIdleChanged(state != Downloading);
}

void FileDownloader::setInProgress(bool inProgress)
{
    m_downloadInProgress = inProgress;
    emit downloadInProgressChanged(inProgress);
}

void FileDownloader::dropReply()
{
    m_stallTimer.stop();
    if (QNetworkReply* reply = m_reply) {
        // The pointer is cleared and the signals are cut before abort(), because abort() emits
        // finished at once and would otherwise re-enter onFinished() and report a failure.
        m_reply = nullptr;
        reply->disconnect(this);
        // A reply that has reported an error ends by itself (aborting it would report again).
        if (reply->error() == QNetworkReply::NoError) {
            reply->abort();
        }
        // Deleted later, since this often runs inside a slot called by the reply itself.
        reply->deleteLater();
    }
}

void FileDownloader::resetAll()
{
    dropReply();
    m_url.clear();
    m_data.clear();
    setInProgress(false);
    m_progress = 0.0f;
    emit progressChanged(m_progress);
    setDownloadState(Init);
}

void FileDownloader::startDownload(const QString& serverUrl)
{
    resetAll();
    m_url = serverUrl;
    setInProgress(true);
    setDownloadState(Downloading);

    QNetworkRequest request{QUrl(serverUrl)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaximumRedirects);
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
    }
    m_reply = m_manager->get(request);
    // Direct connections: once the reply is dropped nothing of it can reach the downloader.
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FileDownloader::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &FileDownloader::onError);
    // Started with the request, so a server that never answers also ends as a timeout.
    m_stallTimer.start();
}

void FileDownloader::cancelDownload()
{
    if (!m_reply) {
        return;
    }
    dropReply();
    setInProgress(false);
    setDownloadState(Cancelled);
    emit downloadCanceled();
}

void FileDownloader::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!m_reply) {
        return;
    }
    // Any progress report starts the wait anew: the limit is on silence, not on the total time of
    // a download.
    m_stallTimer.start();
    // The announced total is checked too, so an oversized file fails at its first report instead
    // of after the limit has been received.
    if (bytesReceived > m_maximumSize || bytesTotal > m_maximumSize) {
        fail(QString::fromLatin1(tooLargeText));
        return;
    }
    // The total is -1 while the size is unknown; the progress then keeps its last value and no
    // division takes place.
    if (bytesTotal <= 0) {
        return;
    }
    // Progress is a percentage: 512 of 2048 bytes gives 0.25 and so 25.0.
    m_progress =
        static_cast<float>(static_cast<double>(bytesReceived) / static_cast<double>(bytesTotal)) * 100.0f;
    emit progressChanged(m_progress);
}

void FileDownloader::onError(QNetworkReply::NetworkError errorCode)
{
    if (m_reply) {
        fail(errorText(errorCode));
    }
}

void FileDownloader::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply) {
        return;
    }
    // Normally onError() has already dropped the reply by now; this covers an error first seen at
    // the end.
    if (reply->error() != QNetworkReply::NoError) {
        fail(errorText(reply->error()));
        return;
    }
    // A redirect that was not followed (no usable target) leaves a 3xx answer.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        fail(errorText(QNetworkReply::ProtocolFailure));
        return;
    }
    QByteArray body = reply->readAll();
    if (body.size() > m_maximumSize) {
        fail(QString::fromLatin1(tooLargeText));
        return;
    }
    // A body shorter or longer than the announced length counts as a broken connection: 900 bytes
    // where 1000 were announced fails. Without the header there is nothing to compare and the body
    // is accepted.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() != body.size()) {
        fail(errorText(QNetworkReply::RemoteHostClosedError));
        return;
    }
    // The body was read out beforehand, as the reply is given up here. Data and state are set
    // before finished(true), so a listener can read data() right in its slot.
    dropReply();
    m_data = std::move(body);
    setInProgress(false);
    setDownloadState(Finished);
    emit finished(true);
}

void FileDownloader::onStalled()
{
    if (m_reply) {
        fail(errorText(QNetworkReply::TimeoutError));
    }
}

void FileDownloader::fail(const QString& text)
{
    // The reply goes first and the signals last, so a listener that starts a new download from
    // finished(false) does not have its new reply dropped here.
    dropReply();
    setInProgress(false);
    setDownloadState(Error);
    emit error(text);
    emit finished(false);
}

} // namespace Nestra
