#pragma once

#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/LocalObjectAddress.h"
#include "sarn/streams/OstString.h"

#include <map>
#include <memory>

namespace Sarn {

class DeviceAbstraction;
class DeviceAbstractionFactory;
class OstObject;
class OstObjectSettings;
class OstStream;
class SVBase;

// The face through which a processing object uses its class structure: initialisation for the
// object, generated state-variable names, and the stream forms of the structure and of the
// object's state variables.
class OstObjectStructureBase
{
public:
    virtual ~OstObjectStructureBase();

    // The object the structure was initialised (or read) for; ParentPoNotSetException before.
    OstObject& getParentObject() const;

    // A copy without parent object.
    virtual std::unique_ptr<OstObjectStructureBase> clone() const = 0;
    using DeviceAbstractionMap = std::map<LocalDeviceAbstractionAddress, DeviceAbstraction*>;

    // Numbers the definitions for the object and builds the object's members from them with the
    // instance settings; device abstractions come from the factory (none without one), or are the
    // device's own ones at their address.
    virtual void init(OstObject& parent, DeviceAbstractionFactory* factory, const LocalObjectAddress& address,
                      const OstObjectSettings& settings, const DeviceAbstractionMap* existing) = 0;
    // With generated names, the name of an SV id (empty for an unknown id); otherwise the output
    // is left as it is.
    virtual void generateSVName(unsigned short svId, OstString& name) = 0;
    // The SV id of a generated name the object has; BadSVException "SV not found. SV name = "
    // otherwise.
    virtual unsigned short findSV(const OstString& name) = 0;
    virtual bool hasSV(const OstString& name) = 0;
    // ULong definition number, UWord SV id, the state variable's own stream form.
    virtual void serializeSV(OstStream& stream, const SVBase& sv) const = 0;
    // A new state variable from the definition of the number read; SarnException
    // "Serialization error : SV definition not found." when there is no such definition.
    virtual std::unique_ptr<SVBase> deserializeSV(OstStream& stream) = 0;
    virtual void serializeStructure(OstStream& stream) const = 0;
    // Reads the structure and numbers its definitions for the object; nothing is built.
    virtual void deserializeStructure(OstStream& stream, OstObject& parent) = 0;

protected:
    OstObjectStructureBase() = default;
    OstObjectStructureBase(const OstObjectStructureBase&) = delete;
    OstObjectStructureBase& operator=(const OstObjectStructureBase&) = delete;

    void setParentObject(OstObject* parent) { m_parentObject = parent; }
    OstObject* getParentObjectPointer() const { return m_parentObject; }

private:
    OstObject* m_parentObject = nullptr;
};

} // namespace Sarn
