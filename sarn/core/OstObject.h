#pragma once

#include "sarn/core/DALayout.h"
#include "sarn/core/NetObjectAddress.h"
#include "sarn/core/ObjectCallbackRegistry.h"
#include "sarn/core/ObjectOutput.h"
#include "sarn/core/ObjectSecurity.h"
#include "sarn/core/ObjectSecurityUserInstance.h"
#include "sarn/core/OstObjectPort.h"
#include "sarn/core/OstStringOStream.h"
#include "sarn/core/PropertyMap.h"
#include "sarn/core/SVBindingInfo.h"
#include "sarn/core/ScriptVariableContext.h"
#include "sarn/core/Wire.h"

#include <map>
#include <memory>
#include <vector>

namespace Sarn {

class AttributeBase;
class BindingCallback;
class DAParameterBase;
class DeviceAbstraction;
class DeviceBase;
class GlobalAddress;
class OstObjectSettings;
class OstObjectStructure;
class Scene;
class SVBase;

// A processing object: one node of a device's object tree. It owns its state variables, its
// attributes, its child objects and its copy of its class structure, keeps its instance
// properties and its per-user permissions, and holds the callbacks registered on it.
//
// The tree of a device ends in a virtual device, an object that is its own parent and child (id
// 0); every walk over the children skips an entry that is the object itself. Operations that need
// the parent and find none throw ParentPoNotSetException ("PO parent not set.").
//
// Callers: every access from outside names its caller. A caller with user id 1, and a caller
// whose address is the object's own, hold every right; any other caller holds what the object's
// ObjectSecurity grants its user: 0x1 to reach the object (find it as a child, list it and its
// attributes), 0x2 to change its attributes, 0x10000 to see a state variable (find, list, read)
// and 0x20000 to change one. A lookup refused for lack of a right fails like a lookup of an item
// that does not exist.
//
// Changes: each change is announced to the object's callbacks and then, through the parent
// chain, to every ancestor up to the virtual device (ChangeQueue says in which order changes that
// callbacks make are delivered). Changes of sensor state variables stop at the object's own
// callbacks.
//
// Device abstractions: the object references device abstractions by id and name; those it created
// (its own, whose parent it is) it owns, those the device supplied it only uses. Bindings tie its
// state variables to parameter elements. Its ports are held by value in two sequences (a port's
// index is its position), its layouts and the wires between its children's ports make its internal
// wiring.
//
// Stream form (serialize): UWord class id, ULong object id, String name, the structure, the
// attributes, the state variables, the SV-name table, the device-abstraction names, the
// references (ULong id, String name, address), the owned device abstractions (ULong id, UByte 1
// and ULong definition number or UByte 0, the record), the bindings, the children (UWord class id
// and the record each), the inputs, the outputs, then the instance properties (from version 4),
// the wires (from version 6), the permissions and the own address (from version 8); every count a
// ULong. A record that cannot be read leaves the object as it was.
class OstObject : public ScriptVariableContext
{
public:
    // Rights.
    static constexpr unsigned REACH_OBJECT = 0x1;
    static constexpr unsigned CHANGE_ATTRIBUTES = 0x2;
    static constexpr unsigned SEE_SV = 0x10000;
    static constexpr unsigned CHANGE_SV = 0x20000;
    static constexpr unsigned ALL_RIGHTS = 0xFFFFFFFFu;

    // The attributes every initialised object has.
    static constexpr unsigned short CLASS_NAME_ATTRIBUTE = 0;
    static constexpr unsigned short INSTANCE_NAME_ATTRIBUTE = 1;
    static constexpr unsigned short FLAGS_ATTRIBUTE = 2;

    // What doCallbackOnPoChange reports.
    static constexpr int CHILD_ADDED = 0;

    using ClassNameMap = std::map<OstString, unsigned short>;

    // An object of the class, with a copy of its class structure; no parent, validation off.
    OstObject(unsigned objectId, unsigned short classId, const OstString& name,
              const OstObjectStructure& structure);
    // An empty object of the class: no structure, empty name, object id 0 until one is given.
    explicit OstObject(unsigned short classId);
    // Deletes the state variables, the children, the attributes and the structure, in this order;
    // then lets go of every callback (those with an owner go to the owner to be destroyed).
    ~OstObject() override;

