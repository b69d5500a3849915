#pragma once

#include "sarn/core/PropertyMap.h"
#include "sarn/streams/OstString.h"

#include <map>
#include <memory>

namespace Sarn {

class DeviceAbstraction;
class DeviceAbstractionDefinition;
class DeviceAbstractionInterface;
class OstObject;

// The registry of device-abstraction interfaces, by type number and by name, that creates device
// abstractions from them. A new factory holds the four system interfaces (65000 to 65003); the
// definition readers and the application add the others.
class DeviceAbstractionFactory
{
public:
    // Registers the system interfaces (this class's own startup).
    DeviceAbstractionFactory();
    // shutdown.
    virtual ~DeviceAbstractionFactory();

    DeviceAbstractionFactory(const DeviceAbstractionFactory&) = delete;
    DeviceAbstractionFactory& operator=(const DeviceAbstractionFactory&) = delete;

    // Registers the system interfaces.
    virtual void startup();
    // Deletes every interface and empties both maps.
    void shutdown();
    // shutdown, then startup.
    void resetInterfaces();

    // The interface of the type; for a type nobody registered, an empty interface named "unknown"
    // is made and filed under the type (not under its name).
    virtual DeviceAbstractionInterface& getInterface(unsigned type);
    // BadDeviceAbstractionTypeException ("Unknown device abstraction type = " and the name) for
    // a name nobody registered.
    virtual DeviceAbstractionInterface& getInterface(const OstString& name);
    // Takes the interface over, replacing one of the same type; the name is filed with the type
    // (a name already filed moves to the new type).
    virtual void addInterface(std::unique_ptr<DeviceAbstractionInterface> interface);
    // A new device abstraction of the interface of the type, owned by the caller. The parent and
    // the properties are for subclasses; the caller sets both itself.
    virtual std::unique_ptr<DeviceAbstraction>
    CreateDeviceAbstraction(unsigned type, unsigned id, const OstString& name,
                            const DeviceAbstractionDefinition* definition, OstObject* parent,
                            const PropertyMap& properties);
    virtual std::unique_ptr<DeviceAbstraction>
    CreateDeviceAbstraction(const OstString& typeName, unsigned id, const OstString& name,
                            const DeviceAbstractionDefinition* definition, OstObject* parent,
                            const PropertyMap& properties);

    const std::map<unsigned, std::unique_ptr<DeviceAbstractionInterface>>& getInterfaces() const
    {
        return m_interfaces;
    }
    bool hasInterface(unsigned type) const { return m_interfaces.count(type) != 0; }

private:
    void registerSystemInterfaces();

    std::map<unsigned, std::unique_ptr<DeviceAbstractionInterface>> m_interfaces;
    std::map<OstString, unsigned> m_typesByName;
};

} // namespace Sarn
