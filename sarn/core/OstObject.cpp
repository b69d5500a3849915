/*
 * Implements a node in a tree of processing objects, which owns its children, state variables,
 * attributes and bindings and looks them up by id or name, in many cases under the caller's
 * permissions. A change passes through announce, which delivers it at once or queues it while
 * another delivery runs; the object's own callbacks hear it first, then the ancestors through the
 * onChildPo methods. init builds the attributes and members from settings, and reinit saves the
 * values, empties the object and runs init again. Streams are read into a temporary object, whose
 * contents are swapped in once the whole record has been read.
 */
#include "sarn/core/OstObject.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/BindingCallback.h"
#include "sarn/core/ChangeQueue.h"
#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionDefinition.h"
#include "sarn/core/DeviceBase.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OstTypeFactoryBase.h"
#include "sarn/core/OstValue.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/SVBinding.h"
#include "sarn/core/SVBindingInfo.h"
#include "sarn/core/Scene.h"
#include "sarn/core/ScriptInterpreter.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/streams/OstStreamProperties.h"

namespace Sarn {

namespace {

// The caller under which an object looks into itself: user 1, which holds every right.
const InternalAddress& internalCaller()
{
    static const InternalAddress caller;
    return caller;
}

// Stream versions from which the object record carries its later rows.
constexpr unsigned PROPERTIES_VERSION = 4;
// The rows build on each other: a record of version 6 or 7 carries properties and wires but no
// permissions and no address, and readRecord then leaves the ones the reading object was given
// beforehand.
constexpr unsigned WIRES_VERSION = 6;
constexpr unsigned SECURITY_VERSION = 8;

// Takes its text by value because toLower changes the string in place; the caller's string keeps
// its case.
OstString lowerCase(OstString text)
{
    text.toLower();
    return text;
}

// Device abstractions, bindings, ports and wires are read once their classes are built; until
// then a record that holds one cannot be read.
} // namespace

// The object works on its own clone of the structure, so the one passed in stays with the caller.
// The SV cache starts at end(), which lookUpSV takes to mean that nothing is cached.
OstObject::OstObject(unsigned objectId, unsigned short classId, const OstString& name,
                     const OstObjectStructure& structure)
    : m_objectId(objectId)
    , m_classId(classId)
    , m_name(name)
    , m_output(ObjectOutputType::Object, objectId)
    , m_structure(structure.cloneStructure())
    , m_callbacks(*this)
    , m_svCache(m_svs.end())
{}

// Makes an object with no structure, for a record to be read into. m_structure stays null until
// then, which is why the methods that consult it test it first.
OstObject::OstObject(unsigned short classId)
    : m_classId(classId)
    , m_output(ObjectOutputType::Object, 0)
    , m_callbacks(*this)
    , m_svCache(m_svs.end())
{}

OstObject::~OstObject()
{
    ScriptInterpreter::current().objectDestroyed(this);
    deleteMembers();
}

void OstObject::deleteMembers()
{
    // No script may reach the object any longer; changes still waiting to be announced name this
    // object or its members.
    ScriptInterpreter::current().objectDestroyed(this);
    ChangeQueue::forget(this);
    // The bindings go before the state variables and device abstractions because each one was
    // built on a reference to both.
    m_bindings.clear();
    m_svNames.clear();
    m_svs.clear();
    // m_svs.clear() has invalidated any iterator kept in the cache, so it must be set back before
    // the next lookup.
    resetSVCache();
    deleteChildren();
    m_attributeNames.clear();
    m_attributes.clear();
    m_deviceAbstractions.clear();
    m_deviceAbstractionNames.clear();
    m_ownedDeviceAbstractions.clear();
    m_structure.reset();
    m_callbacks.releaseAll();
}

void OstObject::deleteChildren()
{
    // The map is emptied before the first delete, so whatever a child's destructor asks of this
    // object finds no children and cannot disturb the loop. An entry that is the object itself is
    // passed over, as deleting it would destroy the object from within.
    std::map<unsigned, OstObject*> children;
    children.swap(m_childrenById);
    m_childrenByName.clear();
    for (const auto& [id, child] : children) {
        if (child != this) {
            delete child;
        }
    }
}

// Visits the direct children in id order and passes over an entry that is the object itself;
// without that test the recursive walks built on this would never end. The map is walked live, so
// f must not add or remove children. removeChildren therefore only collects here and changes the
// maps afterwards.
template <typename F>
void OstObject::forEachChild(F f) const
{
    for (const auto& [id, child] : m_childrenById) {
        if (child != this) {
            f(*child);
        }
    }
}

// --- script variables -------------------------------------------------------------------------

OstValue OstObject::getVariable(const OstString& name)
{
    // An attribute hides a state variable of the same name. An unknown name does not throw but
    // gives a text value, so a caller that has to tell the two apart asks hasVariable first.
    if (hasAttribute(name)) {
        return findAttribute(findAttribute(name))->getValueAsOstValue();
    }
    if (hasSV(name, internalCaller(), true)) {
        return findSV(findSV(name, internalCaller(), true), internalCaller())
            ->getValueAsOstValue(internalCaller(), true);
    }
    return OstValue(OstString("Variable Not Found!"));
}

bool OstObject::hasVariable(const OstString& name)
{
    return hasAttribute(name) || hasSV(name, internalCaller(), true);
}

ScriptVariableContext* OstObject::getParentContext()
{
    return &parent();
}

// --- identity, addresses and paths ------------------------------------------------------------

OstObject& OstObject::getParentObject() const
{
    if (m_parent == nullptr) {
        throw ParentPoNotSetException();
    }
    return *m_parent;
}

// The parent writes its part first, so the path reads from the top down. An object B under A,
// whose own parent has the path P, gives P\A\B.
void OstObject::addPath(OstStringOStream& path) const
{
    parent().addPath(path);
    path << "\\" << m_name;
}

DeviceBase* OstObject::getDevice() const
{
    return parent().getDevice();
}

// The parent fills in the address first and this object then overwrites objectId, so the id left
// at the end is that of the object asked. In the opposite order the address would name an
// ancestor.
void OstObject::getNetAddress(NetObjectAddress& address) const
{
    parent().getNetAddress(address);
    address.objectId = m_objectId;
}

LocalObjectAddress OstObject::getLocalAddress() const
{
    return m_myAddress.getLocalObjectAddress();
}

// Recomputes the stored address here and in the whole subtree. hasFullRights compares callers with
// that stored address, so it has to be refreshed after an id change. Without a parent there is
// nothing to derive it from, and the old value stays.
void OstObject::updateMyAddress()
{
    if (m_parent == nullptr) {
        return;
    }
    getNetAddress(m_myAddress);
    forEachChild([](OstObject& child) { child.updateMyAddress(); });
}

OstString OstObject::getPath() const
{
    OstStringOStream path;
    addPath(path);
    return path.text();
}

OstString OstObject::getSVPath(unsigned short svId) const
{
    // Looked up as the internal caller, so the path does not depend on anybody's rights. A state
    // variable Gain of an object with path P gives P\SV\Gain; an unknown id throws BadSVException.
    return getPath() + "\\SV\\" + findSV(svId, internalCaller())->getName();
}

OstString OstObject::getAttributePath(unsigned short attributeId) const
{
    return getPath() + "\\AT\\" + findAttribute(attributeId)->getName();
}

void OstObject::setObjectName(const OstString& name)
{
    // The parent keys its children by name, so the rename is left to it: it checks that the new
    // name is free, moves the table entry and only then sets m_name.
    parent().changeObjectName(m_name, name);
}

void OstObject::setObjectId(unsigned objectId)
{
    // Goes through the parent for the same reason as a rename, since the id is the key of the
    // parent's other child table.
    parent().changeObjectId(m_objectId, objectId);
}

OstString OstObject::getTypeName() const
{
    // The map leads from name to class id, so the search runs backwards through its entries. When
    // several names share the class id, the first in map order is returned.
    for (const auto& [name, classId] : getNameMap()) {
        if (classId == m_classId) {
            return name;
        }
    }
    return "Unknown";
}

const OstObject::ClassNameMap& OstObject::getNameMap() const
{
    return OstObjectFactory::getNameMap();
}

// --- children ---------------------------------------------------------------------------------

void OstObject::addChildPO(OstObject* child)
{
    if (child != this && hasProcessingObject(child->m_objectId, internalCaller())) {
        throw BadObjectException(static_cast<int>(child->m_objectId));
    }
    if (hasProcessingObject(child->m_name, internalCaller(), true)) {
        throw BadObjectException(child->m_name);
    }
    // Checked before the child is entered anywhere, so a child is never owned twice.
    if (child->m_parent != nullptr) {
        // All checks stand before the first table change, so a refused child leaves both tables as
        // they were and still belongs to the caller. Once entered, the child belongs to this
        // object, which deletes it when it is removed or when the object itself goes.
        throw ParentPoAlreadySetException();
    }
    m_childrenById[child->m_objectId] = child;
    m_childrenByName[child->m_name] = child;
    child->m_parent = this;
    // Announced only after both tables and the parent link are set, so a listener that looks the
    // child up or asks for its path finds it in place.
    onChildObjectCreated(*child);
    doCallbackOnPoChange(*this, *child, CHILD_ADDED);
}

// Sets only the link upwards, and only once; the parent's child tables are not touched. addChildPO
// is the method that does both.
void OstObject::setParentPO(OstObject* parentObject)
{
    if (m_parent != nullptr) {
        throw ParentPoAlreadySetException();
    }
    m_parent = parentObject;
}

void OstObject::removeChildPO(unsigned objectId)
{
    if (!hasProcessingObject(objectId, internalCaller())) {
        throw BadObjectException(static_cast<int>(objectId));
    }
    OstObject* child = m_childrenById[objectId];
    m_childrenById.erase(objectId);
    // The name entry is erased only if it leads to this very child. Two children read from a
    // record can share a name, in which case the entry belongs to the one read later and has to
    // survive the removal of the other.
    const auto named = m_childrenByName.find(child->m_name);
    if (named != m_childrenByName.end() && named->second == child) {
        m_childrenByName.erase(named);
    }
    // An entry that is the object itself is only taken out of the tables, never deleted or
    // announced.
    if (child == this) {
        return;
    }
    // From here the child is out of both tables but still alive, so listeners can inspect it
    // during the announcement. The unique_ptr deletes it on the way out, even when the
    // announcement throws.
    const std::unique_ptr<OstObject> removed(child);
    onChildObjectDestroyed(*removed);
}

void OstObject::removeChildren()
{
    std::vector<std::unique_ptr<OstObject>> removed;
    forEachChild([&removed](OstObject& child) { removed.emplace_back(&child); });
    m_childrenById.clear();
    m_childrenByName.clear();
    // Each child is deleted after its announcement; a failing announcement leaves the rest to be
    // deleted all the same.
    for (auto& child : removed) {
        // Each child empties its own subtree first, so the announcements run from the leaves
        // upwards and a parent is still alive when its children are reported.
        child->removeChildren();
        onChildObjectDestroyed(*child);
        child.reset();
    }
}

void OstObject::initChildren()
{
    // Children are initialised with empty settings, each before its own children, because a
    // child's address is derived from that of its parent.
    forEachChild([](OstObject& child) {
        child.init(OstObjectSettings());
        child.initChildren();
    });
}

void OstObject::changeObjectId(unsigned oldId, unsigned newId)
{
    OstObject* child = findChildObject(oldId, internalCaller());
    // Both checks come before any change, so a refusal leaves the tables intact. An id already in
    // use is refused, and that includes the child's present id: changing 5 to 5 throws.
    if (hasProcessingObject(newId, internalCaller())) {
        throw BadObjectException(static_cast<int>(newId));
    }
    m_childrenById.erase(oldId);
    m_childrenById[newId] = child;
    child->m_objectId = newId;
    // Has to follow the assignment of m_objectId, since the address is built from it.
    child->updateMyAddress();
    onChildObjectIdChanged(oldId, newId);
}

void OstObject::changeObjectName(const OstString& name, const OstString& newName)
{
    // The old name may be the child's own, which changes below.
    const OstString oldName = name;
    OstObject* child = findChildObject(oldName, internalCaller(), true);
    if (hasProcessingObject(newName, internalCaller(), true)) {
        throw BadObjectException(newName);
    }
    // The old key is erased before the new one is written and m_name changes last, so that table
    // and child agree again when the announcement goes out.
    m_childrenByName.erase(oldName);
    m_childrenByName[newName] = child;
    child->m_name = newName;
    updateMyAddress();
    onChildObjectNameChanged(oldName, newName);
}

// The caller needs the right to reach both this object and the child. A missing child and one out
// of reach throw the same exception, so the caller cannot tell them apart.
OstObject* OstObject::findChildObject(unsigned objectId, const GlobalAddress& caller) const
{
    if (checkPermissions(caller, REACH_OBJECT)) {
        const auto found = m_childrenById.find(objectId);
        if (found != m_childrenById.end() && found->second->checkPermissions(caller, REACH_OBJECT)) {
            return found->second;
        }
    }
    throw BadObjectException(static_cast<int>(objectId));
}

// Compares lower-case copies one by one, so the cost grows with the number of children. Names that
// differ only in case may stand side by side, as addChildPO compares exactly; with Gain and GAIN
// both present, the first in map order is returned.
OstObject* OstObject::findChildIgnoringCase(const OstString& name) const
{
    const OstString wanted = lowerCase(name);
    for (const auto& [childName, child] : m_childrenByName) {
        if (lowerCase(childName) == wanted) {
            return child;
        }
    }
    return nullptr;
}

OstObject* OstObject::findChildObject(const OstString& name, const GlobalAddress& caller, bool exact) const
{
    if (checkPermissions(caller, REACH_OBJECT)) {
        if (exact) {
            const auto found = m_childrenByName.find(name);
            if (found != m_childrenByName.end()) {
                return found->second;
            }
        } else if (OstObject* child = findChildIgnoringCase(name)) {
            return child;
        }
    }
    throw BadObjectException(name);
}

bool OstObject::hasProcessingObject(unsigned objectId, const GlobalAddress& caller) const
{
    if (!checkPermissions(caller, REACH_OBJECT)) {
        return false;
    }
    const auto found = m_childrenById.find(objectId);
    return found != m_childrenById.end() && found->second->checkPermissions(caller, REACH_OBJECT);
}

bool OstObject::hasProcessingObject(const OstString& name, const GlobalAddress& caller, bool exact) const
{
    if (!checkPermissions(caller, REACH_OBJECT)) {
        return false;
    }
    if (exact) {
        const auto found = m_childrenByName.find(name);
        // An exact match that is the object itself does not count as a child.
        return found != m_childrenByName.end() && found->second != this;
    }
    return findChildIgnoringCase(name) != nullptr;
}

void OstObject::getObjectIds(std::vector<unsigned>& ids, const GlobalAddress& caller) const
{
    ids.clear();
    for (const auto& [id, child] : m_childrenById) {
        // Children out of the caller's reach are left out without an error. The ids come in
        // ascending order, as the map is sorted by them.
        if (child->checkPermissions(caller, REACH_OBJECT)) {
            ids.push_back(id);
        }
    }
}

void OstObject::onChildObjectIdChanged(unsigned oldId, unsigned newId)
{
    parent().onChildObjectIdChanged(oldId, newId);
}

void OstObject::onChildObjectNameChanged(const OstString& oldName, const OstString& newName)
{
    parent().onChildObjectNameChanged(oldName, newName);
}

void OstObject::onChildObjectCreated(OstObject& child)
{
    // The child is passed up unchanged, so an ancestor is told of the object that was really
    // created, not of the branch it lies in.
    parent().onChildObjectCreated(child);
}

void OstObject::onChildObjectDestroyed(OstObject& child)
{
    parent().onChildObjectDestroyed(child);
}

void OstObject::timerTick(unsigned milliseconds)
{
    forEachChild([milliseconds](OstObject& child) { child.timerTick(milliseconds); });
}

// --- state variables --------------------------------------------------------------------------

OstObject::SVMap::const_iterator OstObject::lookUpSV(unsigned short svId) const
{
    // Remembers the last entry found, because several questions about one state variable often
    // follow each other. The end() test must come first, as end() cannot be dereferenced. A miss
    // leaves end() in the cache, so the next call searches again. Even this const lookup writes
    // m_svCache, and code that clears or swaps m_svs has to reset it.
    if (m_svCache == m_svs.end() || m_svCache->first != svId) {
        m_svCache = m_svs.find(svId);
    }
    return m_svCache;
}

void OstObject::addSV(std::unique_ptr<SVBase> sv)
{
    // The id is read before the pointer is moved into the map, after which sv is null. Without a
    // name the state variable can be reached by id, or by a name that the structure resolves.
    const unsigned short svId = sv->getId();
    if (m_svs.count(svId) != 0) {
        throw DuplicateSVException(svId);
    }
    m_svs.emplace(svId, std::move(sv));
    resetSVCache();
}

void OstObject::addSV(std::unique_ptr<SVBase> sv, const OstString& name)
{
    const unsigned short svId = sv->getId();
    if (m_svs.count(svId) != 0) {
        throw DuplicateSVException(svId);
    }
    // Id and name are both checked before either table changes, so a clash of names does not leave
    // a state variable entered without its name.
    if (m_svNames.count(name) != 0) {
        throw DuplicateSVException(name);
    }
    m_svs.emplace(svId, std::move(sv));
    m_svNames.emplace(name, svId);
    resetSVCache();
}

void OstObject::addSVAlias(const SVBase& sv, const OstString& name)
{
    if (m_svNames.count(name) != 0) {
        throw DuplicateSVException(name);
    }
    // Adds a further name for the same id. Lookups by name end in an id, so an alias works like
    // the first name and is written to streams along with it.
    m_svNames.emplace(name, sv.getId());
    resetSVCache();
}

SVBase* OstObject::findSV(unsigned short svId, const GlobalAddress& caller) const
{
    const auto found = lookUpSV(svId);
    // An unknown id and a state variable the caller may not see give the same exception.
    if (found != m_svs.end() && checkSVPermissions(caller, svId, SEE_SV)) {
        return found->second.get();
    }
    throw BadSVException(svId);
}

bool OstObject::hasSV(unsigned short svId, const GlobalAddress& caller) const
{
    return lookUpSV(svId) != m_svs.end() && checkSVPermissions(caller, svId, SEE_SV);
}

bool OstObject::findSVByName(const OstString& name, const GlobalAddress& caller, bool exact,
                             unsigned short& svId) const
{
    if (exact) {
        const auto found = m_svNames.find(name);
        if (found != m_svNames.end() && checkSVPermissions(caller, found->second, SEE_SV)) {
            svId = found->second;
            return true;
        }
        return false;
    }
    const OstString wanted = lowerCase(name);
    for (const auto& [svName, id] : m_svNames) {
        // The permission is tested inside the search, so a match the caller may not see does not
        // end it: a later name that differs only in case can still be found.
        if (lowerCase(svName) == wanted && checkSVPermissions(caller, id, SEE_SV)) {
            svId = id;
            return true;
        }
    }
    return false;
}

unsigned short OstObject::findSV(const OstString& name, const GlobalAddress& caller, bool exact) const
{
    unsigned short svId = 0;
    if (findSVByName(name, caller, exact, svId)) {
        return svId;
    }
    // A name missing from the table may still be known to the structure, which turns it into an
    // id. Whether a state variable stands under that id is settled by the lookup by id that
    // follows.
    if (m_structure) {
        return m_structure->findSV(name);
    }
    throw BadSVException(name);
}

bool OstObject::hasSV(const OstString& name, const GlobalAddress& caller, bool exact) const
{
    unsigned short svId = 0;
    return findSVByName(name, caller, exact, svId) || (m_structure && m_structure->hasSV(name));
}

void OstObject::getSVName(unsigned short svId, OstString& name) const
{
    // Without a structure the name is left as the caller passed it.
    if (m_structure) {
        m_structure->generateSVName(svId, name);
    }
}

void OstObject::getSVIds(std::vector<unsigned short>& ids, const GlobalAddress& caller) const
{
    ids.clear();
    for (const auto& [svId, sv] : m_svs) {
        if (checkSVPermissions(caller, svId, SEE_SV)) {
            ids.push_back(svId);
        }
    }
}

void OstObject::getSensorSVIds(std::vector<unsigned short>& ids, const GlobalAddress& caller) const
{
    ids.clear();
    for (const auto& [svId, sv] : m_svs) {
        if (sv->isSensor() && checkSVPermissions(caller, svId, SEE_SV)) {
            ids.push_back(svId);
        }
    }
}

void OstObject::pushSVs(bool recursive)
{
    for (const auto& [svId, sv] : m_svs) {
        // Announces the present value of each output as if it had just been set, so that
        // callbacks, bindings among them, hear of it. Sensors are left out, and so are state
        // variables that ask for no initial set.
        if (!sv->isSensor() && !sv->noInitialSet()) {
            onSVChange(*sv, true, internalCaller());
        }
    }
    if (recursive) {
        forEachChild([](OstObject& child) { child.pushSVs(true); });
    }
}

void OstObject::enableSVs(bool enable, bool recursive)
{
    for (const auto& [svId, sv] : m_svs) {
        sv->setEnabled(enable, internalCaller());
    }
    if (recursive) {
        forEachChild([enable](OstObject& child) { child.enableSVs(enable, true); });
    }
}

void OstObject::addToScene(Scene& scene)
{
    for (const auto& [svId, sv] : m_svs) {
        scene.addSV(*sv);
    }
    forEachChild([&scene](OstObject& child) { child.addToScene(scene); });
}

void OstObject::onSVRead(unsigned short, const SVBase&) {}

void OstObject::startSensorRead(SVBase& sv)
{
    // bind gives a sensor its binding. A sensor without one, or a state variable that is no
    // sensor, makes the request a silent no-op.
    if (sv.isSensor() && sv.getSensorBinding() != nullptr) {
        sv.getSensorBinding()->startSensorRead();
    }
}

void OstObject::adjustSVFlags(const SVBase&, unsigned&) const {}

void OstObject::enableValidation(bool enable)
{
    m_validationEnabled = enable;
    forEachChild([enable](OstObject& child) { child.enableValidation(enable); });
}

// --- attributes -------------------------------------------------------------------------------

void OstObject::addAttribute(std::unique_ptr<AttributeBase> attribute)
{
    const unsigned short attributeId = attribute->getId();
    // Either clash, of id or of name, refuses the attribute before anything is entered, and both
    // are reported by id.
    if (m_attributes.count(attributeId) != 0 || m_attributeNames.count(attribute->getName()) != 0) {
        throw DuplicateAttributeException(attributeId);
    }
    // The name is entered first because it is read through the pointer, which the next line moves
    // away.
    m_attributeNames.emplace(attribute->getName(), attributeId);
    m_attributes.emplace(attributeId, std::move(attribute));
}

void OstObject::addAttribute(std::unique_ptr<AttributeBase> attribute, const OstObjectSettings& settings)
{
    // The reference stays good after the move, since the attribute itself does not change place
    // when its pointer does.
    AttributeBase& added = *attribute;
    addAttribute(std::move(attribute));
    OstValue value;
    // A value given by id wins over one given by name, as the second search runs only when the
    // first finds nothing. The value is set without an announcement; with no value in the settings
    // the attribute keeps the one it was made with.
    if (settings.findAttributeValue(added.getId(), value) ||
        settings.findAttributeValue(added.getName(), value)) {
        added.setValueFromOstValue(value);
    }
}

AttributeBase* OstObject::findAttribute(unsigned short attributeId) const
{
    const auto found = m_attributes.find(attributeId);
    if (found == m_attributes.end()) {
        throw BadAttributeException(attributeId);
    }
    return found->second.get();
}

unsigned short OstObject::findAttribute(const OstString& name) const
{
    const auto found = m_attributeNames.find(name);
    if (found == m_attributeNames.end()) {
        // The exception carries an id, and an unknown name has none, so 0 is reported.
        throw BadAttributeException(static_cast<unsigned short>(0));
    }
    return found->second;
}

bool OstObject::hasAttribute(unsigned short attributeId) const
{
    return m_attributes.count(attributeId) != 0;
}

bool OstObject::hasAttribute(const OstString& name) const
{
    return m_attributeNames.count(name) != 0;
}

void OstObject::getAttributeIds(std::vector<unsigned short>& ids, const GlobalAddress& caller) const
{
    if (!checkPermissions(caller, REACH_OBJECT)) {
        return;
    }
    ids.clear();
    for (const auto& [attributeId, attribute] : m_attributes) {
        ids.push_back(attributeId);
    }
}

// The common gate of the three setters below. The right is asked for before the attribute is
// looked up, so a caller without it gets SecurityException even for an id that does not exist.
AttributeBase& OstObject::changeableAttribute(unsigned short attributeId, const GlobalAddress& caller)
{
    if (!checkPermissions(caller, CHANGE_ATTRIBUTES)) {
        throw SecurityException("User cannot change attribute");
    }
    return *findAttribute(attributeId);
}

void OstObject::setAttributeValueFromString(unsigned short attributeId, const OstString& text,
                                            const GlobalAddress& caller)
{
    AttributeBase& attribute = changeableAttribute(attributeId, caller);
    // The value is in place before the change is announced, so callbacks read the new one. A text
    // that makes the attribute throw ends the call here and nothing is announced.
    attribute.setValueFromString(text);
    onAttributeChange(attributeId, attribute, caller);
}

void OstObject::setAttributeValueFromDouble(unsigned short attributeId, double value,
                                            const GlobalAddress& caller)
{
    AttributeBase& attribute = changeableAttribute(attributeId, caller);
    attribute.setValueFromDouble(value);
    onAttributeChange(attributeId, attribute, caller);
}

void OstObject::setAttributeValueFromOstValue(unsigned short attributeId, const OstValue& value,
                                              const GlobalAddress& caller)
{
    AttributeBase& attribute = changeableAttribute(attributeId, caller);
    attribute.setValueFromOstValue(value);
    onAttributeChange(attributeId, attribute, caller);
}

// --- properties -------------------------------------------------------------------------------

void OstObject::setInstanceProperty(const OstString& name, const OstValue& value)
{
    m_instanceProperties.insert_or_assign(name, value);
}

OstValue OstObject::getProperty(const OstString& name, const OstValue& defaultValue) const
{
    // The object's own value comes first, then the structure's, then the default.
    const auto found = m_instanceProperties.find(name);
    if (found != m_instanceProperties.end()) {
        return found->second;
    }
    return m_structure ? m_structure->getProperty(name, defaultValue) : defaultValue;
}

void OstObject::getProperties(PropertyMap& properties) const
{
    if (m_structure) {
        // The qualified name calls StructureMember's version directly, whatever OstObjectStructure
        // declares under the same name.
        m_structure->StructureMember::getProperties(properties);
    } else {
        // Cleared so that entries the caller's map held before do not pass for properties of this
        // object.
        properties.clear();
    }
    // The object's own value wins, as in getProperty.
    for (const auto& [name, value] : m_instanceProperties) {
        properties.insert_or_assign(name, value);
    }
}

// --- permissions ------------------------------------------------------------------------------

bool OstObject::hasFullRights(const GlobalAddress& caller) const
{
    // Two callers skip the permission tables: the administrator, and the object itself, recognised
    // by its stored address.
    return caller.getUserId() == SecurityManager::ADMINISTRATOR_ID || caller.equals(m_myAddress);
}

unsigned OstObject::getPermissions(const GlobalAddress& caller) const
{
    return hasFullRights(caller) ? ALL_RIGHTS : m_security.getUserPermissions(caller.getUserId(), ALL_RIGHTS);
}

bool OstObject::checkPermissions(const GlobalAddress& caller, unsigned mask) const
{
    // Every bit of the mask has to be granted. A user with 0x1 who is asked for 0x3 gets 0x1 back,
    // which differs from the mask, so the answer is false.
    return hasFullRights(caller) || m_security.getUserPermissions(caller.getUserId(), mask) == mask;
}

unsigned OstObject::getSVPermissions(const GlobalAddress& caller, unsigned short svId) const
{
    // Combines object and SV rights. A user holding 0x10000 on the object and 0x20000 on this
    // state variable gets 0x30000, and the next state variable still gives 0x10000.
    return hasFullRights(caller)
               ? ALL_RIGHTS
               : m_security.getSVUserPermissions(caller.getUserId(), svId, SEE_SV | CHANGE_SV);
}

bool OstObject::checkSVPermissions(const GlobalAddress& caller, unsigned short svId, unsigned mask) const
{
    return hasFullRights(caller) || m_security.getSVUserPermissions(caller.getUserId(), svId, mask) == mask;
}

void OstObject::addInstancePermissions(const std::map<OstString, ObjectSecurityUserInstance>& permissions)
{
    DeviceBase* device = getDevice();
    if (device == nullptr) {
        return;
    }
    SecurityManager& users = device->getSecurityManager();
    for (const auto& [userName, instance] : permissions) {
        unsigned short userId = 0;
        try {
            userId = users.findUser(userName);
        } catch (const UserNotFoundException&) {
            // Users the device does not know are skipped, so one set of settings can serve devices
            // with different users.
            continue;
        }
        // Replaces the user's object bits rather than adding to them; SV entries that the settings
        // do not name stay as they are.
        m_security.setUserPermissions(userId, instance.objectPermissions);
        for (const auto& [key, bits] : instance.svPermissions) {
            // Used as it stands when the key goes by id. A key by name has it replaced below, and
            // a name that no state variable bears is skipped without touching the other entries.
            unsigned short svId = static_cast<unsigned short>(key.id);
            if (key.byName) {
                try {
                    svId = findSV(key.name, internalCaller(), true);
                } catch (const BadSVException&) {
                    continue;
                }
            }
            m_security.setSVUserPermissions(userId, svId, bits);
        }
    }
}

// --- initialisation ---------------------------------------------------------------------------

void OstObject::init(const OstObjectSettings& settings)
{
    // The address comes first because the structure below is initialised with it. init expects an
    // object without attributes: a second call on a filled one would stop at the first attribute
    // with DuplicateAttributeException, which is why reinit empties the object beforehand.
    updateMyAddress();
    getDevice();
    const OstTypeFactoryBase& texts = getTypeFactory(OstDataType::String);
    const OstValue noText{OstString()};
    addAttribute(texts.createAttribute(CLASS_NAME_ATTRIBUTE, "Class_Name", noText, noText, getTypeName()),
                 settings);
    addAttribute(texts.createAttribute(INSTANCE_NAME_ATTRIBUTE, "Instance_Name", noText, noText, m_name),
                 settings);
    addAttribute(getTypeFactory(OstDataType::UWord)
                     .createAttribute(FLAGS_ATTRIBUTE, "Flags", static_cast<unsigned short>(0),
                                      static_cast<unsigned short>(65535), static_cast<unsigned short>(0)),
                 settings);
    // insert does not overwrite, so a property set on the object before init keeps its value
    // against the settings.
    m_instanceProperties.insert(settings.getProperties().begin(), settings.getProperties().end());
    if (m_structure) {
        DeviceBase* device = getDevice();
        DeviceAbstractionFactory* factory =
            device != nullptr ? &device->getDeviceAbstractionFactory() : nullptr;
        // An object outside a device is still initialised, with null in place of the factory and
        // the table of device abstractions.
        m_structure->init(*this, factory, getLocalAddress(), settings,
                          device != nullptr ? &device->getDeviceAbstractions() : nullptr);
    }
    // Comes last because permissions may name state variables, and a name not yet known at this
    // point would be skipped.
    addInstancePermissions(settings.getUserPermissions());
}

void OstObject::reinit()
{
    updateMyAddress();
    // Queued announcements hold plain references to the state variables and attributes that are
    // about to be destroyed, so they have to go first.
    ChangeQueue::forget(this);
    m_bindings.clear();
    m_inputs.clear();
    m_outputs.clear();
    m_wiring.clear();
    m_wires.clear();
    OstObjectSettings settings;
    // The values are saved while the members still exist; init puts the attribute values back and
    // hands the whole settings to the structure. Permissions and instance properties are not in
    // these settings and need not be, since reinit does not clear them.
    getObjectSettings(settings);
    m_svNames.clear();
    m_svs.clear();
    resetSVCache();
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        m_output << "Deleting attribute" << std::endl;
    }
    m_attributeNames.clear();
    m_attributes.clear();
    m_deviceAbstractions.clear();
    m_deviceAbstractionNames.clear();
    for (std::size_t i = 0; i < m_ownedDeviceAbstractions.size(); ++i) {
        m_output << "Deleting da" << std::endl;
    }
    m_ownedDeviceAbstractions.clear();
    init(settings);
    // Not recursive, because each child does this for itself in its own reinit below. The children
    // come last, when this object is complete again.
    initDeviceAbstractions(false);
    forEachChild([](OstObject& child) { child.reinit(); });
}

