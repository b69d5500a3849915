/*
 * Holds two identifiers as observable properties. Each setter stores before it emits, so a slot
 * that reads the property back sees the new value, and an equal value ends a binding loop.
 */
#include "NotificationReceiver.h"

NotificationReceiver::NotificationReceiver(QObject* parent)
    : QObject(parent)
{}

void NotificationReceiver::init() {}

void NotificationReceiver::setGcmSenderId(const QString& senderId)
{
    if (senderId != m_gcmSenderId) {
        m_gcmSenderId = senderId;
        emit gcmSenderIdChanged(senderId);
    }
}

void NotificationReceiver::setGcmRegistrationId(const QString& registrationId)
{
    if (registrationId != m_gcmRegistrationId) {
        m_gcmRegistrationId = registrationId;
        emit gcmRegistrationIdChanged(registrationId);
    }
}
