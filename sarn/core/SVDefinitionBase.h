#pragma once

#include "sarn/core/DefinitionBase.h"
#include "sarn/core/OstDataType.h"

#include <memory>
#include <vector>

namespace Sarn {

class ControlLawBase;
class SVBase;

// What a state-variable definition holds whatever its value type: the SV id, the SV class id
// (which names the control law), name and alias, the flag word, the initial instance flags and the
// definition's own enumeration texts. SVDefinition<T> adds the typed limits and default, looks the
// control law up for the class id and makes the state variables.
//
// Flag word: 0x1 developer, 0x2 sensor, 0x4 protected, 0x8 modified, 0x10 event, 0x20 read-only,
// 0x10000 in presets, 0x20000 no initial set, 0x40000 in current. Instance flags: 0x1 enabled,
// 0x2 uses min-out, 0x4 uses max-out.
class SVDefinitionBase : public DefinitionBase
{
public:
    // The one script variable a state-variable definition answers: its SV id.
    static constexpr const char* idString = "id";

    // SV id 0, class id 0, empty texts, flags 0x10000, instance flags 7.
    SVDefinitionBase();
    SVDefinitionBase(unsigned short id, unsigned short classId, const OstString& name, const OstString& alias,
                     unsigned flags, unsigned short instanceFlags);
    ~SVDefinitionBase() override;

    // "id" (exact) and the SV id as a UWord.
    OstValue getVariable(const OstString& name) override;
    bool hasVariable(const OstString& name) override;
    // For the definition's own id: level 4 of the naming state takes the name and the id.
    bool calculateSvInfo(unsigned short svId, MemberInfo& info) override;
    // True, with the SV id, when the name contains the definition's name (or that is empty).
    bool decodeName(const OstString& name, unsigned& svId) override;
    // Skipped by its exclusion bit: the structure's handler on entry and on exit, with the
    // decorated name and the id plus the running SV offset; the members in between.
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return SV_DEFINITION; }

    // A new state variable of the type, named (or unnamed, to take its name from its object),
    // holding the default; owned by the caller. The definition must have been numbered for an
    // owner first.
    virtual std::unique_ptr<SVBase> createSV(unsigned short svId, const OstString& name,
                                             const OstString& alias) = 0;
    virtual std::unique_ptr<SVBase> createSV(unsigned short svId) = 0;
    virtual OstDataType getOstDataType() const = 0;
    // The law the state variables use: the definition's own when it converts the definition's
    // type, else the type's default law.
    virtual const ControlLawBase& getControlLawBase() const = 0;

    // The definition's own enumeration texts; from now on they replace the law's.
    void setEnums(const std::vector<OstString>& texts);
    bool areEnumsSet() const { return m_enumsSet; }

    unsigned short getId() const { return m_id; }
    unsigned short getClassId() const { return m_classId; }
    OstString getName() const { return m_name; }
    OstString getAlias() const { return m_alias; }
    unsigned getFlags() const { return m_flags; }
    unsigned short getInstanceFlags() const { return m_instanceFlags; }
    bool isSensor() const { return (m_flags & 0x2u) != 0; }
    bool isInPresets() const { return (m_flags & 0x10000u) != 0; }

    // The data type as a UByte, then the definition.
    static void serializeDefinition(OstStream& stream, const SVDefinitionBase& definition);
    // A new definition of the type read, which then reads itself; OstStreamReadException for a
    // type outside the sixteen.
    static std::unique_ptr<SVDefinitionBase> deserializeDefinition(OstStream& stream);

protected:
    // The member part, then ULong number, UWord id, UWord class id, String name, String alias,
    // ULong flags, UWord instance flags (from version 5), UByte enums-set flag, the enumeration
    // texts. The typed definition writes its limits and default after it.
    void serializeDefinitionPart(OstStream& stream) const;
    // Reads the same.
    void deserializeDefinitionPart(OstStream& stream);

    const std::vector<OstString>& getOwnEnums() const { return m_enums; }

private:
    unsigned short m_id = 0;
    unsigned short m_classId = 0;
    OstString m_name;
    OstString m_alias;
    unsigned m_flags = 0x10000u;
    unsigned short m_instanceFlags = 7;
    bool m_enumsSet = false;
    std::vector<OstString> m_enums;
};

} // namespace Sarn
