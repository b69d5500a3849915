#include "sarn/core/FromDADefinition.h"

namespace Sarn {

OstString FromDADefinition::toString(const OstString& name, const DAParameterIndex& index) const
{
    return OstString("From DA : " + name + "(" + getOutPortName() + indexText(index, ",") + ")");
}

} // namespace Sarn
