#include "sarn/core/LayoutDADefinition.h"

namespace Sarn {

OstString LayoutDADefinition::toString(const OstString& name, const DAParameterIndex& index) const
{
    return OstString("Via DA : " + name + "(" + getInPortName() + indexText(index, ", ") + getOutPortName() +
                     indexText(index, ", ") + ")");
}

} // namespace Sarn
