#pragma once

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

class AppAnalyticsPrivate;
class QNetworkAccessManager;

// Usage statistics as hits of the Measurement Protocol (version 1): screen views, events and
// exceptions that the scene and the models report, one event per newly seen loudspeaker, mixer
// and mixer I/O device, one platform event per settings store and a keep-alive event every
// ten minutes while nothing else waits. The delivery part (AppAnalyticsPrivate) queues,
// posts and saves the hits.
//
// The user may switch reporting off ("AppAnalytics-Enabled" in the application's settings
// store); while it is off nothing is queued, posted, recorded or saved.
//
// Files, in "/appanalytics/" below the application's data folder: "uniqueDevices.json",
// "uniqueMixers.json" and "uniqueSpeakers.json" (what was already reported; read at
// construction, written at destruction) and the hit queue of the delivery part. Without a data
// folder (before the entry point has set it) no file is read or written. Every file is replaced
// atomically; a file that could not be written or read sets fileError, which names it.
class AppAnalytics : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString viewportSize READ viewportSize WRITE setViewportSize NOTIFY viewportSizeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString trackingID READ trackingID WRITE setTrackingID NOTIFY trackingIDChanged)
    Q_PROPERTY(int sendInterval READ sendInterval WRITE setSendInterval NOTIFY sendIntervalChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool isAnalyticsAllowed READ isAnalyticsAllowed WRITE setIsAnalyticsAllowed NOTIFY
                   isAnalyticsAllowedChanged)
    Q_PROPERTY(QString fileError READ fileError NOTIFY fileErrorChanged)

public:
    // Keys in the application's settings store.
    static const QString EnabledKey;  // "AppAnalytics-Enabled"
    static const QString PlatformKey; // "AppAnalytics-OS"

    static constexpr int KeepAliveIntervalMs = 600000;

    // The one service, created on the first call with this parent; later calls ignore it.
    static AppAnalytics* getInstance(QObject* parent = nullptr);

    // A service of its own (getInstance gives the process's one).
    explicit AppAnalytics(QObject* parent = nullptr);
    ~AppAnalytics() override;

    // The folder of the analytics files, "/appanalytics/" below the data folder; empty while
    // the data folder is not set.
    static QString dataFolder();

    QString viewportSize() const;
    void setViewportSize(const QString& viewportSize);
    QString language() const;
    void setLanguage(const QString& language);
    QString trackingID() const;
    void setTrackingID(const QString& trackingId);
    int sendInterval() const;
    // Applies the interval to the running send timer, which restarts with it.
    void setSendInterval(int intervalMs);
    bool isSending() const;
    bool isAnalyticsAllowed() const { return m_isAnalyticsAllowed; }
    // Why the last write or read of an analytics file or setting failed; empty when it worked.
    QString fileError() const { return m_fileError; }

    QNetworkAccessManager* networkAccessManager() const;
    // Posts through another manager; a manager this service made is released.
    void setNetworkAccessManager(QNetworkAccessManager* manager);

    void classBegin() override;
    void componentComplete() override;

    // The delivery part with the hit queue.
    AppAnalyticsPrivate* delivery() const { return m_d; }

public slots:
    void sendScreenView(const QString& screenName, const QVariantMap& customValues = QVariantMap());
    void sendEvent(const QString& category, const QString& action, const QString& label = QString(),
                   const QVariant& value = QVariant(), const QVariantMap& customValues = QVariantMap());
    void sendException(const QString& exceptionDescription, bool exceptionFatal = true,
                       const QVariantMap& customValues = QVariantMap());
    void startSession();
    void endSession();
    // Reports the mixer I/O devices among these ids that were not reported before.
    void sendUniqueDeviceEvents(const QStringList& deviceList);
    // Reports the mixers (serial number to model token) that were not reported before.
    void sendUniqueMixerEvents(const QMap<QString, QString>& mixerList);
    // Reports a loudspeaker whose MAC address was not reported before.
    void sendUniqueSpeakerEvents(const QString& modelName, const QString& macAddress);
    // Queues the keep-alive event when nothing else waits.
    void sendKeepAliveEvent();
    // Queues the platform event once per settings store.
    void sendPlatformData();
    // Stores the user's choice; switching off also drops the hits that wait. Switching off takes
    // effect also when the store does not take it; switching on only when it does.
    void setIsAnalyticsAllowed(bool allowed);
    // Posts the oldest hit now unless a post is under way.
    void startSending();

signals:
    void viewportSizeChanged();
    void languageChanged();
    void trackingIDChanged();
    void sendIntervalChanged();
    void isSendingChanged(bool isSending);
    void isAnalyticsAllowedChanged(bool isAnalyticsAllowed);
    // Raised after every failure (also with the same text) and when a write succeeds again.
    void fileErrorChanged();

private:
    void setFileError(const QString& error);

    AppAnalyticsPrivate* m_d;
    QJsonArray m_reportedDevices;
    QJsonArray m_reportedMixers;
    QJsonArray m_reportedSpeakers;
    bool m_isAnalyticsAllowed = true;
    QString m_fileError;
    QTimer m_keepAliveTimer;
};
