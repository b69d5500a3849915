#pragma once

#include "LoopbackPeer.h"
#include "TransportFixture.h"

#include "common/NetworkTargets.h"
#include "ostrel3/runtime/COstrel3DLL.h"
#include "ostrel3/runtime/RunOstrel3.h"
#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/transport/OstrelLibraryImpl.h"
#include "ostrel3/wire/IPv4Address.h"

#include <boost/uuid/string_generator.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Ostrel3Test {

// The identity a test node announces.
class TestIdentity : public Ostrel3::IAppDiscoInfoProvider
{
public:
    const std::string& DiscoInfoClassName() const override { return m_className; }
    const std::string& DiscoInfoInstanceName() const override { return m_instanceName; }
    const std::string& DiscoInfoNode() const override { return m_node; }
    const std::string& DiscoInfoDeviceState() const override { return m_state; }
    const boost::uuids::uuid& DiscoInfoGUID() const override { return m_guid; }
    const std::string& DiscoInfoFirmwareVersion() const override { return m_firmware; }

private:
    std::string m_className = "TestHost";
    std::string m_instanceName = "Test host";
    std::string m_node = "1";
    std::string m_state = "";
    std::string m_firmware = "1.0";
    boost::uuids::uuid m_guid = boost::uuids::string_generator()("5f0c6a3e-2b7d-4c1e-9a40-3d2e1f0a9b8c");
};

// Timings for tests: a 5 ms tick and a 20 ms "second" (keep-alive checks every 200 ms,
// silent nodes dropped after 500 ms; broadcast bursts 60 ms apart).
inline Ostrel3::ProtocolTimings ShortTimings()
{
    Ostrel3::ProtocolTimings timings;
    timings.tick = std::chrono::milliseconds(5);
    timings.second = std::chrono::milliseconds(20);
    return timings;
}

// Keeps a test node's datagrams on loopback even when the tests run outside a private
// namespace: broadcasts to all hosts and to the access point go to 127.0.0.9 unless the test
// has pointed them elsewhere.
class LoopbackTargets
{
public:
    LoopbackTargets()
    {
        for (const char* key :
             {Ombrel::NetworkTarget::AllHostsAddress, Ombrel::NetworkTarget::AccessPointAddress}) {
            if (Ombrel::NetworkTargets::text(key, std::string()).empty()) {
                Ombrel::NetworkTargets::setOverride(key, "127.0.0.9");
                m_set.push_back(key);
            }
        }
    }
    ~LoopbackTargets()
    {
        for (const char* key : m_set) {
            Ombrel::NetworkTargets::clearOverride(key);
        }
    }
    LoopbackTargets(const LoopbackTargets&) = delete;
    LoopbackTargets& operator=(const LoopbackTargets&) = delete;

private:
    std::vector<const char*> m_set;
};

// How a test driver is built.
struct DriverOptions
{
    std::uint16_t port = 0;
    Ostrel3::ISETGUIDConnection* producerConsumer = nullptr;
    Ostrel3::IModifyStorage* storage = nullptr;
    std::vector<Ostrel3::ICommandInterface*> commandInterfaces;
    Ostrel3::ProtocolTimings timings = ShortTimings();
    Ostrel3::ConnectionLimits limits;
    // The transport's clock; steady_clock when empty.
    std::function<std::chrono::steady_clock::time_point()> clock;
    // How often, at the longest, the transport looks whether a flood has gone quiet (zero: its
    // own default).
    std::chrono::milliseconds floodCheckInterval{0};
    // The loopback address the node runs on.
    std::string address = "127.0.0.1";
};

// A driver built like the application's, running on 127.0.0.1 with ports the system
// chooses (the protocol port unless one is given, and the console port).
class RunningDriver
{
public:
    explicit RunningDriver(const DriverOptions& options = DriverOptions())
        : driver(std::make_unique<Ostrel3::COstrel3DLL>(nullptr, options.commandInterfaces, nullptr, nullptr,
                                                        &identity, options.producerConsumer))
    {
        driver->SetTimings(options.timings);
        driver->SetLibraryFactory([options] {
            auto* library = new Ostrel3::OstrelLibraryImpl();
            library->SetConsolePort(0);
            library->SetConnectionLimits(options.limits);
            if (options.clock) {
                library->SetClock(options.clock);
            }
            if (options.floodCheckInterval.count() > 0) {
                library->SetFloodCheckInterval(options.floodCheckInterval);
            }
            return library;
        });
        driver->AddEndpoint(Ostrel3::IPv4FromString(options.address), options.port,
                            Ostrel3::IPv4FromString("255.0.0.0"));
        started = driver->RunDriver(true, options.storage, nullptr, nullptr);
    }

    // Whether this side's connection to the node is made; read from copies taken under the
    // runtime's lock (a context reference is only for the I/O thread).
    bool ConnectedTo(const boost::uuids::uuid& uuid) const
    {
        for (const Ostrel3::ConnectionContext& context : driver->GetDriver()->GetOstrelRemoteInfo()) {
            if (context.uuid == uuid && context.isClient && context.connected) {
                return true;
            }
        }
        return false;
    }

    std::uint16_t ControlPort() const
    {
        return driver->GetLibrary()->GetListeningPort(Ostrel3::TRANSPORT_TCP);
    }
    std::uint16_t DatagramPort() const
    {
        return driver->GetLibrary()->GetListeningPort(Ostrel3::TRANSPORT_UDP);
    }
    std::uint16_t ConsolePort() const
    {
        return driver->GetLibrary()->GetListeningPort(Ostrel3::TRANSPORT_TELNET);
    }

    LoopbackTargets targets;
    TestIdentity identity;
    std::unique_ptr<Ostrel3::COstrel3DLL> driver;
    bool started = false;
};

} // namespace Ostrel3Test
