#pragma once

#include <QString>

#include <map>

namespace Nestra {

// The I/O devices the mixer reported on inputs that did not carry them while the session's
// direction was not known yet: which device each input carries, in input order. Nothing is done
// with them until the session's direction is known (a Send gives each its stored settings, a
// Receive keeps the mixer's). A device is on one input at a time, so its later report moves it.
class HeldDeviceReports
{
public:
    void hold(int channel, const QString& deviceId);
    // The device reported where the strips show it already: it is held on no other input.
    void forget(const QString& deviceId);
    bool holds(int channel) const;
    bool holdsDevice(const QString& deviceId) const;
    // The held reports, in input order; none is held afterwards.
    std::map<int, QString> take();
    void clear();

private:
    std::map<int, QString> m_reports;
};

} // namespace Nestra