void OstObject::getObjectSettings(OstObjectSettings& settings) const
{
    for (const auto& [svId, sv] : m_svs) {
        // Values are filed by id and read as the internal caller, so no missing right can leave a
        // gap in the saved settings.
        settings.addSVValue(svId, sv->getValueAsOstValue(internalCaller(), true));
    }
    for (const auto& [attributeId, attribute] : m_attributes) {
        settings.addAttributeValue(attributeId, attribute->getValueAsOstValue());
    }
}

// --- change propagation -----------------------------------------------------------------------

template <typename Deliver>
void OstObject::announce(const GlobalAddress& caller, Deliver deliver)
{
    // A change made by a callback while another change is being delivered is queued instead of
    // being nested inside it. If a callback for A sets B, the announcement of B waits in the queue
    // while that of A goes on to the remaining callbacks and ancestors.
    if (ChangeQueue::isDelivering()) {
        // The caller's address may be gone by the time the queue gets to it, so the queued call
        // keeps a clone. Held by shared_ptr, it leaves the lambda copyable. What deliver refers to
        // is not cloned, hence the ChangeQueue::forget calls before members are destroyed.
        std::shared_ptr<const GlobalAddress> copy = caller.clone();
        ChangeQueue::enqueue(this, [deliver, copy] { deliver(*copy); });
        return;
    }
    ChangeQueue::deliverNow([&deliver, &caller] { deliver(caller); });
}

