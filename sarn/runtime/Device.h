#pragma once

#include "sarn/core/DeviceBase.h"
#include "sarn/streams/OstString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Sarn {

class AttributeBase;
class Device;
class Node;
class OstInterface;
class DAParameterBase;
class GlobalAddress;
class ObjectCallback;
class OstObject;
class OstObjectPort;
class SceneTable;
class SVBase;
class VD;
struct DAParameterIndex;

// Hears of every state-variable change of a device.
class DeviceListener
{
public:
    virtual ~DeviceListener() = default;
    virtual void onSvChange(Device& device, VD& vd, OstObject& object, SVBase& sv, bool changed,
                            const GlobalAddress& caller) = 0;
};

// The root of one device model in memory: one loudspeaker, or the application's own node. Besides
// what its object trees ask of it (DeviceBase) it carries its identity, owns its node (which holds
// the virtual devices and their object trees), its scenes and its facade, and is the last stop of
// the changes that travel up the trees; state-variable changes go on to its listeners (not owned,
// each held once).
class Device : public DeviceBase
{
public:
    // The node gets the node address and the second node value as they are.
    explicit Device(std::uint32_t deviceId, unsigned short nodeAddress = 0, unsigned short nodeValue = 0,
                    const OstString& name = OstString());
    // Deletes the facade, the node, and each device abstraction of the table once.
    ~Device() override;

    std::uint32_t getDeviceId() const { return m_deviceId; }
    const OstString& getName() const { return m_name; }
    void setName(const OstString& name) { m_name = name; }
    Node& getNode() const { return *m_node; }
    // The device's table of scenes (the scene reader fills it).
    SceneTable& getScenes() const { return *m_scenes; }
    OstInterface& getOstInterface() const { return *m_facade; }
    // Passed to the node.
    void timerTick(unsigned milliseconds);
    void addListener(DeviceListener* listener);
    void removeListener(DeviceListener* listener);

    // A new virtual device of the class (of class 0 with dumb objects), owned by the caller.
    virtual VD* createVD(unsigned short classId);
    // The node's virtual device of the id, for the internal caller.
    OstObject& findVD(unsigned char vdId) const override;

    // What the device's node passes on from its virtual devices: a state-variable change goes to
    // every listener in order; nothing else happens here.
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
    OstString m_name;
    std::unique_ptr<Node> m_node;
    std::unique_ptr<SceneTable> m_scenes;
    std::unique_ptr<OstInterface> m_facade;
    std::vector<DeviceListener*> m_listeners;
};

} // namespace Sarn
