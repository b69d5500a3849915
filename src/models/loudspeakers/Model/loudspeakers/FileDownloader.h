#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;

namespace Nestra {

// Fetches one file at a time by HTTP GET into memory, with its progress, its state and, on
// failure, a text meant for the user.
//
// Every download that startDownload begins ends in exactly one finished(bool), unless the owner
// ends it first with cancelDownload, resetAll or another startDownload (after which nothing more
// is reported for it): finished(true) once the whole body is in data(); finished(false), after
// error(text), when the server cannot be reached or answers with an error, the body is cut
// short or too large, a redirect cannot be followed, or nothing arrives for the stall timeout.
// Redirects to an address at least as safe are followed (up to MaximumRedirects).
class FileDownloader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool downloadInProgress READ downloadInProgress NOTIFY downloadInProgressChanged)
    Q_PROPERTY(float progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(
        DownloadState downloadState READ downloadState WRITE setDownloadState NOTIFY downloadStateChanged)
    Q_PROPERTY(bool isIdle READ isIdle NOTIFY isIdleChanged)

public:
    enum DownloadState
    {
        Init = 0,
        Downloading = 1,
        Error = 2,
        Finished = 3,
        Cancelled = 4
    };
    Q_ENUM(DownloadState)

    // How long a download may go without receiving anything before it fails as timed out.
    static constexpr int DefaultStallTimeoutMs = 30000;
    // The largest body taken into memory.
    static constexpr qint64 DefaultMaximumSize = 64 * 1024 * 1024;
    static constexpr int MaximumRedirects = 5;

    explicit FileDownloader(QObject* parent = nullptr);
    ~FileDownloader() override;

    bool downloadInProgress() const { return m_downloadInProgress; }
    float progress() const { return m_progress; }
    DownloadState downloadState() const { return m_downloadState; }
    bool isIdle() const { return m_downloadState != Downloading; }
    // The body of the last successful download.
    const QByteArray& data() const { return m_data; }
    // The address of the current download, as given to startDownload.
    const QString& url() const { return m_url; }

    void setStallTimeout(int milliseconds) { m_stallTimer.setInterval(milliseconds); }
    void setMaximumSize(qint64 bytes) { m_maximumSize = bytes; }

    // Stores the state and announces it (also when unchanged).
    void setDownloadState(DownloadState state);
    // Drops the current download without reporting it, clears the data, back to Init.
    void resetAll();

    // The text for the user that goes with a network error.
    static QString errorText(QNetworkReply::NetworkError code);

signals:
    void downloadInProgressChanged(bool downloadInProgress);
    void progressChanged(float progress);
    void downloadStateChanged(Nestra::FileDownloader::DownloadState state);
    void downloadCanceled();
    void error(const QString& errorString);
    void isIdleChanged(bool isIdle);
    // May be emitted from any thread; cancels on the downloader's thread.
    void requestCancelDownload();
    void finished(bool wasSuccessful);

public slots:
    // Drops any download under way and starts fetching serverUrl.
    void startDownload(const QString& serverUrl);
    // Ends the download under way as Cancelled (downloadCanceled(), no finished); nothing when
    // none runs.
    void cancelDownload();

protected slots:
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onFinished();
    void onError(QNetworkReply::NetworkError errorCode);

private:
    void onStalled();
    // Ends the current download as failed: error(text), then finished(false).
    void fail(const QString& text);
    // Lets go of the reply: no more reports from it, aborted, deleted later.
    void dropReply();
    void setInProgress(bool inProgress);

    // Made at the first download: a network manager loads the system's network plugins.
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_stallTimer;
    QByteArray m_data;
    QString m_url;
    bool m_downloadInProgress = false;
    float m_progress = 0.0f;
    DownloadState m_downloadState = Init;
    qint64 m_maximumSize = DefaultMaximumSize;
};

} // namespace Nestra
