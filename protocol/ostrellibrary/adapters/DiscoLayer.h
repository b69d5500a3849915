#pragma once

#include "ostrellibrary/adapters/EthernetAdaptor.h"
#include "ostrellibrary/adapters/InterfaceAddress.h"

#include "sarn/streams/OstString.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace ostrellibrary {

// The host's IPv4 interface addresses as adaptors, and the choice of one by name or address.
// Adaptor pointers handed out stay valid until the next scan or the layer's destruction.
//
// This library never changes the host's network configuration: there is no operation that
// sets an interface's address.
class DiscoLayer
{
public:
    static constexpr std::chrono::milliseconds DefaultRescanInterval{3000};

    // Reads the operating system's interface list.
    DiscoLayer();
    // Reads the list from source (tests).
    explicit DiscoLayer(InterfaceAddressSource source);

    // Rebuilds the list: one adaptor per entry with an IPv4 address and an IPv4 mask whose
    // address is not 0.0.0.0, in the source's order; gateway "0.0.0.0", six zero hardware
    // bytes.
    void scanAdaptors();
    std::vector<EthernetAdaptor*> getAdaptors();
    // The first adaptor whose name or address text equals name; with an empty name, the
    // first whose address begins with the automatic prefix ("10.", or the network target
    // ADAPTER_AUTO_PREFIX). Null when none qualifies.
    EthernetAdaptor* getSelectedAdaptor(Sarn::OstString name);
    // The adaptor names in list order; prints each adaptor to standard output.
    std::vector<Sarn::OstString> listAdaptors();
    // Scans until the named adaptor exists, pausing the rescan interval between scans.
    EthernetAdaptor* waitForEthernetAdaptor(const Sarn::OstString& name);
    void setRescanInterval(std::chrono::milliseconds interval) { m_rescanInterval = interval; }

    // True when both addresses lie in one subnet of mask and the first is not 0.
    static bool isReachable(std::uint32_t first, std::uint32_t second, std::uint32_t mask);

private:
    InterfaceAddressSource m_source;
    std::vector<EthernetAdaptor> m_adaptors;
    std::chrono::milliseconds m_rescanInterval = DefaultRescanInterval;
};

} // namespace ostrellibrary
