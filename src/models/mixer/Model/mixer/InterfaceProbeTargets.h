#pragma once

#include "Model/mixer/IMixerProbeTargets.h"

#include <QPair>

namespace Nestra {

// The probe targets of this machine: the IPv4 broadcast addresses of its interfaces that
// are up, running and able to broadcast, and neither loopback nor point-to-point. The
// network target MIXER_DISCOVERY_ADDRESSES, when set, replaces them with its addresses.
class InterfaceProbeTargets : public IMixerProbeTargets
{
public:
    // What the selection needs of one interface.
    struct Interface
    {
        QString name;
        bool valid = true;
        bool up = true;
        bool running = true;
        bool canBroadcast = true;
        bool loopback = false;
        bool pointToPoint = false;
        QList<QPair<QHostAddress, QHostAddress>> addresses; // (address, broadcast address)
    };

    QList<Target> targets() const override;

    // One target per distinct broadcast address of the usable IPv4 entries, in order.
    static QList<Target> select(const QList<Interface>& interfaces);
};

} // namespace Nestra
