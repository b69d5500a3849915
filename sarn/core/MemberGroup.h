#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// 0 channel ("PerChannel"), 1 band ("PerBand"), 2 slot ("PerSlot"), 3 loop ("Loop").
using GroupType = unsigned;

// A start and a step of a running offset.
struct StartDelta
{
    unsigned start = 0;
    unsigned step = 1;
};

// A member that repeats its members, once per channel, band, slot or loop instance, each copy
// with its own SV ids, device-abstraction ids, parameter indices (start + running offset +
// index x step, 32-bit wrapping) and decorated names (see MemberInfo). The count is the group's
// own, or what its count script gives at each expansion. Scripts inside the group read the
// instance number (start number + index) under the group's name.
//
// A slot group without enumeration texts names up to 8 instances by their speaker positions
// ("L,R", "Front L,Front R,Back L,Back R", ...); "|"-separated alternatives of enumeration texts
// are chosen by the count.
//
// Generated names go both ways: calculateSvInfo turns an SV id into the instance index and the
// child's naming (a step of 0 counts every id as the first instance's), decodeName a name back
// into an SV id.
//
// Stream form after the member part: ULong type, ULong group id, String name, the four
// start/step pairs (ULong each), ULong count, String count script, String enumeration
// alternatives, UByte has enumerations, ULong start number, String space, String delimiter.
class MemberGroup : public StructureMember
{
public:
    static constexpr GroupType CHANNEL = 0;
    static constexpr GroupType BAND = 1;
    static constexpr GroupType SLOT = 2;
    static constexpr GroupType LOOP = 3;

    MemberGroup();
    MemberGroup(GroupType type, unsigned groupId, const OstString& name, const OstString& countScript,
                StartDelta sv, StartDelta da, StartDelta x, StartDelta y);
    MemberGroup(GroupType type, unsigned groupId, const OstString& name, unsigned count, StartDelta sv,
                StartDelta da, StartDelta x, StartDelta y);
    ~MemberGroup() override;

    // The group's name: start number + current index, as a Float64.
    OstValue getVariable(const OstString& name) override;
    bool hasVariable(const OstString& name) override;
    bool calculateSvInfo(unsigned short svId, MemberInfo& info) override;
    bool decodeName(const OstString& name, unsigned& svId) override;
    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return MEMBER_GROUP; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    unsigned getGroupId() const { return m_groupId; }
    GroupType getGroupType() const { return m_type; }
    unsigned getCount() const { return m_count; }
    void setEnums(const OstString& alternatives);
    void setStartNumber(unsigned number) { m_startNumber = number; }
    void setSpaceString(const OstString& text) { m_space = text; }
    void setDelimiterString(const OstString& text) { m_delimiter = text; }

private:
    // The enumeration text of the level for the count, or empty.
    OstString levelEnums() const;

    GroupType m_type = CHANNEL;
    unsigned m_groupId = 0;
    OstString m_name;
    StartDelta m_sv;
    StartDelta m_da;
    StartDelta m_x{0, 0};
    StartDelta m_y{0, 0};
    unsigned m_count = 0;
    OstString m_countScript;
    unsigned m_currentIndex = 0;
    OstString m_enums;
    bool m_hasEnums = false;
    unsigned m_startNumber = 1;
    OstString m_space;
    OstString m_delimiter;
};

} // namespace Sarn
