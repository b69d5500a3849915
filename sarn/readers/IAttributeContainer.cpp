#include "sarn/readers/IAttributeContainer.h"

#include "sarn/streams/SarnException.h"

#include <string>

namespace Sarn {

void IAttributeContainer::vVerifyDefinition() const
{
    if (name.empty() || elementName.empty()) {
        throw SarnException("Attribute ID: " + std::to_string(id) + ", not all resources provided");
    }
}

} // namespace Sarn
