#pragma once

#include <cstdint>

namespace Sarn {

class AttributeBase;
class DAParameterBase;
class GlobalAddress;
class ObjectCallback;
class OstObject;
class OstObjectPort;
class SecurityManager;
class SVBase;
class VD;
struct DAParameterIndex;

// The root of one device model in memory: one loudspeaker, or the application's own node. For now
// it carries its identity, names the security manager that decides its users' rights and creates
// the processing objects of its trees; its node, facade, device abstractions and listeners join as
// they are built.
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

    // The manager set for the device (not owned), or one process-wide default manager, made on
    // first use and kept until the process ends.
    SecurityManager& getSecurityManager() const;
    void setSecurityManager(SecurityManager* manager) { m_securityManager = manager; }

    // A new processing object of the class, owned by the caller (object-stream reading creates
    // children this way). Until classes are registered with an object factory, a plain object of
    // the class id.
    virtual OstObject* createProcessingObject(unsigned short classId);

    // What the device's node passes on from its virtual devices; nothing happens here.
    virtual void onSvChange(VD& vd, OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller);
    virtual void onAttributeChange(VD& vd, OstObject& object, unsigned short attributeId,
                                   AttributeBase& attribute, const GlobalAddress& caller);
    virtual void onSvAttributeChange(VD& vd, OstObject& object, SVBase& sv, unsigned short attributeId,
                                     const GlobalAddress& caller);
    virtual void onParameterChange(VD& vd, OstObject& object, unsigned daId, unsigned parameterId,
                                   const DAParameterIndex& index, DAParameterBase& parameter);
    virtual void onPortChange(VD& vd, OstObject& object, OstObjectPort& port, const GlobalAddress& caller);
    // enabledCount: the enabled callbacks of the callback's kind on the object.
    virtual void onCallbackChange(VD& vd, OstObject& object, ObjectCallback* callback, bool added,
                                  unsigned enabledCount);
    virtual void onVenueTableChange();

private:
    std::uint32_t m_deviceId;
    SecurityManager* m_securityManager = nullptr;
};

} // namespace Sarn