    OstObject(const OstObject&) = delete;
    OstObject& operator=(const OstObject&) = delete;

    // Script variables: an attribute's value, else a state variable's, else the text "Variable
    // Not Found!".
    OstValue getVariable(const OstString& name) override;
    bool hasVariable(const OstString& name) override;
    ScriptVariableContext* getParentContext() override;

    // The parent's path, "\" and the name.
    virtual void addPath(OstStringOStream& path) const;
    // Renumbers (renames) a child; BadObjectException for a child that is not there or a taken id
    // (name), also when old and new are the same.
    virtual void changeObjectId(unsigned oldId, unsigned newId);
    virtual void changeObjectName(const OstString& oldName, const OstString& newName);
    // The device of the tree, through the parent chain.
    virtual DeviceBase* getDevice() const;
    // The parent's address with this object's id.
    virtual void getNetAddress(NetObjectAddress& address) const;
    virtual LocalObjectAddress getLocalAddress() const;
    // Refreshes the own address, adds attributes 0 "Class_Name", 1 "Instance_Name" and 2 "Flags"
    // (values from the settings where they have one), the settings' instance properties (present
    // names kept), lets the structure initialise the object and applies the settings' user
    // permissions. Needs a parent.
    virtual void init(const OstObjectSettings& settings);
    // Rebuilds the object from its structure, keeping the values of its state variables and
    // attributes, then reinitialises the children.
    virtual void reinit();
    // The class name of the class id, or "Unknown".
    virtual OstString getTypeName() const;
    // Class names to class ids, as registered with the object factory.
    virtual const ClassNameMap& getNameMap() const;
    // DuplicateAttributeException when the id or the name is taken (the attribute is destroyed).
    virtual void addAttribute(std::unique_ptr<AttributeBase> attribute);