void OstObject::onSVChange(SVBase& sv, bool changed, const GlobalAddress& caller)
{
    announce(caller,
             [this, &sv, changed](const GlobalAddress& from) { propagateSVChange(sv, changed, from); });
}

void OstObject::propagateSVChange(SVBase& sv, bool changed, const GlobalAddress& caller)
{
    // The object's own callbacks hear the change before any ancestor. A sensor's change stops
    // here: callbacks on the ancestors are not told of it.
    doCallbackOnSvChange(*this, sv, changed, caller);
    if (!sv.isSensor()) {
        parent().onChildPoSvChange(*this, sv, changed, caller);
    }
}

void OstObject::validateSVChange(SVBase& sv, OstValue& value, const GlobalAddress& caller)
{
    // Runs at once, never through the queue, because the caller needs the outcome before it goes
    // on. The value is passed by reference, so each callback sees what earlier ones made of it,
    // and the ancestors come last.
    doCallbackOnSvValidate(*this, sv, value, caller);
    parent().onChildPoSvValidate(*this, sv, value, caller);
}

void OstObject::onAttributeChange(unsigned short attributeId, AttributeBase& attribute,
                                  const GlobalAddress& caller)
{
    announce(caller, [this, attributeId, &attribute](const GlobalAddress& from) {
        propagateAttributeChange(attributeId, attribute, from);
    });
}

