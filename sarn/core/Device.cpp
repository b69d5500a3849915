/*
 * Ties together one device's node, scenes, facade, device abstractions and listeners, and governs
 * their lifetimes. State-variable changes are fanned out to the registered listeners, while the
 * other change hooks are empty. Object and VD creation is passed to the factories, with class id 0
 * when dumb objects are in use. The device-abstraction table and its factory are set after
 * construction.
 */
#include "sarn/core/Device.h"

#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/OstInterface.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/SceneTable.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"

#include <algorithm>

#include <set>

namespace Sarn {

Device::Device(std::uint32_t deviceId, unsigned short nodeAddress, unsigned short nodeValue,
               const OstString& name)
    : m_deviceId(deviceId)
    , m_name(name)
    , m_node(std::make_unique<Node>(nodeAddress, nodeValue))
    , m_scenes(std::make_unique<SceneTable>())
    , m_facade(std::make_unique<OstInterface>(*this, nullptr))
{
    m_node->setDevice(this);
}

Device::~Device()
{
    // The order is deliberate: facade and node are destroyed while the device abstractions and the
    // listener list still exist, so nothing they reach during teardown has gone yet.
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
    // Adding a listener twice has no effect, so it hears each change once.
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.push_back(listener);
    }
}

void Device::removeListener(DeviceListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void Device::deleteDeviceAbstractions()
{
    // One device abstraction may stand in the table under several addresses; the set makes sure it
    // is deleted once, not once per address.
    std::set<DeviceAbstraction*> distinct;
    for (const auto& [address, da] : m_deviceAbstractions) {
        distinct.insert(da);
    }
    // Emptied before the deletes, so the table never holds a pointer to a deleted object.
    m_deviceAbstractions.clear();
    for (DeviceAbstraction* da : distinct) {
        delete da;
    }
}

SecurityManager& Device::getSecurityManager() const
{
    // A manager set on the device wins; devices without one share the same static default.
    if (m_securityManager != nullptr) {
        return *m_securityManager;
    }
    static SecurityManager defaultManager;
    return defaultManager;
}

void Device::setDeviceAbstractions(const DeviceAbstractionTable& table, DeviceAbstractionFactory* factory)
{
    // The objects in the table become the device's to delete; the factory is only pointed to and
    // must outlive its use here.
    m_deviceAbstractions = table;
    m_factory = factory;
}

DeviceAbstractionFactory& Device::getDeviceAbstractionFactory() const
{
    if (m_factory == nullptr) {
        throw NoDAFactoryException();
    }
    return *m_factory;
}

OstObject* Device::createProcessingObject(unsigned short classId)
{
    return OstObjectFactory::createProcessingObject(m_useDumbObjects ? 0 : classId);
}

void Device::onSvChange(VD& vd, OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller)
{
    // Iterates over a copy, so a listener may add or remove listeners from within its callback.
    // One removed midway is still called this time and must stay alive until the loop ends; one
    // added waits for the next change.
    const std::vector<DeviceListener*> listeners = m_listeners;
    for (DeviceListener* listener : listeners) {
        listener->onSvChange(*this, vd, object, sv, changed, caller);
    }
}

VD* Device::createVD(unsigned short classId)
{
    return VDFactory::createVD(m_useDumbObjects ? 0 : classId);
}

// These hooks do not reach the listeners; a subclass overrides those it needs.
void Device::onAttributeChange(VD&, OstObject&, unsigned short, AttributeBase&, const GlobalAddress&) {}

void Device::onSvAttributeChange(VD&, OstObject&, SVBase&, unsigned short, const GlobalAddress&) {}

void Device::onParameterChange(VD&, OstObject&, unsigned, unsigned, const DAParameterIndex&, DAParameterBase&)
{}

void Device::onPortChange(VD&, OstObject&, OstObjectPort&, const GlobalAddress&) {}

void Device::onCallbackChange(VD&, OstObject&, ObjectCallback*, bool, unsigned) {}

void Device::onVenueTableChange() {}

} // namespace Sarn
