#pragma once

#include "sarn/runtime/Configuration.h"

#include <list>

namespace Sarn {
class Device;
class DeviceAbstractionFactory;
class OstString;
} // namespace Sarn

namespace Nestra {

// Builds the framework devices of the loudspeakers from the embedded device definitions.
// The entry point keeps one for the whole run and hands its address to the system
// information, which fills the configuration list and lends the device-abstraction factory.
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

    // Gives the device the factory, realises in its node every configuration of that name (in
    // list order; none when no name matches) and pushes the node's state variables. Errors of
    // the configurations propagate.
    void SetupDevice(Sarn::Device& device, const Sarn::OstString& configurationName);

private:
    std::list<Sarn::Configuration> m_configurations;
    Sarn::DeviceAbstractionFactory* m_factory = nullptr;
};

} // namespace Nestra