void OstObject::propagateAttributeChange(unsigned short attributeId, AttributeBase& attribute,
                                         const GlobalAddress& caller)
{
    doCallbackOnAttributeChange(*this, attribute, caller);
    parent().onChildPoAttributeChange(*this, attributeId, attribute, caller);
}

void OstObject::onSvAttributeChange(SVBase& sv, unsigned short attributeId, const GlobalAddress& caller)
{
    announce(caller, [this, &sv, attributeId](const GlobalAddress& from) {
        propagateSvAttributeChange(sv, attributeId, from);
    });
}

void OstObject::propagateSvAttributeChange(SVBase& sv, unsigned short attributeId,
                                           const GlobalAddress& caller)
{
    doCallbackOnSvAttributeChange(*this, sv, attributeId, caller);
    parent().onChildPoSvAttributeChange(*this, sv, attributeId, caller);
}

void OstObject::onPortChange(OstObjectPort& port, const GlobalAddress& caller)
{
    // The queued call keeps a reference to the port, not a copy, so the port has to outlive the
    // delivery.
    announce(caller, [this, &port](const GlobalAddress& from) { propagatePortChange(port, from); });
}

void OstObject::propagatePortChange(OstObjectPort& port, const GlobalAddress& caller)
{
    doCallbackOnPortChange(*this, port, caller);
    parent().onChildPoPortChange(*this, port, caller);
}

