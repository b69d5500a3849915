#pragma once

namespace Nestra {

// What brings the application's networking up and takes it down, for the network configuration
// monitor. Its owner supplies the implementation.
class INetworkDriver
{
public:
    virtual ~INetworkDriver() = default;
    virtual void StartNetworking() = 0;
    virtual void StopNetworking() = 0;
};

} // namespace Nestra
