#include "sarn/core/InputDefinition.h"

#include "sarn/core/OstObjectStructure.h"

namespace Sarn {

void InputDefinition::onPort(OstObjectStructure& structure, bool entry, const OstString& name)
{
    structure.onInput(entry, name, this);
}

} // namespace Sarn
