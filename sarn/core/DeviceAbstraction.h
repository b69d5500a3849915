#pragma once

#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/PropertyMap.h"
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/OstString.h"

#include <map>
#include <memory>
#include <vector>

namespace Sarn {

class DAParameterBase;
class DeviceAbstractionDefinition;
class DeviceAbstractionInterface;
class OstObject;
class OstStream;

// The hardware-facing block of a processing object: a typed set of parameters that stand for one
// signal-processing function, plus named instance properties that configure it. State variables
// are bound to its parameter elements; a set of an element is reported to the owning object.
//
// Writing to and reading from real hardware are two hooks (updateHardware, readSensor) that do
// nothing here. lock and unlock bracket a group of sets so that the hardware update runs once,
// when the last lock is released, and only when one was asked for meanwhile. The lock count is
// the single element of the parameter "lock" (id 0xFFFFFFFF, ULong, event); a device abstraction
// without one (read from a stream that lacks it) is never locked and lock and unlock do nothing.
//
// Stream form: ULong parameter count, ULong type, String name, per parameter in id order its ULong
// id, UByte type code and record, then the instance properties (ULong count, String name and
// OstValue each). The id and the parent are not streamed; the owning object keeps them.
class DeviceAbstraction
{
public:
    static constexpr unsigned LOCK_PARAMETER_ID = 0xFFFFFFFFu;

    using ParameterMap = std::map<unsigned, std::unique_ptr<DAParameterBase>>;

    // Type from the interface; the interface's properties, then the definition's over them; one
    // parameter per definition of the interface, and the lock parameter.
    DeviceAbstraction(unsigned id, const OstString& name, const DeviceAbstractionInterface& interface,
                      const DeviceAbstractionDefinition* definition);
    // Id 0, no name, type 0, no parameters (no lock parameter): what a stream is read into.
    explicit DeviceAbstraction(const DeviceAbstractionDefinition* definition = nullptr);
    virtual ~DeviceAbstraction();

    DeviceAbstraction(const DeviceAbstraction&) = delete;
    DeviceAbstraction& operator=(const DeviceAbstraction&) = delete;

    // Deletes every parameter, the lock parameter too.
    virtual void removeParameters();
    // Called once the object tree is built; nothing here.
    virtual void init();
    virtual unsigned getType() const { return m_type; }
    virtual bool isLocked() const;
    // Locked: remembers that an update is due; otherwise the hardware update runs.
    virtual void update();
    // Sizes every parameter from the properties its width and height options name (a missing
    // property counts as 1).
    virtual void optionsInit();
    virtual void startSensorRead(unsigned parameterId, const DAParameterIndex& index);
    // For a sensor parameter: marks the element dirty and updates.
    virtual void startSensorRead(DAParameterBase& parameter, const DAParameterIndex& index);
    virtual const DeviceAbstractionDefinition* getDefinition() const { return m_definition; }
    // Announces every element of every parameter as changed.
    virtual void pushParameters();
    // Hardware hook; nothing here.
    virtual void readSensor(unsigned parameterId, const DAParameterIndex& index);
    // Reads back the dirty elements of the sensor parameters (readSensor), clearing their bits.
    virtual void timerTick(unsigned milliseconds);
    virtual void serialize(OstStream& stream) const;
    // Replaces type, name, parameters and properties by those read; on failure nothing changes.
    virtual void deserialize(OstStream& stream);
    virtual void lock();
    virtual void unlock();
    // Hardware hook; nothing here.
    virtual void updateHardware();
    // After every set of an element: passes the set on (update, then onParameterChange of the
    // parent) unless it was a non-event set that changed nothing, or the parameter is silent.
    // Sensors and the lock parameter are always reported. ParentPoNotSetException without parent.
    virtual void parameterHasBeenSet(DAParameterBase& parameter, const DAParameterIndex& index, bool changed);

    void setParentPO(OstObject* parent) { m_parent = parent; }
    // ParentPoNotSetException without one.
    OstObject& getParentObject() const;
    bool hasParent() const { return m_parent != nullptr; }
    // The parent's local address with the id; without parent VD 0, object 0.
    LocalDeviceAbstractionAddress getAddress() const;
    unsigned getId() const { return m_id; }
    void setId(unsigned id) { m_id = id; }
    const OstString& getName() const { return m_name; }
    void setName(const OstString& name) { m_name = name; }
    const ParameterMap& getParameterMap() const { return m_parameters; }

    // DuplicateDAParameterException for a taken id (the parameter is not taken then).
    void addParameter(std::unique_ptr<DAParameterBase> parameter);
    // BadDAParameterException with the id, or with 0 for a name.
    DAParameterBase& findParameter(unsigned parameterId) const;
    unsigned findParameter(const OstString& name) const;
    // Every parameter (in id order) whose flags hold every bit of the mask.
    void getMatchingParameters(unsigned mask, std::vector<DAParameterBase*>& parameters) const;

    bool setParameterFromOstValue(unsigned parameterId, const OstValue& value, const DAParameterIndex& index);
    bool setParameterFromDouble(unsigned parameterId, double value, const DAParameterIndex& index);
    bool setParameterFromDouble(const OstString& name, double value, const DAParameterIndex& index);
    bool setParameterFromString(unsigned parameterId, const OstString& text, const DAParameterIndex& index);
    // A sensor element is first marked dirty and updated (a read-back is asked for).
    OstValue getParameterAsOstValue(unsigned parameterId, const DAParameterIndex& index);
    double getParameterAsDouble(unsigned parameterId, const DAParameterIndex& index);
    double getParameterAsDouble(const OstString& name, const DAParameterIndex& index);
    OstString getParameterAsString(unsigned parameterId, const DAParameterIndex& index);
    bool isDirty(unsigned parameterId, const DAParameterIndex& index, bool clear);
    void clean(unsigned parameterId, const DAParameterIndex& index);

    // Insert or replace each entry.
    void addInstanceProperties(const PropertyMap& properties);
    void setInstanceProperty(const OstString& name, const OstValue& value);
    // Replaces the whole map.
    void setInstanceProperties(const PropertyMap& properties);
    const PropertyMap& getInstanceProperties() const { return m_properties; }
    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const;
    // With a definition its properties, then the instance properties it lacks; else the instance
    // properties.
    void getProperties(PropertyMap& properties) const;

    bool isUpdatePending() const { return m_updatePending; }
    DAParameterBase* getLockParameter() const { return m_lockParameter; }

private:
    DAParameterBase& readableParameter(unsigned parameterId, const DAParameterIndex& index);
    void reportToParent(DAParameterBase& parameter, const DAParameterIndex& index);
    void createLockParameter();
    unsigned lockCount() const;

    unsigned m_id = 0;
    OstString m_name;
    unsigned m_type = 0;
    ParameterMap m_parameters;
    OstObject* m_parent = nullptr;
    bool m_updatePending = false;
    DAParameterBase* m_lockParameter = nullptr;
    PropertyMap m_properties;
    const DeviceAbstractionDefinition* m_definition = nullptr;
};

} // namespace Sarn