void OstObject::onCallbackChange(ObjectCallback* callback, bool enabled)
{
    parent().onChildPoCallbackChange(*this, callback, enabled);
}

bool OstObject::isSVLocked(SVBase& sv, const GlobalAddress& caller)
{
    const bool locked = m_callbacks.bracket([&] {
        // The first callback that answers yes ends the search, in the order object-wide, filed
        // under the state variable, then ancestors. The parent is asked only after the bracket is
        // closed, so callbacks removed meanwhile have left by then, unless an outer walk is still
        // running.
        auto asks = [&](ObjectCallback& callback) { return callback.isLocked(*this, sv, caller); };
        // A disabled callback filed under the state variable still holds its lock.
        return ObjectCallbackRegistry::walk(m_callbacks.getObjectRange(), true, asks) ||
               ObjectCallbackRegistry::walk(m_callbacks.getSVRange(sv.getId()), false, asks);
    });
    return locked || parent().onChildPoIsSVLocked(*this, sv, caller);
}

bool OstObject::onChildPoIsSVLocked(OstObject& child, SVBase& sv, const GlobalAddress& caller)
{
    const bool locked = m_callbacks.bracket([&] {
        // Only the object-wide callbacks are asked, as the id belongs to the child: a callback
        // filed here under the same number means a state variable of this object.
        return ObjectCallbackRegistry::walk(
            m_callbacks.getObjectRange(), true,
            [&](ObjectCallback& callback) { return callback.isLocked(child, sv, caller); });
    });
    return locked || parent().onChildPoIsSVLocked(child, sv, caller);
}

void OstObject::onChildPoSvChange(OstObject& child, SVBase& sv, bool changed, const GlobalAddress& caller)
{
    // child stays the object where the change began, at every level, so a callback on a distant
    // ancestor still learns its origin.
    doCallbackOnSvChange(child, sv, changed, caller);
    parent().onChildPoSvChange(child, sv, changed, caller);
}

void OstObject::onChildPoSvValidate(OstObject& child, SVBase& sv, OstValue& value,
                                    const GlobalAddress& caller)
{
    doCallbackOnSvValidate(child, sv, value, caller);
    parent().onChildPoSvValidate(child, sv, value, caller);
}

void OstObject::onChildPoAttributeChange(OstObject& child, unsigned short attributeId,
                                         AttributeBase& attribute, const GlobalAddress& caller)
{
    doCallbackOnAttributeChange(child, attribute, caller);
    parent().onChildPoAttributeChange(child, attributeId, attribute, caller);
}

void OstObject::onChildPoSvAttributeChange(OstObject& child, SVBase& sv, unsigned short attributeId,
                                           const GlobalAddress& caller)
{
    doCallbackOnSvAttributeChange(child, sv, attributeId, caller);
    parent().onChildPoSvAttributeChange(child, sv, attributeId, caller);
}

void OstObject::onChildPoPortChange(OstObject& child, OstObjectPort& port, const GlobalAddress& caller)
{
    doCallbackOnPortChange(child, port, caller);
    parent().onChildPoPortChange(child, port, caller);
}

void OstObject::onChildPoCallbackChange(OstObject& child, ObjectCallback* callback, bool enabled)
{
    OstObject& next = parent();
    // A parent with the same id ends the climb. For an object that is its own parent the call
    // would otherwise go round without end.
    if (next.getObjectId() == m_objectId) {
        return;
    }
    next.onChildPoCallbackChange(child, callback, enabled);
}

// --- callbacks --------------------------------------------------------------------------------

void OstObject::addCallback(ObjectCallback* callback)
{
    m_callbacks.add(callback);
}

void OstObject::removeCallback(ObjectCallback* callback)
{
    m_callbacks.remove(callback);
}

void OstObject::doCallbackOnSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller)
{
    // Callbacks filed under an SV id are told only when the state variable is this object's own.
    // Ids are unique within one object only: a change of SV 3 in a child must not reach a callback
    // filed here for SV 3.
    m_callbacks.tellObjectWide(&object == this, sv.getId(), [&](ObjectCallback& callback) {
        callback.onSvChange(object, sv, changed, caller);
    });
}

