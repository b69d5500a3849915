#pragma once

#include <QtGlobal>

namespace Nestra {

// What the echo rule needs of the session with the mixer, as the models were told of it: its
// number, which stamps the lines made for it, and whether what the mixer reports is taken now.
class IReportedSession
{
public:
    virtual ~IReportedSession() = default;

    // The link's session the models were told of last (0 before any).
    virtual quint64 number() const = 0;
    // Whether what the mixer reports now is taken into the system.
    virtual bool takesReports() const = 0;
};

} // namespace Nestra
