#pragma once

#include "common/AtomicFileWriter.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// Checks the maker's update feed for a newer version of the application, downloads its disk
// image into the update folder and hands it to the system to install. One per process; the
// scene drives it through its invokable operations and follows its properties and signals.
//
// The feed is an XML document (the root may carry a default namespace):
//   Config/Brand[@Name]/Family[@Name]/Product[@Name, @ProductID]/Revisions/
//       Revision[@Platform, @Version, @ImageUrl, optional @SHA256]
// Only versions made of dot-separated numbers are offered; the image of version V downloads
// as "V.dmg.tmp" and becomes "V.dmg" once it is complete and, when the feed gives a SHA-256
// digest (hex), matches it. The updater touches no other files of the folder.
//
// Every request runs through the event loop (queued), on the GUI thread. A request that
// receives nothing for the stall time-out fails as timed out.
class ApplicationUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString applicationVersion READ applicationVersion NOTIFY applicationVersionChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(bool downloadInProgress READ downloadInProgress NOTIFY downloadInProgressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(UpdateState updateState READ updateState WRITE setUpdateState NOTIFY updateStateChanged)
    Q_PROPERTY(bool validationMode READ validationMode WRITE setValidatationMode NOTIFY validationModeChanged)
    Q_PROPERTY(bool isIdle READ isIdle WRITE setIsIdle NOTIFY isIdleChanged)

public:
    enum UpdateState
    {
        CheckForUpdate = 0,    // nothing to offer; a check may be started
        CheckingForUpdate = 1, // the feed is being fetched
        DownloadUpdate = 2,    // a newer version is available for download
        InstallUpdate = 3      // the image of a newer version is in the folder
    };
    Q_ENUM(UpdateState)

    // Hands the downloaded image to the system. The default opens it and quits the
    // application where the platform installs disk images, and only logs elsewhere.
    using InstallSeam = std::function<void(const QString& imagePath)>;

    static constexpr int DefaultStallTimeoutMs = 60000;
    // The platform whose revisions the feed query selects.
    static constexpr const char* Platform = "Mac";

    // The one updater, created by the first call with these arguments (no parent); later calls
    // ignore them.
    static ApplicationUpdater* instance(const QString& updateFolder, const QString& testFeedUrl,
                                        const QString& releaseFeedUrl);

    // An updater of its own (instance gives the process's one). Creates the update folder and
    // switches the process to the system's proxy configuration.
    ApplicationUpdater(const QString& updateFolder, const QString& testFeedUrl, const QString& releaseFeedUrl,
                       QObject* parent = nullptr);
    ~ApplicationUpdater() override;

    // Version comparison: dot-separated parts compared as numbers (a part that is no number
    // counts as 0); extra trailing parts count only when one of them is above 0.
    static bool isFirstGreaterThanSecond(const QString& first, const QString& second);
    // The text reported for a failed request.
    static QString errorText(QNetworkReply::NetworkError code);

    void setInstallSeam(InstallSeam seam);
    void setStallTimeout(int timeoutMs) { m_stallTimer.setInterval(timeoutMs); }

    QString applicationVersion() const { return m_applicationVersion; }
    QString latestVersion() const { return m_latestVersion; }
    bool downloadInProgress() const { return m_downloadInProgress; }
    double progress() const { return m_progress; }
    UpdateState updateState() const { return m_updateState; }
    bool validationMode() const { return m_validationMode; }
    bool isIdle() const { return m_isIdle; }
    // The address the next check fetches, and the image address of the latest version.
    QString feedUrl() const { return m_feedUrl; }
    QString imageUrl() const { return m_imageUrl; }
    QString updateFolder() const { return m_updateFolder; }

public slots:
    void checkForUpdate(const QString& brand, const QString& family, const QString& product,
                        const QString& productId);
    void downLoadUpdate();
    void cancelDownload();
    void installUpdate();
    // Removes the updater's images from the folder and resets progress and state.
    void clearCache();
    // Forgets the latest version and its image, without any signal.
    void reset();
    void setUpdateState(ApplicationUpdater::UpdateState state);
    void setValidatationMode(bool validationMode);
    void setIsIdle(bool isIdle);

signals:
    void applicationVersionChanged();
    void latestVersionChanged(const QString& version);
    void latestVersionWithUrl(const QString& version, const QString& imageUrl);
    void downloadInProgressChanged(bool downloadInProgress);
    void progressChanged(double progress);
    void updateStateChanged(ApplicationUpdater::UpdateState state);
    void validationModeChanged(bool validationMode);
    void isIdleChanged(bool isIdle);
    void updateDownloaded();
    void error(const QString& errorString);
    void showCachedInfo();

    // Requests, each handled through the event loop.
    void requestCheckForUpdate();
    void requestDownloadUpdate();
    void requestInstallUpdate();
    void requestCancelDownload();
    void checkCachedVersion();

private slots:
    void onRequestCheckForUpdate();
    void onRequestDownloadUpdate();
    void onRequestInstallUpdate();
    void onRequestCancelDownload();
    void onCheckForCachedVersion();
    void onReadyRead();
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onFinished();
    void onError(QNetworkReply::NetworkError code);
    void onStalled();

private:
    enum class RequestKind
    {
        Check,
        Download
    };

    void startRequest(const QString& url, RequestKind kind);
    bool isCurrent(QObject* reply) const;
    void appendImageBytes();
    void chooseLatestVersion(const QStringList& results);
    void endCheck();
    void endDownload();
    // Ends the current request as failed: the partial image goes, state and progress reset,
    // the error is reported and, when asked, the folder is searched for an earlier image.
    void fail(const QString& text, bool searchCache);
    void releaseReply();
    void setDownloadInProgress(bool inProgress);
    void setProgress(double progress);
    void setLatestVersion(const QString& version);
    // The visible plain files of the update folder that this updater writes.
    QStringList updaterFiles() const;
    void removeFile(const QString& name) const;

    QString m_brand;
    QString m_family;
    QString m_product;
    QString m_productId;
    QString m_feedUrl;
    QString m_testFeedUrl;
    QString m_releaseFeedUrl;
    QString m_imageUrl;
    QString m_imageDigest;
    QString m_applicationVersion;
    QString m_updateFolder;
    // Made at the first request: a network manager loads the system's network plugins.
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    RequestKind m_replyKind = RequestKind::Check;
    QByteArray m_feedBuffer;
    // The image offered for installing, or the one a download under way puts in place.
    QFile m_imageFile;
    // A download under way: it writes "<version>.dmg.tmp", which becomes the image only once
    // it is whole, checked and on the disk; dropping the writer removes it.
    std::unique_ptr<Ombrel::AtomicFileWriter> m_imageWriter;
    qint64 m_imageBytes = 0;
    QCryptographicHash m_imageHash{QCryptographicHash::Sha256};
    bool m_imageWriteFailed = false;
    bool m_stalled = false;
    QString m_latestVersion;
    bool m_downloadInProgress = false;
    double m_progress = 0;
    UpdateState m_updateState = CheckForUpdate;
    bool m_validationMode = false;
    bool m_isIdle = true;
    QTimer m_stallTimer;
    InstallSeam m_installSeam;
};