void OstObject::doCallbackOnSvValidate(OstObject& object, SVBase& sv, OstValue& value,
                                       const GlobalAddress& caller)
{
    m_callbacks.tellObjectWide(&object == this, sv.getId(), [&](ObjectCallback& callback) {
        callback.onSvValidate(object, sv, value, caller);
    });
}

void OstObject::doCallbackOnAttributeChange(OstObject& object, AttributeBase& attribute,
                                            const GlobalAddress& caller)
{
    // Goes to each enabled callback, including those filed under an SV id, as an attribute belongs
    // to no single state variable.
    m_callbacks.tellAll(
        [&](ObjectCallback& callback) { callback.onAttributeChange(object, attribute, caller); });
}

void OstObject::doCallbackOnSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                                              const GlobalAddress& caller)
{
    m_callbacks.tellAll(
        [&](ObjectCallback& callback) { callback.onSvAttributeChange(object, sv, attributeId, caller); });
}

void OstObject::doCallbackOnPortChange(OstObject& object, OstObjectPort& port, const GlobalAddress& caller)
{
    m_callbacks.tellAll([&](ObjectCallback& callback) { callback.onPortChange(object, port, caller); });
}

void OstObject::doCallbackOnPoChange(OstObject& object, OstObject& child, int kind)
{
    m_callbacks.tellAll([&](ObjectCallback& callback) { callback.onPoChange(object, child, kind); });
}

// --- device abstractions, bindings, ports --------------------------------------------------------

void OstObject::onParameterChange(unsigned daId, unsigned parameterId, const DAParameterIndex& index,
                                  DAParameterBase& parameter)
{
    // As with state variables, changes of sensor parameters are not passed up. This object enters
    // the chain as the child, and no callbacks are called on the way.
    if (!parameter.isSensor()) {
        onChildPoParameterChange(*this, daId, parameterId, index, parameter);
    }
}

void OstObject::onChildPoParameterChange(OstObject& child, unsigned daId, unsigned parameterId,
                                         const DAParameterIndex& index, DAParameterBase& parameter)
{
    parent().onChildPoParameterChange(child, daId, parameterId, index, parameter);
}

void OstObject::initDeviceAbstractions(bool recursive)
{
    for (const auto& [id, da] : m_deviceAbstractions) {
        // Initialises only the abstractions this object owns. Those it merely refers to belong
        // elsewhere and are passed over.
        if (da->hasParent() && &da->getParentObject() == this) {
            da->init();
        }
    }
    if (recursive) {
        forEachChild([](OstObject& child) { child.initDeviceAbstractions(true); });
    }
}

void OstObject::addDeviceAbstractionReference(unsigned daId, const OstString& name, DeviceAbstraction* da,
                                              bool owned)
{
    // Checked before ownership is taken, so after a refusal the abstraction still belongs to the
    // caller. With owned set, this object deletes it and becomes its parent; otherwise the pointer
    // is only borrowed and must stay valid for as long as it is listed.
    if (m_deviceAbstractions.count(daId) != 0) {
        throw DuplicateDeviceAbstractionException(daId);
    }
    if (owned) {
        m_ownedDeviceAbstractions.emplace_back(da);
        da->setParentPO(this);
    }
    m_deviceAbstractions[daId] = da;
    // A name used again leads to the newer id; the earlier abstraction can then be found by its id
    // only.
    m_deviceAbstractionNames[name] = daId;
}

void OstObject::addDeviceAbstractionReference(unsigned daId, const OstString& name,
                                              std::unique_ptr<DeviceAbstraction> da)
{
    // The same check as in the overload above, made here while the unique_ptr still holds the
    // abstraction. After release() a refusal there would leave it without an owner.
    if (m_deviceAbstractions.count(daId) != 0) {
        throw DuplicateDeviceAbstractionException(daId);
    }
    addDeviceAbstractionReference(daId, name, da.release(), true);
}

unsigned OstObject::findDeviceAbstractionId(const OstString& name) const
{
    const auto found = m_deviceAbstractionNames.find(name);
    // A known name is not enough: readRecord takes over the whole name table but drops references
    // the device cannot resolve, so a name can lead to an id with nothing behind it.
    if (found == m_deviceAbstractionNames.end() || m_deviceAbstractions.count(found->second) == 0) {
        throw BadDeviceAbstractionException(0, 0, 0);
    }
    return found->second;
}

DeviceAbstraction& OstObject::findDeviceAbstraction(unsigned daId) const
{
    const auto found = m_deviceAbstractions.find(daId);
    if (found == m_deviceAbstractions.end()) {
        throw BadDeviceAbstractionException(daId, 0, 0);
    }
    return *found->second;
}

DeviceAbstraction& OstObject::findDeviceAbstraction(const OstString& name) const
{
    return findDeviceAbstraction(findDeviceAbstractionId(name));
}

DeviceAbstraction& OstObject::findDeviceAbstraction(unsigned daId, unsigned type) const
{
    DeviceAbstraction& da = findDeviceAbstraction(daId);
    // Guards against an id that exists but belongs to another kind of abstraction; the exception
    // carries both the wanted and the actual type.
    if (da.getType() != type) {
        throw BadDeviceAbstractionException(daId, type, da.getType());
    }
    return da;
}

bool OstObject::hasDeviceAbstraction(unsigned daId) const
{
    return m_deviceAbstractions.count(daId) != 0;
}

bool OstObject::hasDeviceAbstraction(const OstString& name) const
{
    const auto found = m_deviceAbstractionNames.find(name);
    return found != m_deviceAbstractionNames.end() && hasDeviceAbstraction(found->second);
}

void OstObject::getDeviceAbstractionIds(std::vector<unsigned>& ids) const
{
    ids.clear();
    for (const auto& [id, da] : m_deviceAbstractions) {
        ids.push_back(id);
    }
}

void OstObject::startSensorRead(unsigned daId, unsigned parameterId, const DAParameterIndex& index)
{
    findDeviceAbstraction(daId).startSensorRead(parameterId, index);
}

void OstObject::startSensorRead(const OstString& daName, const OstString& parameterName,
                                const DAParameterIndex& index)
{
    DeviceAbstraction& da = findDeviceAbstraction(daName);
    da.startSensorRead(da.findParameter(parameterName), index);
}

void OstObject::bind(unsigned short svId, unsigned daId, unsigned parameterId, const OstString& script,
                     bool rawCopy, bool onChange, const DAParameterIndex& index)
{
    // Both ends are looked up before anything is entered, so an unknown id leaves the object
    // unchanged.
    SVBase* sv = findSV(svId, internalCaller());
    // The upper 16 bits of the parameter id give the type the abstraction must have: with
    // 0x00020005 only an abstraction of type 2 is accepted.
    DeviceAbstraction& da = findDeviceAbstraction(daId, parameterId >> 16);
    auto binding = std::make_unique<BindingCallback>(
        this, *sv, da, SVBindingInfo(svId, daId, parameterId, script, rawCopy, onChange, index));
    BindingCallback& entered = *binding;
    m_bindings.push_back(std::move(binding));
    // The two directions are wired differently. A sensor gets a pointer to the binding, through
    // which startSensorRead later asks for a value; any other state variable has the binding
    // registered as a callback, so that it hears of changes. m_bindings owns the binding in both
    // cases, and since it stores pointers, its growth does not move the binding.
    if (sv->isSensor()) {
        sv->setSensorBinding(const_cast<SVBinding*>(&entered.getBinding()));
    } else {
        addCallback(&entered);
    }
}

void OstObject::bind(unsigned short svId, unsigned daId, const OstString& parameterName,
                     const OstString& script, bool rawCopy, bool onChange, const DAParameterIndex& index)
{
    bind(svId, daId, findDeviceAbstraction(daId).findParameter(parameterName), script, rawCopy, onChange,
         index);
}

void OstObject::bind(const OstString& svName, const OstString& daName, const OstString& parameterName,
                     const OstString& script, bool rawCopy, bool onChange, const DAParameterIndex& index)
{
    // The abstraction's name is resolved in the object the structure belongs to, the state
    // variable's name in this one. Without a structure both are looked up here.
    const OstObject& owner = m_structure ? m_structure->getParentObject() : *this;
    const unsigned daId = owner.findDeviceAbstractionId(daName);
    const unsigned short svId = findSV(svName, internalCaller(), true);
    bind(svId, daId, parameterName, script, rawCopy, onChange, index);
}