    // A state variable of this object changed (changed false: set to the value it had).
    virtual void onSVChange(SVBase& sv, bool changed, const GlobalAddress& caller);
    // Lets the callbacks here and up the tree rewrite a value about to be set.
    virtual void validateSVChange(SVBase& sv, OstValue& value, const GlobalAddress& caller);
    // Whether a callback here or up the tree holds the state variable locked against the caller.
    virtual bool isSVLocked(SVBase& sv, const GlobalAddress& caller);
    virtual unsigned getPermissions(const GlobalAddress& caller) const;
    // True when every bit of the mask is granted.
    virtual bool checkPermissions(const GlobalAddress& caller, unsigned mask) const;
    // Only the two SV bits are reported.
    virtual unsigned getSVPermissions(const GlobalAddress& caller, unsigned short svId) const;
    virtual bool checkSVPermissions(const GlobalAddress& caller, unsigned short svId, unsigned mask) const;
    virtual bool onChildPoIsSVLocked(OstObject& child, SVBase& sv, const GlobalAddress& caller);
    virtual bool isValidationEnabled() const { return m_validationEnabled; }
    // For this object and every descendant.
    virtual void enableValidation(bool enable);
    // A state variable was read; nothing here.
    virtual void onSVRead(unsigned short svId, const SVBase& sv);
    // Starts the sensor read of a sensor with a sensor binding.
    virtual void startSensorRead(SVBase& sv);
    virtual void onAttributeChange(unsigned short attributeId, AttributeBase& attribute,
                                   const GlobalAddress& caller);
    virtual void onSvAttributeChange(SVBase& sv, unsigned short attributeId, const GlobalAddress& caller);
    virtual void onChildObjectIdChanged(unsigned oldId, unsigned newId);
    virtual void onChildObjectNameChanged(const OstString& oldName, const OstString& newName);
    virtual void onPortChange(OstObjectPort& port, const GlobalAddress& caller);
    // A callback was registered here, or enabled or disabled.
    virtual void onCallbackChange(ObjectCallback* callback, bool enabled);
    virtual void onChildObjectCreated(OstObject& child);
    virtual void onChildObjectDestroyed(OstObject& child);
    // BadAttributeException with the id, or with id 0 for a name. No right is asked.
    virtual AttributeBase* findAttribute(unsigned short attributeId) const;
    virtual unsigned short findAttribute(const OstString& name) const;
    virtual bool hasAttribute(unsigned short attributeId) const;
    virtual bool hasAttribute(const OstString& name) const;
    // Needs 0x1 here and on the child; BadObjectException with the id otherwise.
    virtual OstObject* findChildObject(unsigned objectId, const GlobalAddress& caller) const;
    // Needs 0x1 here; exact, or the first case-insensitive match in name order.
    virtual OstObject* findChildObject(const OstString& name, const GlobalAddress& caller, bool exact) const;
    virtual bool hasProcessingObject(unsigned objectId, const GlobalAddress& caller) const;
    // Exact: false when the only match is the object itself.
    virtual bool hasProcessingObject(const OstString& name, const GlobalAddress& caller, bool exact) const;
    // Needs 0x10000 on the state variable; BadSVException with the id otherwise.
    virtual SVBase* findSV(unsigned short svId, const GlobalAddress& caller) const;
    virtual bool hasSV(unsigned short svId, const GlobalAddress& caller) const;
    virtual bool hasSV(const OstString& name, const GlobalAddress& caller, bool exact) const;
    // The id of a name or alias (exact, or the first case-insensitive match the caller may see);
    // else the structure's generated names answer.
    virtual unsigned short findSV(const OstString& name, const GlobalAddress& caller, bool exact) const;
    // The name the structure generates for the id (state variables without a name of their own).
    virtual void getSVName(unsigned short svId, OstString& name) const;
    // The instance property, else the structure's.
    virtual OstValue getProperty(const OstString& name, const OstValue& defaultValue) const;
    // The structure's properties and the instance properties; where both have a name, the
    // instance value (as getProperty answers).
    virtual void getProperties(PropertyMap& properties) const;
    // A parameter of one of the device abstractions changed: nothing for a sensor; else
    // onChildPoParameterChange (this, ...), which travels up the tree.
    virtual void onParameterChange(unsigned daId, unsigned parameterId, const DAParameterIndex& index,
                                   DAParameterBase& parameter);
    virtual void onChildPoParameterChange(OstObject& child, unsigned daId, unsigned parameterId,
                                          const DAParameterIndex& index, DAParameterBase& parameter);
    // init of every device abstraction this object is the parent of, in id order; then, when
    // recursive, the children's.
    virtual void initDeviceAbstractions(bool recursive);
    // The object record with its whole subtree.
    virtual void serialize(OstStream& stream) const;
    // deserialize(stream, *getDevice()).
    virtual void deserialize(OstStream& stream);
    // The current values of the state variables and attributes, by id.
    virtual void getObjectSettings(OstObjectSettings& settings) const;
    virtual void timerTick(unsigned milliseconds);
    // The hook through which a state variable's flag word passes; unchanged here.
    virtual void adjustSVFlags(const SVBase& sv, unsigned& flags) const;
    // Reads an object record into a freshly built object; children are made by the device.
    virtual void deserialize(OstStream& stream, DeviceBase& device);
    virtual void onChildPoSvChange(OstObject& child, SVBase& sv, bool changed, const GlobalAddress& caller);
    virtual void onChildPoSvValidate(OstObject& child, SVBase& sv, OstValue& value,
                                     const GlobalAddress& caller);
    virtual void onChildPoAttributeChange(OstObject& child, unsigned short attributeId,
                                          AttributeBase& attribute, const GlobalAddress& caller);
    virtual void onChildPoSvAttributeChange(OstObject& child, SVBase& sv, unsigned short attributeId,
                                            const GlobalAddress& caller);
    virtual void onChildPoPortChange(OstObject& child, OstObjectPort& port, const GlobalAddress& caller);
    virtual void onChildPoCallbackChange(OstObject& child, ObjectCallback* callback, bool enabled);

