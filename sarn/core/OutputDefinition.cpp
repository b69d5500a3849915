#include "sarn/core/OutputDefinition.h"

#include "sarn/core/OstObjectStructure.h"

namespace Sarn {

void OutputDefinition::onPort(OstObjectStructure& structure, bool entry, const OstString& name)
{
    structure.onOutput(entry, name, this);
}

} // namespace Sarn
