#pragma once

#include "sarn/core/DALayout.h"
#include "sarn/core/StructureMember.h"

namespace Sarn {

// The signal path of the class: its members (the path elements) are collected into a layout of
// the type, which the object receives when the member closes.
//
// Stream form after the member part: ULong layout type.
class LayoutDefinition : public StructureMember
{
public:
    LayoutDefinition() = default;
    explicit LayoutDefinition(LayoutType type)
        : m_type(type)
    {}

    // "Single Path", "Auto" or "Unknown".
    static const char* getTypeName(LayoutType type);

    void expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                bool reevaluate) override;
    unsigned getMemberType() const override { return LAYOUT_DEFINITION; }
    void serialize(OstStream& stream) const override;
    void deserialize(OstStream& stream) override;

    LayoutType getLayoutType() const { return m_type; }

private:
    LayoutType m_type = DALayout::SINGLE_PATH;
};

} // namespace Sarn
