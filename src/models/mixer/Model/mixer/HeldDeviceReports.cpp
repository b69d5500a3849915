/*
 * Keeps a map from input to device in which a device appears at most once, because hold drops its
 * older entry before adding the new one.
 */
#include "Model/mixer/HeldDeviceReports.h"

#include <iterator>
#include <utility>

namespace Nestra {

void HeldDeviceReports::hold(int channel, const QString& deviceId)
{
    forget(deviceId);
    // After hold(2, "A"), hold(5, "A") leaves "A" on input 5 only, replacing what 5 held.
    m_reports[channel] = deviceId;
}

void HeldDeviceReports::forget(const QString& deviceId)
{
    for (auto it = m_reports.begin(); it != m_reports.end();) {
        // erase returns the following iterator, so the loop stays valid after a removal.
        it = it->second == deviceId ? m_reports.erase(it) : std::next(it);
    }
}

bool HeldDeviceReports::holds(int channel) const
{
    return m_reports.count(channel) > 0;
}

bool HeldDeviceReports::holdsDevice(const QString& deviceId) const
{
    for (const auto& report : m_reports) {
        if (report.second == deviceId) {
            return true;
        }
    }
    return false;
}

std::map<int, QString> HeldDeviceReports::take()
{
    return std::exchange(m_reports, {});
}

void HeldDeviceReports::clear()
{
    m_reports.clear();
}

} // namespace Nestra
