/*
 * Builds the list of destinations for the mixer probe in one of two ways. Configured addresses
 * come first, and when there are some the interfaces are not looked at. Otherwise the state of the
 * machine's interfaces is copied into plain Interface records for select(), which filters them
 * without asking the system, so it also works on hand-made records.
 */
#include "Model/mixer/InterfaceProbeTargets.h"

#include "common/NetworkTargets.h"

#include <QNetworkInterface>

#include <algorithm>

namespace Nestra {

QList<IMixerProbeTargets::Target> InterfaceProbeTargets::targets() const
{
    // Read anew on each call, as the interfaces are below, so a later call sees a changed network.
    const std::vector<std::string> addresses =
        Ombrel::NetworkTargets::list(Ombrel::NetworkTarget::MixerDiscoveryAddresses, {});
    // One configured entry is enough to rule out the interfaces: if none of the entries is an IPv4
    // address, the result is an empty list.
    if (!addresses.empty()) {
        QList<Target> fixed;
        for (const std::string& address : addresses) {
            const QHostAddress destination(QString::fromStdString(address));
            // QHostAddress does no name lookup: a host name or malformed text has no known
            // protocol and is dropped here along with IPv6.
            if (destination.protocol() == QAbstractSocket::IPv4Protocol) {
                // With no interface to name, the wildcard local address leaves the choice of the
                // outgoing one to the system.
                fixed.append({QHostAddress(QHostAddress::AnyIPv4), destination, QString()});
            }
        }
        return fixed;
    }

    QList<Interface> interfaces;
    for (const QNetworkInterface& platform : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = platform.flags();
        Interface entry;
        entry.name = platform.name();
        entry.valid = platform.isValid();
        entry.up = flags.testFlag(QNetworkInterface::IsUp);
        entry.running = flags.testFlag(QNetworkInterface::IsRunning);
        entry.canBroadcast = flags.testFlag(QNetworkInterface::CanBroadcast);
        entry.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        entry.pointToPoint = flags.testFlag(QNetworkInterface::IsPointToPoint);
        for (const QNetworkAddressEntry& address : platform.addressEntries()) {
            // IPv6 entries come along with a null broadcast address; select() drops them by
            // protocol.
            entry.addresses.append({address.ip(), address.broadcast()});
        }
        interfaces.append(entry);
    }
    return select(interfaces);
}

QList<IMixerProbeTargets::Target> InterfaceProbeTargets::select(const QList<Interface>& interfaces)
{
    QList<Target> targets;
    for (const Interface& interface : interfaces) {
        if (!interface.valid || !interface.up || !interface.running || !interface.canBroadcast ||
            interface.loopback || interface.pointToPoint) {
            continue;
        }
        for (const auto& [address, broadcast] : interface.addresses) {
            // A structured binding cannot be captured in C++17: the lambda takes a copy.
            const bool known =
                std::any_of(targets.cbegin(), targets.cend(), [wanted = broadcast](const Target& target) {
                    return target.broadcastAddress == wanted;
                });
            if (known || address.isNull() || address.isLoopback() ||
                address.protocol() != QAbstractSocket::IPv4Protocol) {
                continue;
            }
            // Appended at once, so the check above covers earlier interfaces as well: with a wired
            // and a wireless interface on one subnet, the first supplies the address and name and
            // the second adds nothing.
            targets.append({address, broadcast, interface.name});
        }
    }
    return targets;
}

} // namespace Nestra
