#pragma once

#include "sarn/core/DALayout.h"
#include "sarn/core/OstObjectStructureBase.h"
#include "sarn/core/StructureMember.h"

#include <vector>

namespace Sarn {

class AttributeBase;
class AttributeDefinitionBase;
class AttributeValueDefinition;
class BindingDefinition;
class DAParameterValueDefinitionBase;
class DAReferenceDefinition;
class DeviceAbstractionDefinition;
class EnumDefinition;
class InputDefinition;
class LayoutDefinition;
class OstObjectDefinition;
class OutputDefinition;
class PropertyInstanceDefinitionBase;
class SVDefinitionBase;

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
// Expansion: init walks the members (groups repeat theirs, conditions and the settings' member
// exclusion mask skip them) and each definition calls a handler here, which builds on the object:
// state variables and attributes with their values from the settings, device abstractions (new
// from the factory, adopted from the device, or referred to in an ancestor by a "ref" property),
// parameter values, bindings, ports with their state variables, the signal-path layout and the
// child objects. Handlers of members that contain others are called on entry and on exit. A
// failure gains one position line per enclosing member.
//
// Member exclusion bits: 0 state variables, 1 device abstractions, 2 device-abstraction
// references, 3 child objects, 4 parameter values, 5 bindings, 6 inputs, 7 outputs, 8 layouts,
// 9 from-input, 10 to-output, 11 via-device-abstraction, 12 to-device-abstraction,
// 13 from-device-abstraction elements, 14 enumeration texts, 15 attributes, 16 attribute values,
// 17 property instances.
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
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    virtual bool useDynamicSvNames() const { return m_dynamicSvNames; }

    std::unique_ptr<OstObjectStructureBase> clone() const override;
    // The same copy, as a structure.
    std::unique_ptr<OstObjectStructure> cloneStructure() const;
    // Sets the parent object and numbers the definitions from 1, then expands the members into
    // the object; the settings and the device's device abstractions are at hand while it runs.
    void init(OstObject& parent, DeviceAbstractionFactory* factory, const LocalObjectAddress& address,
              const OstObjectSettings& settings, const DeviceAbstractionMap* existing) override;
    DeviceAbstractionFactory* getDefaultCCFactory() const { return m_factory; }

    // The handlers the definitions call while the structure expands (entry true before the
    // member's own members, false after them).
    virtual void onSV(bool entry, unsigned short svId, const OstString& name, const OstString& alias,
                      SVDefinitionBase* definition, MemberInfo& memberInfo);
    virtual void onDA(bool entry, unsigned daId, const OstString& name,
                      DeviceAbstractionDefinition* definition);
    virtual void onDAReference(unsigned daId, const OstString& name, const OstString& reference,
                               DAReferenceDefinition* definition);
    virtual void onPO(bool entry, const OstString& name, OstObjectDefinition* definition);
    virtual void onParameterValue(unsigned daId, const DAParameterIndex& index,
                                  DAParameterValueDefinitionBase* definition);
    virtual void onBinding(unsigned short svId, unsigned daId, const DAParameterIndex& index,
                           BindingDefinition* definition);
    virtual void onInput(bool entry, const OstString& name, InputDefinition* definition);
    virtual void onOutput(bool entry, const OstString& name, OutputDefinition* definition);
    virtual void onLayout(bool entry, LayoutDefinition* definition);
    virtual void onFromInput(const OstString& name, StructureMember* definition);
    virtual void onToOutput(const OstString& name, StructureMember* definition);
    virtual void onLayoutDA(const OstString& name, StructureMember* definition,
                            const DAParameterIndex& index);
    virtual void onToDA(const OstString& name, StructureMember* definition, const DAParameterIndex& index);
    virtual void onFromDA(const OstString& name, StructureMember* definition, const DAParameterIndex& index);
    virtual void onEnum(const OstString& text, EnumDefinition* definition);
    virtual void onAttribute(bool entry, unsigned short attributeId, const OstString& name,
                             AttributeDefinitionBase* definition);
    virtual void onAttributeValue(double value, AttributeValueDefinition* definition);
    virtual void onAttributeValue(const OstString& value, AttributeValueDefinition* definition);
    virtual void onPropertyInstance(const OstString& name, const OstValue& value,
                                    PropertyInstanceDefinitionBase* definition);

    bool insideSV() const { return m_insideSV; }
    bool insideAttribute() const { return m_insideAttribute; }
    bool insidePO() const { return m_insidePO; }
    bool insideDA() const { return m_insideDA; }
    bool insideInputPort() const { return m_insideInput; }
    bool insideOutputPort() const { return m_insideOutput; }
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
    // The "ref" case of onDA: the first device abstraction of that name up the object chain,
    // added as a reference.
    void referToAncestorDA(unsigned daId, const OstString& name, const OstString& reference);

    DALayout m_layout;
    unsigned short m_currentSVId = 0;
    unsigned m_currentDAId = 0;
    OstString m_currentPortName;
    std::vector<OstString> m_enums;
    unsigned short m_currentAttributeId = 0;
    const OstObjectSettings* m_settings = nullptr;
    const DeviceAbstractionMap* m_existing = nullptr;
    bool m_insideSV = false;
    bool m_insideAttribute = false;
    bool m_insidePO = false;
    bool m_insideDA = false;
    bool m_insideInput = false;
    bool m_insideOutput = false;
    DeviceAbstractionFactory* m_factory = nullptr;
    bool m_dynamicSvNames = false;
};

} // namespace Sarn
