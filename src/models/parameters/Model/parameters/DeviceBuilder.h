#pragma once

#include "sarn/runtime/Configuration.h"

#include <cstdint>
#include <list>
#include <memory>

namespace Sarn {
class Device;
class DeviceAbstractionFactory;
class OstString;
} // namespace Sarn

namespace Nestra {

// Builds the framework devices of the loudspeakers from the embedded device definitions.
// The entry point keeps one for the whole run and hands its address to the system
// information, which fills the configuration list and lends the device-abstraction factory.
// Device ids and node addresses it hands out start at 1 and are never handed out again; it
// does not check that ids or addresses a caller gives are free. GUI thread only.
class DeviceBuilder
{
public:
    DeviceBuilder() = default;
    DeviceBuilder(const DeviceBuilder&) = delete;
    DeviceBuilder& operator=(const DeviceBuilder&) = delete;

    // One configuration per loudspeaker design, named after the design's device.
    std::list<Sarn::Configuration>& configurations() { return m_configurations; }
    const std::list<Sarn::Configuration>& configurations() const { return m_configurations; }

    // Not owned; set once the definitions are loaded.
    void setFactory(Sarn::DeviceAbstractionFactory* factory) { m_factory = factory; }
    Sarn::DeviceAbstractionFactory* factory() const { return m_factory; }

    // A new device (node address truncated to 16 bits, node value 227) configured by
    // SetupDevice. Node address 0 takes the next free one; the device id is always the next
    // free one. A configuration that fails propagates its error, and the device is released.
    std::unique_ptr<Sarn::Device> CreateNewDevice(int nodeAddress, const Sarn::OstString& name,
                                                  const Sarn::OstString& configurationName);
    // The same with a device id: 0 takes the next free one, any other is used as it is.
    std::unique_ptr<Sarn::Device> CreateNewDevice(int nodeAddress, const Sarn::OstString& name,
                                                  const Sarn::OstString& configurationName, int deviceId);

    // Gives the device the factory, realises in its node every configuration of that name (in
    // list order; none when no name matches) and pushes the node's state variables. Errors of
    // the configurations propagate.
    void SetupDevice(Sarn::Device& device, const Sarn::OstString& configurationName);

    // The second value a new device hands its node.
    static constexpr unsigned short NodeValue = 227;

private:
    std::list<Sarn::Configuration> m_configurations;
    std::uint32_t m_nextDeviceId = 1;
    std::uint32_t m_nextNodeAddress = 1;
    Sarn::DeviceAbstractionFactory* m_factory = nullptr;
};

} // namespace Nestra
