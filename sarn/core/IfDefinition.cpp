#include "sarn/core/IfDefinition.h"

#include "sarn/core/MemberInfo.h"

namespace Sarn {

bool IfDefinition::calculateSvInfo(unsigned short svId, MemberInfo& info)
{
    for (const auto& child : getMembers()) {
        if (child->calculateSvInfo(svId, info)) {
            return true;
        }
    }
    return false;
}

bool IfDefinition::decodeName(const OstString& name, unsigned& svId)
{
    for (const auto& child : getMembers()) {
        if (child->decodeName(name, svId)) {
            return true;
        }
    }
    return false;
}

void IfDefinition::expand(OstObjectStructure& structure, ExpandInfo info, MemberInfo& memberInfo,
                          bool reevaluate)
{
    if (!evaluateCondition(reevaluate)) {
        return;
    }
    MemberInfo own = memberInfo;
    walkChildren(structure, info, own, [](const ExpandInfo& running) { return running; });
}

} // namespace Sarn
