#pragma once

#include "sarn/runtime/VenueTable.h"
#include "sarn/streams/OstString.h"

#include <array>
#include <map>
#include <vector>

namespace Sarn {

class AttributeBase;
class DAParameterBase;
class Device;
class DeviceAbstraction;
class GlobalAddress;
class ObjectCallback;
class OstObject;
class OstObjectPort;
class OstObjectSettings;
class OstStream;
class Scene;
class SVBase;
class VD;
struct DAParameterIndex;
struct LocalAttributeAddress;
struct LocalDeviceAbstractionAddress;
struct LocalObjectAddress;
struct LocalSVAddress;
class NetObjectAddress;

// The root of one device's object tree: its virtual devices (at most one per VD id 0 to 255; VD
// 0, the node-manager VD, carries the node's own attributes), looked up by id in constant time
// and by name. On behalf of a caller it resolves local addresses, asking for the read right (0x1)
// on the VD and the object; missing and unreadable items fail alike. It passes every event of
// its VDs on to its device, recalls and stores scenes, owns the device's venue table and streams
// the whole tree. No locks: the device-model thread uses it.
class Node
{
public:
    static constexpr unsigned short FIRST_DEFAULT_ATTRIBUTE = 3;

    Node(unsigned short nodeAddress, unsigned short nodeManagerClassId);
    // An empty node to be read from a stream.
    Node();
    // Destroys every VD, then empties the venue table (the device hears of it once more).
    virtual ~Node();

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual OstString getTypeName() const { return "Node"; }
    // ParentDeviceNotSetException "Node parent device not set." without one.
    virtual Device& getDevice() const;
    void setDevice(Device* device) { m_device = device; }
    unsigned short getNodeAddress() const { return m_nodeAddress; }
    void setNodeAddress(unsigned short address) { m_nodeAddress = address; }
    unsigned short getNodeManagerClassId() const { return m_nodeManagerClassId; }
    // The node address with VD id 0 and object id 0; returns the node address.
    virtual unsigned short getNetAddress(NetObjectAddress& address) const;

    // Creates VD 0 when there is none, then adds the default node attributes to it (overridden
    // from the settings). DuplicateAttributeException "... Attrib id = 3" when VD 0 has them.
    virtual void init(const OstObjectSettings& settings);
    void initChildren();
    virtual void reinit();
    virtual void initDeviceAbstractions();
    void destroy();
    // The 21 attributes of the node-manager VD, ids 3 to 23; the settings override by id or name.
    virtual void addDefaultNodeAttributes(const OstObjectSettings& settings);

    // Takes ownership of the VD. BadVDException "VD not found. VD id = " for a taken id; the
    // caller then keeps the VD and the node is unchanged.
    void addVD(VD* vd);
    // Destroys the VD and its tree. BadVDException for an id without a VD.
    void removeVD(unsigned char vdId);
    VD& getNodeManagerVD() const;
    bool hasVD(unsigned char vdId, const GlobalAddress& caller) const;
    VD& findVD(unsigned char vdId, const GlobalAddress& caller) const;
    // Case-insensitive: the first readable match in name order; BadVDException "VD not found. VD
    // name = " and the name.
    VD& findVD(const OstString& name, const GlobalAddress& caller, bool caseSensitive) const;
    // Case-insensitive: the first match alone decides.
    bool hasVD(const OstString& name, const GlobalAddress& caller, bool caseSensitive) const;
    void getVDIds(std::vector<unsigned char>& ids, const GlobalAddress& caller) const;

    OstObject& findObject(const LocalObjectAddress& address, const GlobalAddress& caller) const;
    SVBase& findSV(const LocalSVAddress& address, const GlobalAddress& caller) const;
    AttributeBase& findAttribute(const LocalAttributeAddress& address, const GlobalAddress& caller) const;
    bool poExists(const LocalObjectAddress& address, const GlobalAddress& caller) const;
    bool svExists(const LocalSVAddress& address, const GlobalAddress& caller) const;
    bool attributeExists(const LocalAttributeAddress& address) const;
    // For the internal caller.
    DeviceAbstraction& findDA(const LocalDeviceAbstractionAddress& address) const;
    bool daExists(const LocalDeviceAbstractionAddress& address) const;

    void pushSVs();
    void enableSVs(bool enable, bool recursive);
    virtual void enableValidation(bool enable);
    virtual void timerTick(unsigned milliseconds);

    virtual void onVdPoSvChange(VD& vd, OstObject& object, SVBase& sv, bool changed,
                                const GlobalAddress& caller);
    virtual void onVdPoAttributeChange(VD& vd, OstObject& object, unsigned short attributeId,
                                       AttributeBase& attribute, const GlobalAddress& caller);
    virtual void onVdPoSvAttributeChange(VD& vd, OstObject& object, SVBase& sv, unsigned short attributeId,
                                         const GlobalAddress& caller);
    virtual void onVdPoParameterChange(VD& vd, OstObject& object, unsigned daId, unsigned parameterId,
                                       const DAParameterIndex& index, DAParameterBase& parameter);
    virtual void onVdPoPortChange(VD& vd, OstObject& object, OstObjectPort& port,
                                  const GlobalAddress& caller);
    // Passes the count of enabled callbacks of the callback's kind on the object along.
    virtual void onVdPoCallbackChange(VD& vd, OstObject& object, ObjectCallback* callback, bool added);
    virtual void onVenueTableChange();

    // Node address, node-manager class id, venue table, ULong VD count and per VD (ascending id)
    // its UWord class id and its record.
    virtual void serialize(OstStream& stream) const;
    // Replaces every VD by those read.
    virtual void deserialize(OstStream& stream);

    // Each VD offers its state variables to the scene.
    virtual void addToScene(Scene& scene);
    // Sets every entry the caller may reach and change (validation off meanwhile, on afterwards);
    // entries whose VD, object or state variable is missing, not permitted, locked against the
    // caller or refuses the value are skipped.
    virtual void recallScene(const Scene& scene, const GlobalAddress& caller);
    // Refreshes the entries' values from the live ones; BadVDException at an entry of a missing VD.
    virtual void storeScene(Scene& scene);

    virtual VenueTable& getVenueTable() { return m_venueTable; }

private:
    VD* slot(unsigned char vdId) const { return m_slots[vdId]; }
    // The VD of the id when it exists and the caller may read it, else null.
    VD* readableVD(unsigned char vdId, const GlobalAddress& caller) const;
    template <typename F>
    void forEachVD(F f) const;
    void deleteVDs();

    Device* m_device = nullptr;
    std::map<unsigned char, VD*> m_vdsById;
    std::map<OstString, VD*> m_vdsByName;
    unsigned short m_nodeAddress = 0;
    unsigned short m_nodeManagerClassId = 0;
    VenueTable m_venueTable;
    std::array<VD*, 256> m_slots{};
};

} // namespace Sarn
