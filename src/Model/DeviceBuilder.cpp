/*
 * Prepares a device in a fixed order: the factory first, then the matching configurations, then
 * the push of the state variables.
 */
#include "Model/DeviceBuilder.h"

#include "sarn/core/Device.h"
#include "sarn/runtime/Node.h"

namespace Nestra {

void DeviceBuilder::SetupDevice(Sarn::Device& device, const Sarn::OstString& configurationName)
{
    device.setDeviceAbstractionFactory(m_factory);
    for (Sarn::Configuration& configuration : m_configurations) {
        if (configuration.name == configurationName) {
            configuration.activate(device.getNode(), nullptr);
        }
    }
    // Runs even when no name matched, but not after a configuration has thrown.
    device.getNode().pushSVs();
}

} // namespace Nestra
