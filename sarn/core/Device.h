#pragma once

#include <cstdint>

namespace Sarn {

// The root of one device model in memory: one loudspeaker, or the application's own node.
// For now it carries only its identity.
class Device
{
public:
    explicit Device(std::uint32_t deviceId)
        : m_deviceId(deviceId)
    {}
    virtual ~Device() = default;

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    std::uint32_t getDeviceId() const { return m_deviceId; }

private:
    std::uint32_t m_deviceId;
};

} // namespace Sarn
