#include "AppAnalytics.h"

AppAnalytics* AppAnalytics::getInstance(QObject* parent)
{
    static AppAnalytics* analytics = new AppAnalytics(parent);
    return analytics;
}

AppAnalytics::AppAnalytics(QObject* parent)
    : QObject(parent)
{}

void AppAnalytics::setTrackingID(const QString& trackingId)
{
    m_trackingId = trackingId;
}

void AppAnalytics::setSendInterval(int intervalMs)
{
    m_sendIntervalMs = intervalMs;
}

void AppAnalytics::sendPlatformData() {}
