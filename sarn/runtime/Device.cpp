/*
 * Builds a device around its node, scene table and facade, takes them down in a fixed order, and
 * relays state-variable changes to the registered listeners. Ticks and VD lookups are passed
 * straight to the node. The other change hooks are empty virtual methods, so a derived device
 * overrides just those it needs.
 */
#include "sarn/runtime/Device.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/SceneTable.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"

#include <algorithm>

namespace Sarn {

Device::Device(std::uint32_t deviceId, unsigned short nodeAddress, unsigned short nodeValue,
               const OstString& name)
    : m_deviceId(deviceId)
    , m_name(name)
    , m_node(std::make_unique<Node>(nodeAddress, nodeValue))
    , m_scenes(std::make_unique<SceneTable>())
    , m_facade(std::make_unique<OstInterface>(*this, nullptr))
{
    // The node is constructed without its device and learns of it here, once every member of the
    // device exists.
    m_node->setDevice(this);
}

Device::~Device()
{
    // The facade was built on this device, so it goes while the node still exists. The listener
    // list is cleared last and is therefore intact while the node is torn down.
    m_facade.reset();
    m_node.reset();
    deleteDeviceAbstractions();
    m_listeners.clear();
}

void Device::timerTick(unsigned milliseconds)
{
    m_node->timerTick(milliseconds);
}

void Device::addListener(DeviceListener* listener)
{
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.push_back(listener);
    }
}

void Device::removeListener(DeviceListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void Device::onSvChange(VD& vd, OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller)
{
    // The copy lets a listener add or remove listeners during the call. One removed midway is
    // still called in this round; one added first hears of the next change.
    const std::vector<DeviceListener*> listeners = m_listeners;
    for (DeviceListener* listener : listeners) {
        listener->onSvChange(*this, vd, object, sv, changed, caller);
    }
}

VD* Device::createVD(unsigned short classId)
{
    return VDFactory::createVD(usesDumbPOs() ? 0 : classId);
}

OstObject& Device::findVD(unsigned char vdId) const
{
    return m_node->findVD(vdId, InternalAddress());
}

void Device::onAttributeChange(VD&, OstObject&, unsigned short, AttributeBase&, const GlobalAddress&) {}

void Device::onSvAttributeChange(VD&, OstObject&, SVBase&, unsigned short, const GlobalAddress&) {}

void Device::onParameterChange(VD&, OstObject&, unsigned, unsigned, const DAParameterIndex&, DAParameterBase&)
{}

void Device::onPortChange(VD&, OstObject&, OstObjectPort&, const GlobalAddress&) {}

void Device::onCallbackChange(VD&, OstObject&, ObjectCallback*, bool, unsigned) {}

void Device::onVenueTableChange() {}

} // namespace Sarn
