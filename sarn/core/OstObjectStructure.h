#pragma once

#include "sarn/core/OstObjectStructureBase.h"
#include "sarn/core/StructureMember.h"

namespace Sarn {

class AttributeBase;

// The class structure of a processing-object class: the root of its tree of definition members.
// The object factory keeps one per class; every object clones it (through a memory stream) and
// initialises its own copy, which numbers the definitions for the object; the object then refers
// to its state-variable and attribute definitions by those numbers in its stream form.
//
// With generated SV names (a flag only a stream sets) the structure names the object's state
// variables from its members instead of each state variable carrying its own name.
//
// Stream form: the member part, then UByte dynamic SV names (any non-zero byte reads as true).
//
// The expansion that builds an object's members from the definitions (groups, conditions, the
// member handlers) joins with the member kinds it needs.
class OstObjectStructure : public StructureMember, public OstObjectStructureBase
{
public:
    OstObjectStructure();
    ~OstObjectStructure() override;

    // The object the structure belongs to, or none.
    ScriptVariableContext* getParentContext() override;
    // False unless the object has a state variable of the id; then the first member that knows it.
    bool calculateSvInfo(unsigned short svId, MemberInfo& info) override;
    // The first member that decodes the name.
    bool decodeName(const OstString& name, unsigned& svId) override;
    unsigned getMemberType() const override { return STRUCTURE; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    virtual bool useDynamicSvNames() const { return m_dynamicSvNames; }

    std::unique_ptr<OstObjectStructureBase> clone() const override;
    // The same copy, as a structure.
    std::unique_ptr<OstObjectStructure> cloneStructure() const;
    // Sets the parent object and numbers the definitions from 1; the settings are at hand while
    // it runs (getSettings).
    void init(OstObject& parent, const LocalObjectAddress& address,
              const OstObjectSettings& settings) override;
    void generateSVName(unsigned short svId, OstString& name) override;
    unsigned short findSV(const OstString& name) override;
    bool hasSV(const OstString& name) override;
    void serializeSV(OstStream& stream, const SVBase& sv) const override;
    std::unique_ptr<SVBase> deserializeSV(OstStream& stream) override;
    void serializeStructure(OstStream& stream) const override;
    void deserializeStructure(OstStream& stream, OstObject& parent) override;

    // An attribute of the object: with a definition Byte 1, ULong definition number, UWord id and
    // the attribute's body; without one Byte 0 and AttributeBase::serializeAttribute.
    void serializeAttribute(OstStream& stream, const AttributeBase& attribute) const;
    // Reads what serializeAttribute writes (the id only from streams of version 9 on, before that
    // the definition's); SarnException "Serialization error : Attribute definition not found."
    // for a number no attribute definition carries.
    std::unique_ptr<AttributeBase> deserializeAttribute(OstStream& stream);

    // Numbers the definitions again for the object (when an object takes over a structure read for
    // another).
    void setOwner(OstObject& parent) { numberDefinitions(parent); }

    // The instance settings while init runs, else none.
    const OstObjectSettings* getSettings() const { return m_settings; }

private:
    void numberDefinitions(OstObject& parent);

    const OstObjectSettings* m_settings = nullptr;
    bool m_dynamicSvNames = false;
};

} // namespace Sarn
