#include "sarn/runtime/Node.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/LocalAttributeAddress.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/NetObjectAddress.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/Scene.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/Attribute.h"

#include <memory>

namespace Sarn {

namespace {

const GlobalAddress& internalCaller()
{
    return defaultInternalAddress();
}

template <typename T>
std::unique_ptr<AttributeBase> attribute(unsigned short id, const char* name, T min, T max, T value)
{
    return std::make_unique<Attribute<T>>(id, name, min, max, value, nullptr);
}

std::unique_ptr<AttributeBase> text(unsigned short id, const char* name, const char* value)
{
    return attribute<OstString>(id, name, OstString(), OstString(), value);
}

std::unique_ptr<AttributeBase> block(unsigned short id, const char* name, const OstBlock& value = OstBlock())
{
    return attribute<OstBlock>(id, name, OstBlock(), OstBlock(), value);
}

std::unique_ptr<AttributeBase> ubyte(unsigned short id, const char* name, unsigned char value)
{
    return attribute<unsigned char>(id, name, 0, 255, value);
}

std::unique_ptr<AttributeBase> uword(unsigned short id, const char* name, unsigned short value)
{
    return attribute<unsigned short>(id, name, 0, 65535, value);
}

std::unique_ptr<AttributeBase> ulong(unsigned short id, const char* name, unsigned value)
{
    return attribute<unsigned>(id, name, 0u, 0xFFFFFFFFu, value);
}

// The node-manager VD's attributes, in the order they are added.
std::unique_ptr<AttributeBase> defaultNodeAttribute(unsigned short id)
{
    switch (id) {
    case 3:
        return block(3, "Serial_Number", OstBlock::fromString("UNKNOWN_SERIAL_NUMBER"));
    case 4:
        return text(4, "Software_Version", "UNKNOWN");
    case 5:
        return uword(5, "Access_Rights", 0);
    case 6:
        return ubyte(6, "Hop_Count", 8);
    case 7:
        return uword(7, "Venue_Table_Size", 64);
    case 8:
        return text(8, "User_Name_A", "A");
    case 9:
        return text(9, "User_Name_B", "B");
    case 10:
        return text(10, "User_Name_C", "C");
    case 11:
        return text(11, "User_Name_D", "D");
    case 12:
        return block(12, "User_Password_A");
    case 13:
        return block(13, "User_Password_B");
    case 14:
        return block(14, "User_Password_C");
    case 15:
        return block(15, "User_Password_D");
    case 16:
        return ubyte(16, "Address_Mode", 1);
    case 17:
        return block(17, "Administrator_Password");
    case 18:
        return ulong(18, "User_Function_Permissions A", 0xFFFFFFFFu);
    case 19:
        return ulong(19, "User_Function_Permissions B", 0xFFFFFFFFu);
    case 20:
        return ulong(20, "User_Function_Permissions C", 0xFFFFFFFFu);
    case 21:
        return ulong(21, "User_Function_Permissions D", 0xFFFFFFFFu);
    case 22:
        return block(22, "Configuration_State");
    default:
        return ulong(23, "Node_State", 0);
    }
}

constexpr unsigned short LAST_DEFAULT_ATTRIBUTE = 23;

// Smallest VD on a stream: its class id and VD id.
constexpr unsigned SMALLEST_VD = 3;

} // namespace

Node::Node(unsigned short nodeAddress, unsigned short nodeManagerClassId)
    : m_nodeAddress(nodeAddress)
    , m_nodeManagerClassId(nodeManagerClassId)
{
    m_venueTable.setParentNode(this);
}

Node::Node()
{
    m_venueTable.setParentNode(this);
}

Node::~Node()
{
    deleteVDs();
    // The table's own end reports to the device while the node is still whole.
    m_venueTable.removeAll();
    m_venueTable.setParentNode(nullptr);
}

void Node::deleteVDs()
{
    std::map<unsigned char, VD*> vds;
    vds.swap(m_vdsById);
    m_vdsByName.clear();
    m_slots.fill(nullptr);
    for (const auto& [id, vd] : vds) {
        delete vd;
    }
}

template <typename F>
void Node::forEachVD(F f) const
{
    for (const auto& [id, vd] : m_vdsById) {
        f(*vd);
    }
}

Device& Node::getDevice() const
{
    if (m_device == nullptr) {
        throw ParentDeviceNotSetException();
    }
    return *m_device;
}

unsigned short Node::getNetAddress(NetObjectAddress& address) const
{
    address.nodeAddress = m_nodeAddress;
    address.vdId = 0;
    address.objectId = 0;
    return m_nodeAddress;
}

// --- initialisation ---------------------------------------------------------------------------

void Node::init(const OstObjectSettings& settings)
{
    if (readableVD(0, internalCaller()) == nullptr) {
        std::unique_ptr<VD> vd(VDFactory::createVD(0, m_nodeManagerClassId, "Node"));
        addVD(vd.get());
        vd.release();
    }
    addDefaultNodeAttributes(settings);
}

void Node::addDefaultNodeAttributes(const OstObjectSettings& settings)
{
    VD& vd = getNodeManagerVD();
    for (unsigned short id = FIRST_DEFAULT_ATTRIBUTE; id <= LAST_DEFAULT_ATTRIBUTE; ++id) {
        vd.addAttribute(defaultNodeAttribute(id), settings);
    }
}

void Node::initChildren()
{
    forEachVD([](VD& vd) {
        vd.init(OstObjectSettings());
        vd.initChildren();
    });
}

void Node::reinit()
{
    forEachVD([](VD& vd) { vd.reinit(); });
}

void Node::initDeviceAbstractions()
{
    forEachVD([](VD& vd) { vd.initDeviceAbstractions(true); });
}

void Node::destroy()
{
    forEachVD([](VD& vd) { vd.removeChildren(); });
}

// --- the VDs ----------------------------------------------------------------------------------

void Node::addVD(VD* vd)
{
    const unsigned char vdId = vd->getVDId();
    if (slot(vdId) != nullptr) {
        throw BadVDException(vdId);
    }
    m_vdsById[vdId] = vd;
    m_vdsByName[vd->getName()] = vd;
    m_slots[vdId] = vd;
    vd->setParentNode(this);
    vd->updateMyAddress();
}

void Node::removeVD(unsigned char vdId)
{
    VD* vd = readableVD(vdId, internalCaller());
    if (vd == nullptr) {
        throw BadVDException(vdId);
    }
    if (m_vdsById.count(vdId) == 0) {
        return;
    }
    const std::unique_ptr<VD> removed(vd);
    removed->removeChildren();
    m_vdsById.erase(vdId);
    // Only the VD's own entry: a later VD may have taken the name.
    const auto named = m_vdsByName.find(removed->getName());
    if (named != m_vdsByName.end() && named->second == vd) {
        m_vdsByName.erase(named);
    }
    m_slots[vdId] = nullptr;
}

VD* Node::readableVD(unsigned char vdId, const GlobalAddress& caller) const
{
    VD* vd = slot(vdId);
    return vd != nullptr && vd->checkPermissions(caller, OstObject::REACH_OBJECT) ? vd : nullptr;
}

VD& Node::getNodeManagerVD() const
{
    return findVD(0, internalCaller());
}

bool Node::hasVD(unsigned char vdId, const GlobalAddress& caller) const
{
    return readableVD(vdId, caller) != nullptr;
}

VD& Node::findVD(unsigned char vdId, const GlobalAddress& caller) const
{
    VD* vd = readableVD(vdId, caller);
    if (vd == nullptr) {
        throw BadVDException(vdId);
    }
    return *vd;
}

VD& Node::findVD(const OstString& name, const GlobalAddress& caller, bool caseSensitive) const
{
    if (caseSensitive) {
        const auto found = m_vdsByName.find(name);
        if (found != m_vdsByName.end() && found->second->checkPermissions(caller, OstObject::REACH_OBJECT)) {
            return *found->second;
        }
    } else {
        OstString wanted = name;
        wanted.toLower();
        for (const auto& [vdName, vd] : m_vdsByName) {
            OstString lowered = vdName;
            lowered.toLower();
            if (lowered == wanted && vd->checkPermissions(caller, OstObject::REACH_OBJECT)) {
                return *vd;
            }
        }
    }
    throw BadVDException(name);
}

bool Node::hasVD(const OstString& name, const GlobalAddress& caller, bool caseSensitive) const
{
    if (caseSensitive) {
        const auto found = m_vdsByName.find(name);
        return found != m_vdsByName.end() && found->second->checkPermissions(caller, OstObject::REACH_OBJECT);
    }
    OstString wanted = name;
    wanted.toLower();
    for (const auto& [vdName, vd] : m_vdsByName) {
        OstString lowered = vdName;
        lowered.toLower();
        if (lowered == wanted) {
            return vd->checkPermissions(caller, OstObject::REACH_OBJECT);
        }
    }
    return false;
}

void Node::getVDIds(std::vector<unsigned char>& ids, const GlobalAddress& caller) const
{
    ids.clear();
    for (const auto& [id, vd] : m_vdsById) {
        if (vd->checkPermissions(caller, OstObject::REACH_OBJECT)) {
            ids.push_back(id);
        }
    }
}

// --- addresses --------------------------------------------------------------------------------

OstObject& Node::findObject(const LocalObjectAddress& address, const GlobalAddress& caller) const
{
    return *findVD(address.vdId, caller).findChildObject(address.objectId, caller);
}

SVBase& Node::findSV(const LocalSVAddress& address, const GlobalAddress& caller) const
{
    return *findObject(address.getObjectAddress(), caller).findSV(address.svId, caller);
}

AttributeBase& Node::findAttribute(const LocalAttributeAddress& address, const GlobalAddress& caller) const
{
    return *findObject(address.getObjectAddress(), caller).findAttribute(address.attributeId);
}

bool Node::poExists(const LocalObjectAddress& address, const GlobalAddress& caller) const
{
    VD* vd = readableVD(address.vdId, caller);
    return vd != nullptr && vd->hasProcessingObject(address.objectId, caller);
}

bool Node::svExists(const LocalSVAddress& address, const GlobalAddress& caller) const
{
    return poExists(address.getObjectAddress(), caller) &&
           findObject(address.getObjectAddress(), caller).hasSV(address.svId, caller);
}

bool Node::attributeExists(const LocalAttributeAddress& address) const
{
    return poExists(address.getObjectAddress(), internalCaller()) &&
           findObject(address.getObjectAddress(), internalCaller()).hasAttribute(address.attributeId);
}

DeviceAbstraction& Node::findDA(const LocalDeviceAbstractionAddress& address) const
{
    return findObject(address.getObjectAddress(), internalCaller()).findDeviceAbstraction(address.daId);
}

bool Node::daExists(const LocalDeviceAbstractionAddress& address) const
{
    return poExists(address.getObjectAddress(), internalCaller()) &&
           findObject(address.getObjectAddress(), internalCaller()).hasDeviceAbstraction(address.daId);
}

// --- tree-wide operations ---------------------------------------------------------------------

void Node::pushSVs()
{
    forEachVD([](VD& vd) { vd.pushSVs(true); });
}

void Node::enableSVs(bool enable, bool recursive)
{
    forEachVD([=](VD& vd) { vd.enableSVs(enable, recursive); });
}

void Node::enableValidation(bool enable)
{
    forEachVD([=](VD& vd) { vd.enableValidation(enable); });
}

void Node::timerTick(unsigned milliseconds)
{
    forEachVD([=](VD& vd) { vd.timerTick(milliseconds); });
}

// --- events -----------------------------------------------------------------------------------

void Node::onVdPoSvChange(VD& vd, OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller)
{
    getDevice().onSvChange(vd, object, sv, changed, caller);
}

void Node::onVdPoAttributeChange(VD& vd, OstObject& object, unsigned short attributeId,
                                 AttributeBase& attribute, const GlobalAddress& caller)
{
    getDevice().onAttributeChange(vd, object, attributeId, attribute, caller);
}

void Node::onVdPoSvAttributeChange(VD& vd, OstObject& object, SVBase& sv, unsigned short attributeId,
                                   const GlobalAddress& caller)
{
    getDevice().onSvAttributeChange(vd, object, sv, attributeId, caller);
}

void Node::onVdPoParameterChange(VD& vd, OstObject& object, unsigned daId, unsigned parameterId,
                                 const DAParameterIndex& index, DAParameterBase& parameter)
{
    getDevice().onParameterChange(vd, object, daId, parameterId, index, parameter);
}

void Node::onVdPoPortChange(VD& vd, OstObject& object, OstObjectPort& port, const GlobalAddress& caller)
{
    getDevice().onPortChange(vd, object, port, caller);
}

void Node::onVdPoCallbackChange(VD& vd, OstObject& object, ObjectCallback* callback, bool added)
{
    unsigned count = 0;
    if (callback != nullptr && callback->getType() == 1) {
        for (auto [it, end] = object.getCallbackRange(callback->getSVId()); it != end; ++it) {
            count += it->callback != nullptr && it->callback->isEnabled() ? 1 : 0;
        }
    } else if (callback != nullptr && callback->getType() == 0) {
        for (const auto& container : object.getCallbacks()) {
            count += container.callback != nullptr && container.type == 0 &&
                             container.svId == callback->getSVId() && container.callback->isEnabled()
                         ? 1
                         : 0;
        }
    }
    getDevice().onCallbackChange(vd, object, callback, added, count);
}

void Node::onVenueTableChange()
{
    if (m_device != nullptr) {
        m_device->onVenueTableChange();
    }
}

// --- streams ----------------------------------------------------------------------------------

void Node::serialize(OstStream& stream) const
{
    stream.writeOstUWord(m_nodeAddress);
    stream.writeOstUWord(m_nodeManagerClassId);
    m_venueTable.serialize(stream);
    stream.writeOstULong(static_cast<unsigned>(m_vdsById.size()));
    forEachVD([&stream](const VD& vd) {
        stream.writeOstUWord(vd.getClassId());
        vd.serialize(stream);
    });
}

void Node::deserialize(OstStream& stream)
{
    deleteVDs();
    m_nodeAddress = stream.readOstUWord();
    m_nodeManagerClassId = stream.readOstUWord();
    m_venueTable.deserialize(stream);
    const unsigned count = stream.readOstULong();
    stream.checkAvailable(count, SMALLEST_VD);
    for (unsigned i = 0; i < count; ++i) {
        std::unique_ptr<VD> vd(VDFactory::createVD(stream.readOstUWord()));
        vd->setParentNode(this);
        vd->deserialize(stream);
        // A repeated VD id in the stream is refused, not stored over the first one.
        addVD(vd.get());
        vd.release();
    }
}

// --- scenes -----------------------------------------------------------------------------------

void Node::addToScene(Scene& scene)
{
    forEachVD([&scene](VD& vd) { vd.addToScene(scene); });
}

void Node::recallScene(const Scene& scene, const GlobalAddress& caller)
{
    enableValidation(false);
    try {
        for (const auto& [address, value] : scene) {
            try {
                VD& vd = findVD(address.vdId, caller);
                OstObject& object = *vd.findChildObject(address.objectId, caller);
                SVBase& sv = *object.findSV(address.svId, caller);
                if (!object.isSVLocked(sv, caller)) {
                    sv.setValueFromOstValue(value, caller, true);
                }
            } catch (const std::exception&) {
                // One entry that cannot be set does not stop the recall.
            }
        }
    } catch (...) {
        enableValidation(true);
        throw;
    }
    enableValidation(true);
}

void Node::storeScene(Scene& scene)
{
    for (auto& [address, value] : scene) {
        VD& vd = findVD(address.vdId, internalCaller());
        OstObject& object = *vd.findChildObject(address.objectId, internalCaller());
        value = object.findSV(address.svId, internalCaller())->getValueAsOstValue(internalCaller(), true);
    }
}

} // namespace Sarn
