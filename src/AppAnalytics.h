#pragma once

#include <QObject>
#include <QString>

// Usage statistics: queues events and posts them to the collection endpoint. One per
// process, owned by its Qt parent.
class AppAnalytics : public QObject
{
    Q_OBJECT

public:
    // The one service, created on the first call with this parent.
    static AppAnalytics* getInstance(QObject* parent = nullptr);

    void setTrackingID(const QString& trackingId);
    void setSendInterval(int intervalMs);
    // Queues the platform event.
    void sendPlatformData();

private:
    explicit AppAnalytics(QObject* parent);

    QString m_trackingId;
    int m_sendIntervalMs = 0;
};
