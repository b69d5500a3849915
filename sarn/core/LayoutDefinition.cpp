#include "sarn/core/LayoutDefinition.h"

#include "sarn/core/MemberInfo.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/streams/OstStream.h"

namespace Sarn {

namespace {

constexpr unsigned EXCLUSION_BIT = 8;

} // namespace

const char* LayoutDefinition::getTypeName(LayoutType type)
{
    switch (type) {
    case DALayout::SINGLE_PATH:
        return "Single Path";
    case DALayout::AUTO:
        return "Auto";
    default:
        return "Unknown";
    }
}

void LayoutDefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                              bool reevaluate)
{
    if (skipped(structure, EXCLUSION_BIT, reevaluate)) {
        return;
    }
    structure.onLayout(true, this);
    MemberInfo own = memberInfo;
    expandChildren(structure, info, own);
    structure.onLayout(false, this);
}

void LayoutDefinition::serialize(OstStream& stream) const
{
    serializeMemberPart(stream);
    stream.writeOstULong(m_type);
}

void LayoutDefinition::deserialize(OstStream& stream)
{
    deserializeMemberPart(stream);
    m_type = stream.readOstULong();
}

} // namespace Sarn
