#pragma once

#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"

#include <map>

namespace Sarn {

class DeviceAbstraction;
class OstObject;
class SecurityManager;

// A device as the trees of processing objects see it: it names the security manager that decides
// its users' rights, keeps the table of device abstractions supplied from outside (owned; one may
// be filed under several addresses) and the device-abstraction factory in use (its own, which knows
// the system interfaces, until another is set), creates the processing objects of its trees and
// finds its virtual devices, the tops of those trees. Device, which owns the node that holds the
// virtual devices, is the one the framework builds.
class DeviceBase
{
public:
    using DeviceAbstractionTable = std::map<LocalDeviceAbstractionAddress, DeviceAbstraction*>;

    // Deletes each device abstraction of the table once.
    virtual ~DeviceBase();

    DeviceBase(const DeviceBase&) = delete;
    DeviceBase& operator=(const DeviceBase&) = delete;

    // The manager set for the device (not owned), or one process-wide default manager, made on
    // first use and kept until the process ends.
    SecurityManager& getSecurityManager() const;
    void setSecurityManager(SecurityManager* manager) { m_securityManager = manager; }

    // The table itself; a caller may add to it (the device then owns what it adds).
    DeviceAbstractionTable& getDeviceAbstractions() { return m_deviceAbstractions; }
    // Replaces the table and sets the factory in use.
    void setDeviceAbstractions(const DeviceAbstractionTable& table, DeviceAbstractionFactory* factory);
    // NoDAFactoryException when none is set.
    DeviceAbstractionFactory& getDeviceAbstractionFactory() const;
    // Not owned; the device's own factory stays alive.
    void setDeviceAbstractionFactory(DeviceAbstractionFactory* factory) { m_factory = factory; }

    // A new processing object of the class, owned by the caller (object-stream reading creates
    // children this way); with dumb objects, one of class 0.
    virtual OstObject* createProcessingObject(unsigned short classId);
    void setUseDumbPOs(bool use) { m_useDumbObjects = use; }

    // The virtual device of the id, the top object of its tree, for the framework itself;
    // BadVDException when the device has none of that id.
    virtual OstObject& findVD(unsigned char vdId) const = 0;

protected:
    DeviceBase();

    bool usesDumbPOs() const { return m_useDumbObjects; }
    void deleteDeviceAbstractions();

private:
    SecurityManager* m_securityManager = nullptr;
    DeviceAbstractionTable m_deviceAbstractions;
    DeviceAbstractionFactory m_ownFactory;
    DeviceAbstractionFactory* m_factory = &m_ownFactory;
    bool m_useDumbObjects = false;
};

} // namespace Sarn
