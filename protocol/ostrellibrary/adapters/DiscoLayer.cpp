#include "ostrellibrary/adapters/DiscoLayer.h"
#include "ostrellibrary/transport/Ipv4.h"

#include "common/NetworkTargets.h"

#include <iostream>
#include <string>
#include <thread>
#include <utility>

namespace ostrellibrary {

namespace {

constexpr const char* AutomaticPrefix = "10.";
constexpr const char* NoGateway = "0.0.0.0";

} // namespace

DiscoLayer::DiscoLayer()
    : DiscoLayer(SystemInterfaceAddresses)
{}

DiscoLayer::DiscoLayer(InterfaceAddressSource source)
    : m_source(std::move(source))
{}

void DiscoLayer::scanAdaptors()
{
    m_adaptors.clear();
    if (!m_source) {
        return;
    }
    const std::uint8_t hardware[6] = {};
    for (const InterfaceAddress& entry : m_source()) {
        if (entry.addressFamily != InterfaceAddress::Family::IPv4 ||
            entry.maskFamily != InterfaceAddress::Family::IPv4 || entry.address == 0) {
            continue;
        }
        m_adaptors.emplace_back(entry.name, NoGateway, ipv4ToText(entry.address).c_str(),
                                ipv4ToText(entry.mask).c_str(), hardware,
                                static_cast<std::uint8_t>(sizeof hardware));
    }
}

std::vector<EthernetAdaptor*> DiscoLayer::getAdaptors()
{
    std::vector<EthernetAdaptor*> adaptors;
    for (EthernetAdaptor& adaptor : m_adaptors) {
        adaptors.push_back(&adaptor);
    }
    return adaptors;
}

EthernetAdaptor* DiscoLayer::getSelectedAdaptor(Sarn::OstString name)
{
    const std::string prefix =
        name.empty() ? Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::AdapterAutoPrefix, AutomaticPrefix)
                     : "";
    for (EthernetAdaptor& adaptor : m_adaptors) {
        const Sarn::OstString& address = adaptor.getIpAddressText();
        if (adaptor.getName() == name || address == name ||
            (name.empty() && !prefix.empty() && address.compare(0, prefix.size(), prefix) == 0)) {
            return &adaptor;
        }
    }
    return nullptr;
}

std::vector<Sarn::OstString> DiscoLayer::listAdaptors()
{
    std::vector<Sarn::OstString> names;
    for (const EthernetAdaptor& adaptor : m_adaptors) {
        names.push_back(adaptor.getName());
        std::cout << "Found an adaptor for " << adaptor.getName() << ":\n"
                  << "\tIP address = " << adaptor.getIpAddressText()
                  << ", Subnet = " << adaptor.getSubnetMask() << ", Gateway = " << adaptor.getGateway()
                  << ", Serial Number = " << adaptor.getSerialNumber() << std::endl;
    }
    return names;
}

EthernetAdaptor* DiscoLayer::waitForEthernetAdaptor(const Sarn::OstString& name)
{
    for (;;) {
        scanAdaptors();
        if (EthernetAdaptor* adaptor = getSelectedAdaptor(name)) {
            std::cout << "Using Ethernet Adapter : '" << name << "'\n";
            return adaptor;
        }
        std::cout << "Waiting on Ethernet Adapter : '" << name << "'\n";
        std::this_thread::sleep_for(m_rescanInterval);
    }
}

bool DiscoLayer::isReachable(std::uint32_t first, std::uint32_t second, std::uint32_t mask)
{
    return ((first ^ second) & mask) == 0 && first != 0;
}

} // namespace ostrellibrary
