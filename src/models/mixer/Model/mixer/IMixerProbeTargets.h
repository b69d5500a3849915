#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace Nestra {

// Where the mixer discovery sends its probes: one entry per broadcast address, with the
// local address to send from.
class IMixerProbeTargets
{
public:
    struct Target
    {
        QHostAddress localAddress;
        QHostAddress broadcastAddress;
        QString interfaceName; // the interface to send on; empty when not known
    };

    virtual ~IMixerProbeTargets() = default;
    // Read once per discovery cycle.
    virtual QList<Target> targets() const = 0;
};

} // namespace Nestra
