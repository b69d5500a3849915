#include "NotificationReceiver.h"

NotificationReceiver::NotificationReceiver(QObject* parent)
    : QObject(parent)
{}

void NotificationReceiver::init() {}

void NotificationReceiver::setGcmSenderId(const QString& senderId)
{
    m_gcmSenderId = senderId;
}
