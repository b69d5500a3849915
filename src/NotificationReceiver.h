#pragma once

#include <QObject>
#include <QString>

// Where the application would register for push notifications; on this platform it only
// keeps the sender and registration identifiers.
class NotificationReceiver : public QObject
{
    Q_OBJECT

public:
    explicit NotificationReceiver(QObject* parent = nullptr);

public slots:
    void init();
    void setGcmSenderId(const QString& senderId);

private:
    QString m_gcmSenderId;
};