    const OstString& getName() const { return m_name; }
    unsigned short getClassId() const { return m_classId; }
    unsigned getObjectId() const { return m_objectId; }
    bool hasParent() const { return m_parent != nullptr; }
    OstObject& getParentObject() const;
    const NetObjectAddress& getMyAddress() const { return m_myAddress; }
    // Takes the own network address from the parent chain, and refreshes the children's.
    void updateMyAddress();
    OstString getPath() const;
    // The path, "\SV\" and the state variable's name.
    OstString getSVPath(unsigned short svId) const;
    // The path, "\AT\" and the attribute's name.
    OstString getAttributePath(unsigned short attributeId) const;
    // Ask the parent to rename (renumber) this object; ParentPoNotSetException without one.
    void setObjectName(const OstString& name);
    void setObjectId(unsigned objectId);

    // Takes the child over: BadObjectException when its id or name is taken, ParentPoAlreadySet
    // when it has a parent (both before anything is entered; the caller then keeps the child);
    // then the child gets this parent and the PO-change callbacks hear of it. An object may be
    // added to itself (a virtual device is its own child).
    void addChildPO(OstObject* child);
    // ParentPoAlreadySetException when a parent is set.
    void setParentPO(OstObject* parent);
    void removeChildPO(unsigned objectId);
    void removeChildren();
    // init with empty settings, then initChildren, for each child.
    void initChildren();
    void getObjectIds(std::vector<unsigned>& ids, const GlobalAddress& caller) const;

    // DuplicateSVException when the id (the name) is taken; nothing is entered then.
    void addSV(std::unique_ptr<SVBase> sv);
    void addSV(std::unique_ptr<SVBase> sv, const OstString& name);
    void addSVAlias(const SVBase& sv, const OstString& name);
    void getSVIds(std::vector<unsigned short>& ids, const GlobalAddress& caller) const;
    void getSensorSVIds(std::vector<unsigned short>& ids, const GlobalAddress& caller) const;
    // Announces every state variable that is neither a sensor nor marked no-initial-set.
    void pushSVs(bool recursive);
    void enableSVs(bool enable, bool recursive);
    // Offers each state variable to the scene, then does the same for the children.
    void addToScene(Scene& scene);

    // addAttribute, then the settings' value for the attribute's id, else for its name.
    void addAttribute(std::unique_ptr<AttributeBase> attribute, const OstObjectSettings& settings);
    // Leaves the list as it was when the caller may not reach the object.
    void getAttributeIds(std::vector<unsigned short>& ids, const GlobalAddress& caller) const;
    // Need right 0x2 (SecurityException "Security exception : User cannot change attribute");
    // the change is announced whether or not the value changed.
    void setAttributeValueFromString(unsigned short attributeId, const OstString& text,
                                     const GlobalAddress& caller);
    void setAttributeValueFromDouble(unsigned short attributeId, double value, const GlobalAddress& caller);
    void setAttributeValueFromOstValue(unsigned short attributeId, const OstValue& value,
                                       const GlobalAddress& caller);

    void setInstanceProperty(const OstString& name, const OstValue& value);

    // For each user name the device's security manager knows: the object bits and the SV bits
    // (an SV named by a name the object does not know is skipped).
    void addInstancePermissions(const std::map<OstString, ObjectSecurityUserInstance>& permissions);
    ObjectSecurity& getObjectSecurity() { return m_security; }
    const ObjectSecurity& getObjectSecurity() const { return m_security; }

    // The object's copy of its class structure, or none.
    OstObjectStructure* getStructure() const { return m_structure.get(); }
    ObjectOutput& getOutput() { return m_output; }

