#pragma once

namespace Nestra {

// Builds the framework devices of the loudspeakers from the embedded device definitions.
// The entry point keeps one for the whole run and hands its address to the system
// information.
class DeviceBuilder
{
public:
    DeviceBuilder() = default;
    DeviceBuilder(const DeviceBuilder&) = delete;
    DeviceBuilder& operator=(const DeviceBuilder&) = delete;
};

} // namespace Nestra
