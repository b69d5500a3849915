#pragma once

#include "sarn/core/OstObject.h"
#include "sarn/runtime/Device.h"

#include <map>

namespace Sarn {

class Node;

// A virtual device: the top object of one tree of processing objects inside a node, with a
// one-byte VD id. It is its own parent (and its own child, id 0), so the change events of its
// tree end here: it runs its own callbacks for the changes of its descendants and hands every
// event to its node. It indexes every object of its tree by object id, with a one-entry cache.
class VD : public OstObject
{
public:
    VD(unsigned char vdId, unsigned short classId, const OstString& name,
       const OstObjectStructure& structure);
    // An empty VD of the class, read from a stream afterwards.
    explicit VD(unsigned short classId);
    ~VD() override;

    unsigned char getVDId() const { return m_vdId; }
    // ParentNodeNotSetException "VD parent node not set." before a node adopted the VD.
    Node& getParentNode() const;
    void setParentNode(Node* node) { m_parentNode = node; }

    ScriptVariableContext* getParentContext() override { return nullptr; }
    // Two backslashes and the VD's name.
    void addPath(OstStringOStream& path) const override;
    Device* getDevice() const override;
    void getNetAddress(NetObjectAddress& address) const override;
    // Keeps the attribute values; VD 0 gets its default node attributes back with their values.
    void reinit() override;
    const ClassNameMap& getNameMap() const override;
    bool onChildPoIsSVLocked(OstObject& object, SVBase& sv, const GlobalAddress& caller) override;
    void onChildObjectIdChanged(unsigned oldId, unsigned newId) override;
    void onChildObjectNameChanged(const OstString& oldName, const OstString& newName) override;
    void onChildObjectCreated(OstObject& object) override;
    void onChildObjectDestroyed(OstObject& object) override;
    // Any object of the tree by id; BadObjectException when absent or not readable by the caller
    // (also for every id when the VD itself is not readable).
    OstObject* findChildObject(unsigned objectId, const GlobalAddress& caller) const override;
    using OstObject::findChildObject;
    bool hasProcessingObject(unsigned objectId, const GlobalAddress& caller) const override;
    using OstObject::hasProcessingObject;
    // UByte VD id, then the object record.
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;
    void onChildPoSvChange(OstObject& object, SVBase& sv, bool changed, const GlobalAddress& caller) override;
    void onChildPoSvValidate(OstObject& object, SVBase& sv, OstValue& value,
                             const GlobalAddress& caller) override;
    void onChildPoAttributeChange(OstObject& object, unsigned short attributeId, AttributeBase& attribute,
                                  const GlobalAddress& caller) override;
    void onChildPoSvAttributeChange(OstObject& object, SVBase& sv, unsigned short attributeId,
                                    const GlobalAddress& caller) override;
    void onChildPoPortChange(OstObject& object, OstObjectPort& port, const GlobalAddress& caller) override;
    void onChildPoParameterChange(OstObject& object, unsigned daId, unsigned parameterId,
                                  const DAParameterIndex& index, DAParameterBase& parameter) override;
    void onChildPoCallbackChange(OstObject& object, ObjectCallback* callback, bool added) override;

private:
    using ObjectMap = std::map<unsigned, OstObject*>;

    // The entry of the id, through the cache; end() when absent.
    ObjectMap::const_iterator lookUp(unsigned objectId) const;
    void resetCache() const { m_cache = m_objects.end(); }
    // Drops the entries of the object and of every object below it.
    void forgetTree(OstObject& object);

    unsigned char m_vdId = 0;
    Node* m_parentNode = nullptr;
    ObjectMap m_objects;
    mutable ObjectMap::const_iterator m_cache;
};

} // namespace Sarn
