#pragma once

#include <QObject>
#include <QString>

// Where the application would register for push notifications. On this platform it only
// keeps the sender and registration identifiers; nothing registers with a messaging service.
class NotificationReceiver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString gcmSenderId READ gcmSenderId WRITE setGcmSenderId NOTIFY gcmSenderIdChanged)
    Q_PROPERTY(QString gcmRegistrationId READ gcmRegistrationId WRITE setGcmRegistrationId NOTIFY
                   gcmRegistrationIdChanged)

public:
    explicit NotificationReceiver(QObject* parent = nullptr);

    QString gcmSenderId() const { return m_gcmSenderId; }
    QString gcmRegistrationId() const { return m_gcmRegistrationId; }

public slots:
    void init();
    // Each setter stores and signals only when the text changes.
    void setGcmSenderId(const QString& senderId);
    void setGcmRegistrationId(const QString& registrationId);

signals:
    void gcmSenderIdChanged(const QString& senderId);
    void gcmRegistrationIdChanged(const QString& registrationId);
    // A completed device registration; nothing on this platform registers.
    void gcmDeviceRegistered(const QString& registrationId);

private:
    QString m_gcmSenderId;
    QString m_gcmRegistrationId;
};
