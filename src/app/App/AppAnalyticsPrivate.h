#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <functional>
#include <mutex>

class QNetworkAccessManager;
class QNetworkReply;

// The delivery side of the usage statistics: the values every hit carries, the bounded hit
// queue, posting one hit at a time to the collection endpoint, and the queue file
// "analyticsData.json" that holds unsent hits while the application is not active.
//
// A post is retried on a later tick of the send timer until the collector answers with a 2xx
// status; a post that does not finish within the post time-out is abandoned and retried the
// same way.
//
// The queue file is read back once at start-up (restoreSavedHits, called by the service) and
// whenever the application becomes active again. Hits stay in memory until a save succeeded;
// hits read back from a file that cannot be removed stay in the file (and out of the queue), so
// they are neither sent twice nor lost.
class AppAnalyticsPrivate : public QObject
{
    Q_OBJECT

public:
    struct QueuedHit
    {
        QUrlQuery query;
        QDateTime queued;
    };

    static constexpr int MaxQueuedHits = 1000;
    static constexpr int InitialSendIntervalMs = 20000;
    static constexpr int DefaultPostTimeoutMs = 30000;

    // What the delivery asks of the service that holds it: whether reporting is on, the
    // failure of a file (or an empty text when a write works again) and each change of
    // whether a post is under way.
    struct Owner
    {
        std::function<bool()> isAnalyticsAllowed;
        std::function<void(const QString&)> setFileError;
        std::function<void(bool)> isSendingChanged;
    };

    // The owner's functions are called until the delivery is gone, the destructor's save too.
    AppAnalyticsPrivate(Owner owner, QObject* parent);
    // Saves the queue once more.
    ~AppAnalyticsPrivate() override;

    // The folder of the analytics files, "/appanalytics/" below the data folder; empty while
    // the data folder is not set.
    static QString dataFolder();

    // "v", "tid", "cid", "uid" (when set), "t", "ul", "vp", "sr", in that order.
    QUrlQuery buildStandardPostQuery(const QString& hitType) const;
    // Queues a hit, dropping the oldest beyond 1000; nothing while analytics is off.
    void enqueQueryWithCurrentTime(const QUrlQuery& query);
    // Moves the queue into the queue file (nothing while analytics is off). False, with the
    // queue kept, when the file could not be written.
    bool writeAnalyticsDataToFile();
    // Reads the queue file, removes it and moves its hits to the end of the queue.
    void restoreSavedHits();
    // Moves the hits read from the queue file back into the queue.
    void enqueueAnalyticsDataFromJsonArray();

    // The JSON array in a file of the analytics folder; empty when the file is missing. A file
    // that does not hold an array is reported in error and moved aside to "<name>.damaged", so
    // that the next save does not destroy what it held.
    static QJsonArray readArrayFile(const QString& path, QString* error);
    // Writes an array atomically; false, with a message naming the file, when that failed.
    static bool writeArrayFile(const QString& path, const QJsonArray& array, QString* error);
    // Drops every waiting hit, also those in the queue file.
    void discardHits();

    void setUserID(const QString& userId);
    QString trackingId() const { return m_trackingId; }
    void setTrackingId(const QString& trackingId) { m_trackingId = trackingId; }
    QString clientId() const { return m_clientId; }
    QString language() const { return m_language; }
    void setLanguage(const QString& language) { m_language = language; }
    QString viewportSize() const { return m_viewportSize; }
    void setViewportSize(const QString& viewportSize) { m_viewportSize = viewportSize; }
    QString userAgent() const;
    int sendInterval() const { return m_sendTimer.interval(); }
    void setSendInterval(int intervalMs);
    bool isSending() const { return m_sending; }
    QNetworkAccessManager* networkAccessManager() const { return m_manager; }
    void setNetworkAccessManager(QNetworkAccessManager* manager) { m_manager = manager; }
    // How long one post may take before it is abandoned.
    void setPostTimeout(int timeoutMs) { m_postTimeout.setInterval(timeoutMs); }

    const QList<QueuedHit>& queue() const { return m_queue; }
    QString queueFilePath() const;

public slots:
    // Posts the oldest hit, or rearms the send timer when there is none.
    void postMessage();
    // Handles the end of a post.
    void postMessageFinished();
    // Saves the queue when the application stops being active, restores it when it is again.
    void onApplicationStateChanged(Qt::ApplicationState state);

signals:
    void postNextMessage();

private:
    void setSending(bool sending);
    void reportFileError(const QString& error);
    void abandonPost();

    static std::mutex s_fileMutex;

    Owner m_owner;
    QNetworkAccessManager* m_manager = nullptr;
    QList<QueuedHit> m_queue;
    QTimer m_sendTimer;
    QNetworkRequest m_request;
    QString m_trackingId;
    QString m_clientId;
    QString m_userId;
    QString m_appName;
    QString m_appVersion;
    QString m_language;
    QString m_screenResolution;
    QString m_viewportSize;
    bool m_sending = false;
    QJsonArray m_savedHits;
    QPointer<QNetworkReply> m_reply;
    QTimer m_postTimeout;
};
