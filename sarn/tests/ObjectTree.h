#pragma once

#include "RegisteredLaws.h"

#include "sarn/core/AttributeBase.h"
#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectSettings.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/SVBase.h"
#include "sarn/core/SVDefinitionBase.h"
#include "sarn/runtime/Device.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SarnTest {

// The end of an object tree as a virtual device ends it: object 0, its own child and parent,
// the device of the tree and the last stop of every announcement, which it records.
class TestRoot : public Sarn::OstObject
{
public:
    explicit TestRoot(Sarn::Device& device, unsigned short node = 7, unsigned char vdId = 1)
        : OstObject(0, 1, "VD", Sarn::OstObjectStructure())
        , m_device(device)
        , m_node(node)
        , m_vdId(vdId)
    {
        addChildPO(this);
        updateMyAddress();
    }

    Sarn::Device* getDevice() const override { return &m_device; }
    void getNetAddress(Sarn::NetObjectAddress& address) const override
    {
        address.nodeAddress = m_node;
        address.vdId = m_vdId;
        address.objectId = 0;
    }
    void addPath(Sarn::OstStringOStream& path) const override { path << "\\\\VD"; }
    Sarn::ScriptVariableContext* getParentContext() override { return nullptr; }

    void onChildObjectCreated(Sarn::OstObject& child) override { record("created " + child.getName()); }
    void onChildObjectDestroyed(Sarn::OstObject& child) override { record("destroyed " + child.getName()); }
    void onChildObjectIdChanged(unsigned oldId, unsigned newId) override
    {
        record("renumbered " + std::to_string(oldId) + " " + std::to_string(newId));
    }
    void onChildObjectNameChanged(const Sarn::OstString& oldName, const Sarn::OstString& newName) override
    {
        record("renamed " + oldName + " " + newName);
    }
    void onChildPoSvChange(Sarn::OstObject& child, Sarn::SVBase& sv, bool changed,
                           const Sarn::GlobalAddress& caller) override
    {
        if (&child != this) {
            doCallbackOnSvChange(child, sv, changed, caller);
        }
        record("sv " + child.getName() + " " + std::to_string(sv.getId()) + (changed ? " changed" : " same"));
    }
    void onChildPoSvValidate(Sarn::OstObject& child, Sarn::SVBase& sv, Sarn::OstValue& value,
                             const Sarn::GlobalAddress& caller) override
    {
        if (&child != this) {
            doCallbackOnSvValidate(child, sv, value, caller);
        }
    }
    void onChildPoAttributeChange(Sarn::OstObject& child, unsigned short attributeId, Sarn::AttributeBase&,
                                  const Sarn::GlobalAddress&) override
    {
        record("attribute " + child.getName() + " " + std::to_string(attributeId));
    }
    void onChildPoSvAttributeChange(Sarn::OstObject& child, Sarn::SVBase& sv, unsigned short attributeId,
                                    const Sarn::GlobalAddress&) override
    {
        record("sv attribute " + child.getName() + " " + std::to_string(sv.getId()) + " " +
               std::to_string(attributeId));
    }
    void onChildPoCallbackChange(Sarn::OstObject& child, Sarn::ObjectCallback*, bool enabled) override
    {
        record("callback " + child.getName() + (enabled ? " enabled" : " disabled"));
    }
    void onChildPoParameterChange(Sarn::OstObject& child, unsigned daId, unsigned parameterId,
                                  const Sarn::DAParameterIndex& index, Sarn::DAParameterBase&) override
    {
        record("parameter " + child.getName() + " " + std::to_string(daId) + " " +
               std::to_string(parameterId) + " " + std::to_string(index.x) + "," + std::to_string(index.y));
    }
    // Its own enabled object-wide callbacks answer; otherwise nothing is locked.
    bool onChildPoIsSVLocked(Sarn::OstObject& child, Sarn::SVBase& sv,
                             const Sarn::GlobalAddress& caller) override
    {
        for (const auto& container : getCallbacks()) {
            if (container.type == 0 && container.svId == 0 && container.callback != nullptr &&
                container.callback->isEnabled() && container.callback->isLocked(child, sv, caller)) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> events;

private:
    void record(const std::string& event) { events.push_back(event); }

    Sarn::Device& m_device;
    unsigned short m_node;
    unsigned char m_vdId;
};

// A callback that writes what it hears into a log, as "<name>: <event>".
class RecordingCallback : public Sarn::ObjectCallback
{
public:
    RecordingCallback(std::string name, std::vector<std::string>& log, int type = 0, unsigned short svId = 0)
        : m_name(std::move(name))
        , m_log(log)
        , m_type(type)
        , m_svId(svId)
    {}

    void onSvChange(Sarn::OstObject& object, Sarn::SVBase& sv, bool changed,
                    const Sarn::GlobalAddress&) override
    {
        m_log.push_back(m_name + ": " + object.getName() + " sv " + std::to_string(sv.getId()) +
                        (changed ? " changed to " : " same at ") +
                        sv.getValueAsOstValue(Sarn::defaultInternalAddress(), false).toString());
        if (afterChange) {
            afterChange(object, sv);
        }
    }
    void onSvValidate(Sarn::OstObject&, Sarn::SVBase& sv, Sarn::OstValue& value,
                      const Sarn::GlobalAddress&) override
    {
        if (validate) {
            validate(sv, value);
        }
    }
    void onSvAttributeChange(Sarn::OstObject& object, Sarn::SVBase& sv, unsigned short attributeId,
                             const Sarn::GlobalAddress&) override
    {
        m_log.push_back(m_name + ": " + object.getName() + " sv " + std::to_string(sv.getId()) +
                        " attribute " + std::to_string(attributeId));
    }
    void onAttributeChange(Sarn::OstObject& object, Sarn::AttributeBase& attribute,
                           const Sarn::GlobalAddress&) override
    {
        m_log.push_back(m_name + ": " + object.getName() + " attribute " + std::to_string(attribute.getId()));
    }
    void onPoChange(Sarn::OstObject&, Sarn::OstObject& child, int) override
    {
        m_log.push_back(m_name + ": child " + child.getName());
    }
    bool isLocked(Sarn::OstObject&, Sarn::SVBase&, const Sarn::GlobalAddress&) override { return locks; }
    int getType() const override { return m_type; }
    unsigned short getSVId() const override { return m_svId; }

    // Runs after a change is logged (a callback that changes something itself).
    std::function<void(Sarn::OstObject&, Sarn::SVBase&)> afterChange;
    // Runs on validation and may rewrite the value.
    std::function<void(Sarn::SVBase&, Sarn::OstValue&)> validate;
    bool locks = false;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    int m_type;
    unsigned short m_svId;
};

// The caller the framework uses for itself, which holds every right.
inline const Sarn::GlobalAddress& internal()
{
    return Sarn::defaultInternalAddress();
}

// A new object of the class with a copy of the structure, added to the parent and initialised
// with the settings as they are: the class's members are expanded into it.
inline Sarn::OstObject& buildObject(Sarn::OstObject& parent, unsigned objectId, const Sarn::OstString& name,
                                    const Sarn::OstObjectStructure& structure,
                                    const Sarn::OstObjectSettings& settings = Sarn::OstObjectSettings(),
                                    unsigned short classId = 100)
{
    auto* object = new Sarn::OstObject(objectId, classId, name, structure);
    parent.addChildPO(object);
    object->init(settings);
    return *object;
}

// As buildObject, but the class's state variables and attributes are left out of the expansion
// (member exclusion bits 0 and 15): the tests that use it add their own.
inline Sarn::OstObject& addObject(Sarn::OstObject& parent, unsigned objectId, const Sarn::OstString& name,
                                  const Sarn::OstObjectStructure& structure,
                                  const Sarn::OstObjectSettings& settings = Sarn::OstObjectSettings(),
                                  unsigned short classId = 100)
{
    Sarn::OstObjectSettings bare(settings);
    bare.setMemberExclusionMask(settings.getMemberExclusionMask() | 0x1u | 0x8000u);
    return buildObject(parent, objectId, name, structure, bare, classId);
}

// The object's state-variable definition of that number (definitions are numbered in tree order
// from 1 when the object is initialised).
inline Sarn::SVDefinitionBase& svDefinition(Sarn::OstObject& object, unsigned number)
{
    return static_cast<Sarn::SVDefinitionBase&>(*object.getStructure()->getDefinition(number));
}

// Creates a state variable from the object's definition of that number, under the name.
inline Sarn::SVBase& addSV(Sarn::OstObject& object, unsigned number, unsigned short svId,
                           const Sarn::OstString& name)
{
    object.addSV(svDefinition(object, number).createSV(svId, name, ""), name);
    return *object.findSV(svId, Sarn::defaultInternalAddress());
}

// A started framework and the root of one device's tree; the tree goes before the laws do.
class RootedTree : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        root = std::make_unique<TestRoot>(device);
    }
    void TearDown() override
    {
        root.reset();
        RegisteredLaws::TearDown();
    }

    Sarn::Device device{1};
    std::unique_ptr<TestRoot> root;
};

} // namespace SarnTest