    // Callbacks (see ObjectCallbackRegistry for the deferral while callbacks run).
    void addCallback(ObjectCallback* callback);
    void removeCallback(ObjectCallback* callback);
    const ObjectCallbackRegistry::Callbacks& getCallbacks() const { return m_callbacks.getCallbacks(); }
    ObjectCallbackRegistry::Range getCallbackRange(unsigned short svId)
    {
        return m_callbacks.getSVRange(svId);
    }
    void resetCallbackRanges() { m_callbacks.resetRanges(); }
    void onCallbackIteratorCreated() { m_callbacks.iteratorCreated(); }
    void onCallbackIteratorDestroyed() { m_callbacks.iteratorDestroyed(); }
    // The object's object-wide callbacks, then (for a change of its own state variable) those
    // filed under the SV.
    void doCallbackOnSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller);
    void doCallbackOnSvValidate(OstObject& object, SVBase& sv, OstValue& value, const GlobalAddress& caller);
    // Every callback.
    void doCallbackOnAttributeChange(OstObject& object, AttributeBase& attribute,
                                     const GlobalAddress& caller);
    void doCallbackOnSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                                       const GlobalAddress& caller);
    void doCallbackOnPortChange(OstObject& object, OstObjectPort& port, const GlobalAddress& caller);
    void doCallbackOnPoChange(OstObject& object, OstObject& child, int kind);

    // Device abstractions. DuplicateDeviceAbstractionException for a taken id; the name is
    // (re)filed with the id; owned ones the object deletes and is the parent of.
    void addDeviceAbstractionReference(unsigned daId, const OstString& name, DeviceAbstraction* da,
                                       bool owned);
    void addDeviceAbstractionReference(unsigned daId, const OstString& name,
                                       std::unique_ptr<DeviceAbstraction> da);
    // BadDeviceAbstractionException (0, 0, 0) for a name, (id, 0, 0) for an id, (id, type, actual)
    // for a device abstraction of another type.
    unsigned findDeviceAbstractionId(const OstString& name) const;
    DeviceAbstraction& findDeviceAbstraction(unsigned daId) const;
    DeviceAbstraction& findDeviceAbstraction(const OstString& name) const;
    DeviceAbstraction& findDeviceAbstraction(unsigned daId, unsigned type) const;
    bool hasDeviceAbstraction(unsigned daId) const;
    bool hasDeviceAbstraction(const OstString& name) const;
    void getDeviceAbstractionIds(std::vector<unsigned>& ids) const;
    void startSensorRead(unsigned daId, unsigned parameterId, const DAParameterIndex& index);
    void startSensorRead(const OstString& daName, const OstString& parameterName,
                         const DAParameterIndex& index);

    // Bindings: a binding callback joining the state variable and the parameter element; a
    // sensor reads through it, any other state variable has it registered as callback.
    void bind(unsigned short svId, unsigned daId, unsigned parameterId, const OstString& script, bool rawCopy,
              bool onChange, const DAParameterIndex& index);
    void bind(unsigned short svId, unsigned daId, const OstString& parameterName, const OstString& script,
              bool rawCopy, bool onChange, const DAParameterIndex& index);
    void bind(const OstString& svName, const OstString& daName, const OstString& parameterName,
              const OstString& script, bool rawCopy, bool onChange, const DAParameterIndex& index);
    const std::vector<std::unique_ptr<BindingCallback>>& getBindings() const { return m_bindings; }

    // Ports: appended copies; lookups by exact name, SarnException "Input port not found " (or
    // "Output port not found ") and the name otherwise.
    void addInput(const OstObjectPort& port) { m_inputs.push_back(port); }
    void addOutput(const OstObjectPort& port) { m_outputs.push_back(port); }
    const std::vector<OstObjectPort>& getInputs() const { return m_inputs; }
    const std::vector<OstObjectPort>& getOutputs() const { return m_outputs; }
    unsigned getInputIndex(const OstString& name) const;
    unsigned getOutputIndex(const OstString& name) const;
    OstObjectPort& getInput(const OstString& name) { return m_inputs[getInputIndex(name)]; }
    OstObjectPort& getOutput(const OstString& name) { return m_outputs[getOutputIndex(name)]; }
    void addWiring(const DALayout& layout) { m_wiring.push_back(layout); }
    const std::vector<DALayout>& getWiring() const { return m_wiring; }
    void addWire(const Wire& wire) { m_wires.push_back(wire); }
    void addWires(const std::vector<Wire>& wires)
    {
        m_wires.insert(m_wires.end(), wires.begin(), wires.end());
    }
    const std::vector<Wire>& getWires() const { return m_wires; }
    // The layouts, then the wires between children's ports, then the children's, receiving end
    // -> feeding end.
    void getInternalWiring(DALayout::WiringMap& map);

    // deserialize(stream, device), then the given id (also in the own address) and name.
    void deserialize(OstStream& stream, unsigned objectId, const OstString& name, DeviceBase& device);

