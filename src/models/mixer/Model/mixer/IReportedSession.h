#pragma once

#include <QtGlobal>

namespace Nestra {

// What the echo rule needs of the session with the mixer, as the models were told of it: its
// number, which stamps the lines made for it, whether what the mixer reports is taken now, and a
// way to have the mixer report every value again.
class IReportedSession
{
public:
    virtual ~IReportedSession() = default;

    // The link's session the models were told of last (0 before any).
    virtual quint64 number() const = 0;
    // Whether what the mixer reports now is taken into the system.
    virtual bool takesReports() const = 0;
    // Asks the mixer to report every value it holds again ("INIT", as a Receive does), unless
    // that cannot tell the system anything: no mixer's session runs or takes what the mixer
    // reports, or it ended. False while such an ask (a Receive's too) is still to be read by the
    // mixer: the caller asks again later.
    virtual bool askValuesAgain() = 0;
};

} // namespace Nestra