namespace {

unsigned portIndex(const std::vector<OstObjectPort>& ports, const OstString& name, const char* what)
{
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (ports[i].getName() == name) {
            return static_cast<unsigned>(i);
        }
    }
    throw SarnException(std::string(what) + " port not found " + name);
}

} // namespace

unsigned OstObject::getInputIndex(const OstString& name) const
{
    return portIndex(m_inputs, name, "Input");
}

unsigned OstObject::getOutputIndex(const OstString& name) const
{
    return portIndex(m_outputs, name, "Output");
}

unsigned OstObject::wirePort(const OstObject& object, bool output, const OstString& name,
                             unsigned index) const
{
    // A name takes precedence and the index is then ignored. An index is accepted only if a port
    // stands there: with 2 ports, 0 and 1 pass and 2 throws.
    if (!name.empty()) {
        return output ? object.getOutputIndex(name) : object.getInputIndex(name);
    }
    const std::size_t count = output ? object.m_outputs.size() : object.m_inputs.size();
    if (index >= count) {
        throw SarnException(output ? "Output port not found" : "Input port not found");
    }
    return index;
}

void OstObject::getInternalWiring(DALayout::WiringMap& map)
{
    for (const DALayout& layout : m_wiring) {
        layout.addInternalWires(*this, map);
    }
    // A name that is not a child's stands for this object, which is how a wire reaches the
    // object's own ports.
    const auto end = [this](const OstString& objectName) -> OstObject& {
        if (hasProcessingObject(objectName, internalCaller(), true)) {
            return *findChildObject(objectName, internalCaller(), true);
        }
        return *this;
    };
    for (const Wire& wire : m_wires) {
        OstObject& start = end(wire.getStartObject());
        OstObject& finish = end(wire.getEndObject());
        const unsigned startPort =
            wirePort(start, wire.isStartOutput(), wire.getStartPort(), wire.getStartPortIndex());
        const unsigned endPort =
            wirePort(finish, wire.isEndOutput(), wire.getEndPort(), wire.getEndPortIndex());
        const OstObjectPort& startSide =
            wire.isStartOutput() ? start.m_outputs[startPort] : start.m_inputs[startPort];
        const OstObjectPort& endSide =
            wire.isEndOutput() ? finish.m_outputs[endPort] : finish.m_inputs[endPort];
        // Only types that both ports support are kept: 0x6 on one side and 0x3 on the other leave
        // 0x2. Both ends carry the same mask.
        const unsigned mask = startSide.getSupportedTypes() & endSide.getSupportedTypes();
        const WireEnd from(wire.isStartOutput() ? WireEnd::OUTPUT : WireEnd::INPUT, start.getLocalAddress(),
                           0, 0, DAParameterIndex(), startPort, mask);
        const WireEnd to(wire.isEndOutput() ? WireEnd::OUTPUT : WireEnd::INPUT, finish.getLocalAddress(), 0,
                         0, DAParameterIndex(), endPort, mask);
        // The map is keyed by the receiving end, so an end has one source at most. A wire entered
        // later replaces an earlier one, and the wires here are entered after those of the
        // layouts.
        map[to] = from;
    }
    forEachChild([&map](OstObject& child) { child.getInternalWiring(map); });
}

// --- streams ----------------------------------------------------------------------------------

void OstObject::serialize(OstStream& stream) const
{
    stream.writeOstUWord(m_classId);
    stream.writeOstULong(m_objectId);
    stream.writeOstString(m_name);
    // The reader always expects a structure at this place, so an object without one writes an
    // empty one.
    const OstObjectStructure none;
    const OstObjectStructure& structure = m_structure ? *m_structure : none;
    structure.serializeStructure(stream);
    writeCollection(stream, m_attributes, [&structure](OstStream& s, const auto& entry) {
        structure.serializeAttribute(s, *entry.second);
    });
    writeCollection(stream, m_svs, [&structure](OstStream& s, const auto& entry) {
        structure.serializeSV(s, *entry.second);
    });
    writeCollection(stream, m_svNames, [](OstStream& s, const auto& entry) {
        s.writeOstString(entry.first);
        s.writeOstUWord(entry.second);
    });
    writeCollection(stream, m_deviceAbstractionNames, [](OstStream& s, const auto& entry) {
        s.writeOstString(entry.first);
        s.writeOstULong(entry.second);
    });
    writeCollection(stream, m_deviceAbstractions, [](OstStream& s, const auto& entry) {
        s.writeOstULong(entry.first);
        s.writeOstString(entry.second->getName());
        entry.second->getAddress().serialize(s);
    });
    // The rows above hold just enough to find an abstraction in the device's table. Those the
    // object owns are collected here and written in full.
    std::vector<std::pair<unsigned, const DeviceAbstraction*>> owned;
    for (const auto& [id, da] : m_deviceAbstractions) {
        if (da->hasParent() && &da->getParentObject() == this) {
            owned.emplace_back(id, da);
        }
    }
    writeCollection(stream, owned, [](OstStream& s, const auto& entry) {
        s.writeOstULong(entry.first);
        const DeviceAbstractionDefinition* definition = entry.second->getDefinition();
        // The definition number follows only after a 1; the reader tests the same byte to know
        // whether to read it.
        s.writeOstUByte(definition != nullptr ? 1 : 0);
        if (definition != nullptr) {
            s.writeOstULong(definition->getDefinitionNumber());
        }
        entry.second->serialize(s);
    });
    writeCollection(stream, m_bindings, [](OstStream& s, const std::unique_ptr<BindingCallback>& binding) {
        binding->getBinding().getInfo().serialize(s);
    });
    std::vector<const OstObject*> children;
    // forEachChild leaves out an entry that is the object itself, without which writing a virtual
    // device would never end.
    forEachChild([&children](const OstObject& child) { children.push_back(&child); });
    writeCollection(stream, children, [](OstStream& s, const OstObject* child) {
        // The class id is written ahead of the child's record, which itself begins with it,
        // because the reader has to create an object of the right class before it can hand it the
        // record.
        s.writeOstUWord(child->m_classId);
        child->serialize(s);
    });
    const auto writePort = [](OstStream& s, const OstObjectPort& port) { port.serialize(s); };
    writeCollection(stream, m_inputs, writePort);
    writeCollection(stream, m_outputs, writePort);
    stream << m_instanceProperties;
    writeCollection(stream, m_wires, [](OstStream& s, const Wire& wire) { wire.serialize(s); });
    m_security.serialize(stream);
    m_myAddress.serialize(stream);
}

void OstObject::deserialize(OstStream& stream)
{
    DeviceBase* device = getDevice();
    // The device is needed to create the children and to resolve references to abstractions, so an
    // object outside a device cannot read a record this way.
    if (device == nullptr) {
        throw ParentPoNotSetException();
    }
    deserialize(stream, *device);
}

void OstObject::deserialize(OstStream& stream, DeviceBase& device)
{
    // The record is read into a fresh object first, so that a record that cannot be read leaves
    // this one as it was.
    OstObject read(m_classId);
    // The parent link lets the temporary object reach the tree while it reads. Id, address and
    // permissions are copied as starting values; the last two stay in force when the record is too
    // old to hold them.
    read.m_parent = m_parent;
    read.m_objectId = m_objectId;
    read.m_myAddress = m_myAddress;
    read.m_security = m_security;
    read.readRecord(stream, device);
    adoptRecord(read);
}

