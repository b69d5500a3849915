#pragma once

#include "MixerLink/MixerLineOrigin.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace Nestra {

// What the echo rule needs of the session with the mixer, as the models were told of it: its
// number, which stamps the lines made for it, whether what the mixer reports is taken now, and a
// way to have the mixer report every value again; and what the mixer's replies tell the session
// of the values the models take, and of those the mixer reports while none is taken.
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
    // The models took value (as the line writes it) for the control at path: the echo of our
    // last line for it (origin Echo), or the mixer's report (Report).
    virtual void tookValue(const QByteArray& path, const QByteArray& value, MixerLineOrigin origin) = 0;
    // The mixer reported value for the control at path while the session takes no report; take
    // puts it into the models, should the session take it once it is told more.
    virtual void reportedUntaken(const QByteArray& path, const QByteArray& value,
                                 const std::function<void()>& take) = 0;
};

} // namespace Nestra
