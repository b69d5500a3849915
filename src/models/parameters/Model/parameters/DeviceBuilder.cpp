/*
 * Creates framework devices in two stages: first the device object with its id and node address,
 * then SetupDevice, which fills its node from the configurations. An id or address of 0 is
 * replaced from a running counter.
 */
#include "Model/parameters/DeviceBuilder.h"

#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"

namespace Nestra {

std::unique_ptr<Sarn::Device> DeviceBuilder::CreateNewDevice(int nodeAddress, const Sarn::OstString& name,
                                                             const Sarn::OstString& configurationName)
{
    return CreateNewDevice(nodeAddress, name, configurationName, 0);
}

std::unique_ptr<Sarn::Device> DeviceBuilder::CreateNewDevice(int nodeAddress, const Sarn::OstString& name,
                                                             const Sarn::OstString& configurationName,
                                                             int deviceId)
{
    // A given address leaves the counter alone: on a fresh builder, a call with 1 followed by a
    // call with 0 yields address 1 both times.
    const std::uint32_t node =
        nodeAddress == 0 ? m_nextNodeAddress++ : static_cast<std::uint32_t>(nodeAddress);
    const std::uint32_t id = deviceId == 0 ? m_nextDeviceId++ : static_cast<std::uint32_t>(deviceId);
    auto device = std::make_unique<Sarn::Device>(id, static_cast<unsigned short>(node), NodeValue, name);
    SetupDevice(*device, configurationName);
    return device;
}

void DeviceBuilder::SetupDevice(Sarn::Device& device, const Sarn::OstString& configurationName)
{
    device.setDeviceAbstractionFactory(m_factory);
    // There is no early exit, so each configuration with this name is activated; the single push
    // after the loop covers them all.
    for (Sarn::Configuration& configuration : m_configurations) {
        if (configuration.name == configurationName) {
            configuration.activate(device.getNode(), nullptr);
        }
    }
    device.getNode().pushSVs();
}

} // namespace Nestra