void OstObject::readRecord(OstStream& stream, DeviceBase& device)
{
    const unsigned version = stream.getProperty(OstStreamProperties::VERSION);
    m_classId = stream.readOstUWord();
    m_objectId = stream.readOstULong();
    stream.readOstString(m_name);

    // A class without a structure registered with the object factory reads into an empty one.
    m_structure = std::make_unique<OstObjectStructure>();
    // Read ahead of the members, because attributes, state variables, definitions and ports below
    // are all read with its help.
    m_structure->deserializeStructure(stream, *this);

    unsigned count = stream.readOstULong();
    stream.checkAvailable(count, 2);
    for (unsigned i = 0; i < count; ++i) {
        addAttribute(m_structure->deserializeAttribute(stream));
    }
    count = stream.readOstULong();
    stream.checkAvailable(count, 6);
    for (unsigned i = 0; i < count; ++i) {
        std::unique_ptr<SVBase> sv = m_structure->deserializeSV(stream);
        const unsigned short svId = sv->getId();
        m_svs[svId] = std::move(sv);
    }
    resetSVCache();

    count = stream.readOstULong();
    // Each count is checked against the least size of its entries before the loop starts. Here an
    // entry takes at least 6 bytes, 2 of them for the UWord id, so a count of 1000 needs 6000
    // bytes still to come.
    stream.checkAvailable(count, 6);
    for (unsigned i = 0; i < count; ++i) {
        OstString name;
        stream.readOstString(name);
        m_svNames[name] = stream.readOstUWord();
    }
    count = stream.readOstULong();
    stream.checkAvailable(count, 8);
    for (unsigned i = 0; i < count; ++i) {
        OstString name;
        stream.readOstString(name);
        m_deviceAbstractionNames[name] = stream.readOstULong();
    }

    // References to device abstractions the device no longer has are dropped.
    count = stream.readOstULong();
    stream.checkAvailable(count, 17);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned id = stream.readOstULong();
        OstString name;
        stream.readOstString(name);
        LocalDeviceAbstractionAddress address;
        address.deserialize(stream);
        const auto& table = device.getDeviceAbstractions();
        const auto found = table.find(address);
        if (found != table.end()) {
            // The abstraction is listed under the name it bears in the device now; the stored one
            // is read only to get past it. The reference is not owned.
            addDeviceAbstractionReference(id, found->second->getName(), found->second, false);
        }
    }
    count = stream.readOstULong();
    stream.checkAvailable(count, 5);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned id = stream.readOstULong();
        const DeviceAbstractionDefinition* definition = nullptr;
        if (stream.readOstUByte() == 1) {
            // The cast gives null for a definition of another kind as well, so both cases end in
            // the same error.
            definition = dynamic_cast<const DeviceAbstractionDefinition*>(
                m_structure->getDefinition(stream.readOstULong()));
            if (definition == nullptr) {
                throw SarnException("Serialization error : DA definition not found.");
            }
        }
        auto da = std::make_unique<DeviceAbstraction>(definition);
        da->deserialize(stream);
        da->setId(id);
        // The name and the moved pointer are arguments of one call, whose order of evaluation is
        // not fixed; the reference keeps the name from being read through a pointer already
        // emptied.
        DeviceAbstraction& entered = *da;
        addDeviceAbstractionReference(id, entered.getName(), std::move(da));
    }
    // Bindings to device abstractions the object does not reference are dropped.
    count = stream.readOstULong();
    stream.checkAvailable(count, 2);
    for (unsigned i = 0; i < count; ++i) {
        SVBindingInfo info;
        info.deserialize(stream);
        if (hasDeviceAbstraction(info.getDAId())) {
            // Checked now, bound once the record is taken over.
            findSV(info.getSVId(), internalCaller());
            findDeviceAbstraction(info.getDAId(), info.getParameterId() >> 16);
            // A binding made now would point to the temporary object. The lookups above throw
            // while the target object is still untouched, so a record with a bad binding is
            // refused as a whole.
            m_pendingBindings.push_back(info);
        }
    }

    count = stream.readOstULong();
    stream.checkAvailable(count, 2);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned short classId = stream.readOstUWord();
        std::unique_ptr<OstObject> child(device.createProcessingObject(classId));
        if (child->m_parent != nullptr) {
            // A child that already has a parent belongs to that parent, so it is let go before the
            // throw instead of being deleted here.
            child.release();
            throw ParentPoAlreadySetException();
        }
        // The link comes before the child's record is read, because the child announces its own
        // children upwards through it at the end of that reading.
        child->m_parent = this;
        child->deserialize(stream, device);
        // The unique_ptr still holds the child, so a repeated id deletes it on the throw. A
        // repeated name is accepted, and the table then leads to the later child.
        if (m_childrenById.count(child->m_objectId) != 0) {
            throw BadObjectException(static_cast<int>(child->m_objectId));
        }
        OstObject& entered = *child;
        m_childrenById[entered.m_objectId] = child.release();
        m_childrenByName[entered.m_name] = &entered;
    }
    // Not recursive: each child has done this at the same point of its own record.
    initDeviceAbstractions(false);

    const auto readPort = [this](OstStream& s, OstObjectPort& port) {
        port.deserialize(s, m_structure.get());
    };
    readCollection(stream, m_inputs, 10, readPort);
    readCollection(stream, m_outputs, 10, readPort);
    if (version >= PROPERTIES_VERSION) {
        stream >> m_instanceProperties;
    }
    if (version >= WIRES_VERSION) {
        std::vector<Wire> wires;
        readCollection(stream, wires, 18, [](OstStream& s, Wire& wire) { wire.deserialize(s); });
        addWires(wires);
    }
    if (version >= SECURITY_VERSION) {
        m_security.deserialize(stream);
        m_myAddress.deserialize(stream);
    }
}

void OstObject::adoptRecord(OstObject& read)
{
    // What this object held goes to the read object and is destroyed with it; an entry that is
    // the object itself (a virtual device is its own child) stays.
    ChangeQueue::forget(this);
    const auto self = m_childrenById.find(m_objectId);
    // The entry must be out before the swap. It would otherwise move to the read object, whose
    // destructor would take it for an ordinary child and delete this object. It goes back in below
    // under the new id and name.
    const bool ownChild = self != m_childrenById.end() && self->second == this;
    if (ownChild) {
        m_childrenById.erase(self);
        m_childrenByName.erase(m_name);
    }
    // m_callbacks is not among the members swapped, so callbacks registered on this object from
    // outside stay registered across a reading.
    std::swap(m_classId, read.m_classId);
    std::swap(m_objectId, read.m_objectId);
    m_name.swap(read.m_name);
    m_svs.swap(read.m_svs);
    m_svNames.swap(read.m_svNames);
    m_attributes.swap(read.m_attributes);
    m_attributeNames.swap(read.m_attributeNames);
    m_childrenById.swap(read.m_childrenById);
    m_childrenByName.swap(read.m_childrenByName);
    m_structure.swap(read.m_structure);
    m_instanceProperties.swap(read.m_instanceProperties);
    std::swap(m_security, read.m_security);
    std::swap(m_myAddress, read.m_myAddress);
    m_deviceAbstractions.swap(read.m_deviceAbstractions);
    m_ownedDeviceAbstractions.swap(read.m_ownedDeviceAbstractions);
    m_deviceAbstractionNames.swap(read.m_deviceAbstractionNames);
    m_inputs.swap(read.m_inputs);
    m_outputs.swap(read.m_outputs);
    m_wiring.swap(read.m_wiring);
    m_wires.swap(read.m_wires);
    m_bindings.swap(read.m_bindings);
    // Both caches may hold iterators that now belong to the other object's map.
    resetSVCache();
    read.resetSVCache();
    if (ownChild) {
        m_childrenById[m_objectId] = this;
        m_childrenByName[m_name] = this;
    }

    // Re-point what refers to its object.
    for (OstObject* owner : {this, &read}) {
        // The old children and abstractions are re-pointed as well: they live until the read
        // object is destroyed and must not name this object as their parent until then.
        owner->forEachChild([owner](OstObject& child) { child.m_parent = owner; });
        for (auto& da : owner->m_ownedDeviceAbstractions) {
            da->setParentPO(owner);
        }
        if (owner->m_structure) {
            owner->m_structure->setOwner(*owner);
        }
    }
    // The bindings the old members had go with them; the record's are made here.
    read.m_bindings.clear();
    std::vector<SVBindingInfo> pending;
    pending.swap(read.m_pendingBindings);
    for (const SVBindingInfo& info : pending) {
        bind(info.getSVId(), info.getDAId(), info.getParameterId(), info.getScript(), info.isRawCopy(),
             info.isOnChange(), info.getIndex());
    }
    // Announced last, when bindings, parents and tables are all in place, so a listener finds a
    // complete object.
    forEachChild([this](OstObject& child) { onChildObjectCreated(child); });
}

void OstObject::deserialize(OstStream& stream, unsigned objectId, const OstString& name, DeviceBase& device)
{
    deserialize(stream, device);
    // Id and name from the record give way to those passed in, and the stored address follows the
    // id because permission checks compare against it. The parent's tables are not touched, so
    // entering the object there under the new id and name is left to the caller.
    m_objectId = objectId;
    m_myAddress.objectId = objectId;
    m_name = name;
}

} // namespace Sarn
