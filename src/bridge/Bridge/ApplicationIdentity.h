#pragma once

#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/services/IInterfaceKeyProvider.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>

namespace Ostrel3 {

// Who the application is on the network: the identity its Disco replies announce and the key
// of its command interfaces. Every value is formed once, at construction on the GUI thread,
// and never changes, so the protocol threads read it without a lock.
class ApplicationIdentity : public IAppDiscoInfoProvider, public IInterfaceKeyProvider
{
public:
    static constexpr const char* ClassName = "QaraE";
    static constexpr const char* DeviceState = "Running";

    // The node id as the node announces it, the host name (a failure of the operating system
    // raises std::system_error) and a fresh random version-4 GUID.
    explicit ApplicationIdentity(std::uint16_t nodeID);

    const std::string& DiscoInfoClassName() const override { return m_className; }
    const std::string& DiscoInfoInstanceName() const override { return m_instanceName; }
    const std::string& DiscoInfoNode() const override { return m_node; }
    const std::string& DiscoInfoDeviceState() const override { return m_deviceState; }
    const boost::uuids::uuid& DiscoInfoGUID() const override { return m_guid; }
    const std::string& DiscoInfoFirmwareVersion() const override { return m_firmwareVersion; }

    // The name, "_" and the version read as a number, with two decimals, at least six
    // characters, zero-padded: ("Gain", "1.2") gives "Gain_001.20"; no number reads as 0.
    std::string Key(const char* name, const char* version) const override;

    // The host name as the operating system reports it.
    static std::string HostName();
    // A node id drawn from the process's generator seeded with the time: 60000 to 65533.
    static std::uint16_t DrawNodeID();

private:
    std::string m_className = ClassName;
    std::string m_instanceName;
    std::string m_node;
    std::string m_deviceState = DeviceState;
    boost::uuids::uuid m_guid{};
    std::string m_firmwareVersion;
};

} // namespace Ostrel3