protected:
    // The parent, or ParentPoNotSetException.
    OstObject& parent() const { return getParentObject(); }

private:
    using SVMap = std::map<unsigned short, std::unique_ptr<SVBase>>;

    template <typename Deliver>
    void announce(const GlobalAddress& caller, Deliver deliver);
    void propagateSVChange(SVBase& sv, bool changed, const GlobalAddress& caller);
    void propagateAttributeChange(unsigned short attributeId, AttributeBase& attribute,
                                  const GlobalAddress& caller);
    void propagateSvAttributeChange(SVBase& sv, unsigned short attributeId, const GlobalAddress& caller);
    void propagatePortChange(OstObjectPort& port, const GlobalAddress& caller);

    bool hasFullRights(const GlobalAddress& caller) const;
    SVMap::const_iterator lookUpSV(unsigned short svId) const;
    void resetSVCache() const { m_svCache = m_svs.end(); }
    // The first child (other than the object itself) of the name, case-insensitively.
    OstObject* findChildIgnoringCase(const OstString& name) const;
    bool findSVByName(const OstString& name, const GlobalAddress& caller, bool exact,
                      unsigned short& svId) const;
    AttributeBase& changeableAttribute(unsigned short attributeId, const GlobalAddress& caller);
    // Calls f on every child other than the object itself, in id order.
    template <typename F>
    void forEachChild(F f) const;
    void deleteChildren();
    void deleteMembers();
    // Reads the record into this fresh object (see deserialize).
    void readRecord(OstStream& stream, DeviceBase& device);
    // Takes every member of a freshly read object over, leaving the callbacks as they are.
    void adoptRecord(OstObject& read);
    // The port of a wire end: by name, else by index.
    unsigned wirePort(const OstObject& object, bool output, const OstString& name, unsigned index) const;
    std::unique_ptr<BindingCallback> makeBinding(unsigned short svId, unsigned daId, unsigned parameterId,
                                                 const OstString& script, bool rawCopy, bool onChange,
                                                 const DAParameterIndex& index);

    unsigned m_objectId = 0;
    unsigned short m_classId;
    OstString m_name;
    SVMap m_svs;
    std::map<OstString, unsigned short> m_svNames;
    std::map<unsigned short, std::unique_ptr<AttributeBase>> m_attributes;
    std::map<OstString, unsigned short> m_attributeNames;
    // Owning, except an entry that is the object itself.
    std::map<unsigned, OstObject*> m_childrenById;
    std::map<OstString, OstObject*> m_childrenByName;
    ObjectOutput m_output;
    std::unique_ptr<OstObjectStructure> m_structure;
    OstObject* m_parent = nullptr;
    bool m_validationEnabled = false;
    ObjectCallbackRegistry m_callbacks;
    PropertyMap m_instanceProperties;
    ObjectSecurity m_security;
    NetObjectAddress m_myAddress;
    std::map<unsigned, DeviceAbstraction*> m_deviceAbstractions;
    std::vector<std::unique_ptr<DeviceAbstraction>> m_ownedDeviceAbstractions;
    std::map<OstString, unsigned> m_deviceAbstractionNames;
    std::vector<std::unique_ptr<BindingCallback>> m_bindings;
    // Bindings read from a record, made once the record is taken over.
    std::vector<SVBindingInfo> m_pendingBindings;
    std::vector<OstObjectPort> m_inputs;
    std::vector<OstObjectPort> m_outputs;
    std::vector<DALayout> m_wiring;
    std::vector<Wire> m_wires;
    // The state variable found by id last (or the end).
    mutable SVMap::const_iterator m_svCache;
};

} // namespace Sarn
