#pragma once

#include "sarn/core/ExpandInfo.h"
#include "sarn/core/PropertyMap.h"
#include "sarn/core/ScriptVariableContext.h"

#include <memory>
#include <vector>

namespace Sarn {

class DefinitionBase;
class MemberInfo;
class OstObject;
class OstObjectStructure;
class OstStream;
struct DAParameterIndex;
struct ExpandInfo;

// One node of a class structure: the tree of definition members that describes a processing-
// object class. A member has class-level properties, an owned list of child members, a condition
// (a script expression; empty means always) and the position text of the element it was read
// from (debug info), which failures carry.
//
// Stream form of every member: ULong property count and per property String name and OstValue
// record; String condition; String debug info (read from streams of version 3 on); ULong child
// count and each child with serializeMember. Each member class then writes its own fields.
class StructureMember : public ScriptVariableContext
{
public:
    // The kind codes of the member classes; serializeMember writes them in front of a member.
    enum MemberType : unsigned
    {
        STRUCTURE = 0,
        MEMBER_GROUP = 1,
        IF_DEFINITION = 2,
        SV_DEFINITION = 3,
        DEVICE_ABSTRACTION_DEFINITION = 4,
        DA_REFERENCE_DEFINITION = 5,
        OBJECT_DEFINITION = 6,
        BINDING_DEFINITION = 7,
        INPUT_DEFINITION = 8,
        OUTPUT_DEFINITION = 9,
        LAYOUT_DEFINITION = 10,
        FROM_INPUT_DEFINITION = 11,
        TO_OUTPUT_DEFINITION = 12,
        LAYOUT_DA_DEFINITION = 13,
        TO_DA_DEFINITION = 14,
        FROM_DA_DEFINITION = 15,
        ENUM_DEFINITION = 16,
        ATTRIBUTE_DEFINITION = 17,
        ATTRIBUTE_VALUE_DEFINITION = 18,
        DA_PARAMETER_VALUE_DEFINITION = 19,
        PROPERTY_INSTANCE_DEFINITION = 20,
        EXPAND_INFO_MEMBER = 21,
    };

    StructureMember();
    ~StructureMember() override;

    StructureMember(const StructureMember&) = delete;
    StructureMember& operator=(const StructureMember&) = delete;

    // No variables of its own: the text value "Variable Not Found!" and false.
    OstValue getVariable(const OstString& name) override;
    bool hasVariable(const OstString& name) override;
    // The enclosing member.
    ScriptVariableContext* getParentContext() override;

    // Fills the naming state for a state-variable id; false when no member here knows the id.
    virtual bool calculateSvInfo(unsigned short svId, MemberInfo& info);
    // The id of a generated state-variable name; false when no member here decodes it.
    virtual bool decodeName(const OstString& name, unsigned& svId);
    // Lets the member change the running offsets the members after it see; nothing here.
    virtual void preExpand(ExpandInfo& info);
    // Builds what the member describes into the structure's object, through the structure's
    // handlers; nothing here. reevaluate: evaluate the conditions again.
    virtual void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                        bool reevaluate);
    // Numbers the definitions below, depth first, from counter on, and gives them the owner.
    virtual void initializeDefinitions(OstObject* owner, unsigned& counter);
    virtual unsigned getMemberType() const = 0;
    // The definition of that number here or below, or none.
    virtual DefinitionBase* getDefinition(unsigned number);
    // The name as the member shows it with a parameter index; the name itself here.
    virtual OstString toString(const OstString& name, const DAParameterIndex& index) const;
    // True when a member group of that id encloses the member.
    virtual bool isMemberOfGroup(unsigned groupId) const;
    virtual void serialize(OstStream& stream) const = 0;
    virtual void deserialize(OstStream& stream) = 0;

    void setParent(StructureMember* parent) { m_parent = parent; }
    StructureMember* getParent() const { return m_parent; }
    // Appends the member as the last child and becomes its parent.
    StructureMember& addMember(std::unique_ptr<StructureMember> member);
    const std::vector<std::unique_ptr<StructureMember>>& getMembers() const { return m_children; }

    void setCondition(const OstString& condition) { m_condition = condition; }
    const OstString& getCondition() const { return m_condition; }
    // With reevaluate the condition is evaluated (an empty one holds; a failing one holds too)
    // and the result kept; without, the kept result (false before any evaluation).
    bool evaluateCondition(bool reevaluate);

    void setProperties(const PropertyMap& properties) { m_properties = properties; }
    // Copies the member's properties into the map (replacing its content).
    void getProperties(PropertyMap& properties) const;
    // The property of that name, else a copy of the default.
    OstValue getProperty(const OstString& name, const OstValue& defaultValue) const;
    void addProperty(const OstString& name, const OstValue& value);

    void setDebugInfo(const OstString& text) { m_debugInfo = text; }
    const OstString& getDebugInfo() const { return m_debugInfo; }

    // ULong kind code; for the typed kinds a UByte data type; then the member's serialize. A
    // kind above 21 is written alone.
    static void serializeMember(OstStream& stream, const StructureMember& member);
    // A new member of the kind read, which then reads itself. An unknown kind, a kind 0 (no
    // structure nests in another) or an unknown data type gives OstStreamReadException.
    static std::unique_ptr<StructureMember> deserializeMember(OstStream& stream);

protected:
    // True when the instance settings exclude the member kind of that bit (see
    // OstObjectStructure), or the condition does not hold.
    bool skipped(const OstObjectStructure& structure, unsigned exclusionBit, bool reevaluate);
    // Expands every child with the offsets as given and the naming state given (the containing
    // definitions' walk; no offsets move).
    void expandChildren(OstObjectStructure& structure, const ExpandInfo& info, MemberInfo& memberInfo);
    // Expands every child, each first given the running offsets to change (preExpand); offsets
    // turns the running offsets into the ones a child gets.
    template <typename Offsets>
    void walkChildren(OstObjectStructure& structure, ExpandInfo& running, MemberInfo& memberInfo,
                      Offsets offsets);
    // Expands one child; a framework failure gains the child's position text.
    static void expandChild(StructureMember& child, OstObjectStructure& structure, const ExpandInfo& info,
                            MemberInfo& memberInfo);

    // The common part of the stream form, which every member writes first.
    void serializeMemberPart(OstStream& stream) const;
    // Reads the common part: the properties, condition and debug info replace the member's; the
    // children read are appended.
    void deserializeMemberPart(OstStream& stream);

private:
    PropertyMap m_properties;
    StructureMember* m_parent = nullptr;
    std::vector<std::unique_ptr<StructureMember>> m_children;
    OstString m_condition;
    bool m_conditionResult = false;
    OstString m_debugInfo;
};

template <typename Offsets>
void StructureMember::walkChildren(OstObjectStructure& structure, ExpandInfo& running, MemberInfo& memberInfo,
                                   Offsets offsets)
{
    for (const auto& child : m_children) {
        child->preExpand(running);
        expandChild(*child, structure, offsets(running), memberInfo);
    }
}

} // namespace Sarn
