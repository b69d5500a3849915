/*
 * Builds the label shown where a path enters a device abstraction.
 */
#include "sarn/core/ToDADefinition.h"

namespace Sarn {

OstString ToDADefinition::toString(const OstString& name, const DAParameterIndex& index) const
{
    return OstString("To DA : " + name + "(" + getInPortName() + indexText(index, ", ") + ")");
}

} // namespace Sarn
