#pragma once

#include "sarn/core/StructureMember.h"

namespace Sarn {

// Sets one running offset of the expansion for the members after it: 0 the SV id offset
// ("SVID"), 1 the device-abstraction id offset ("DAID"), 2 the parameter index X, 3 the index Y.
// The value is the script's (truncated), or the stored one when there is no script; it replaces
// the offset.
//
// Stream form after the member part: ULong value, ULong type, String script.
class ExpandInfoMember : public StructureMember
{
public:
    enum ExpandInfoMemberType : unsigned
    {
        SV_ID = 0,
        DA_ID = 1,
        PARAM_INDEX_X = 2,
        PARAM_INDEX_Y = 3,
    };

    ExpandInfoMember() = default;
    ExpandInfoMember(ExpandInfoMemberType type, const OstString& script, unsigned value = 0)
        : m_value(value)
        , m_type(type)
        , m_script(script)
    {}

    void preExpand(ExpandInfo& info) override;
    unsigned getMemberType() const override { return EXPAND_INFO_MEMBER; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

private:
    unsigned m_value = 0;
    unsigned m_type = SV_ID;
    OstString m_script;
};

} // namespace Sarn
