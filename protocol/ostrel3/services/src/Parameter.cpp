#include "ostrel3/services/Parameter.h"

#include "ostrel3/services/Folder.h"

namespace Ostrel3 {

Parameter::Parameter(Folder* parent, IAttributeChangeSink* sink, const std::string& name, const char* value,
                     IStorageElementFactory* factory, bool valueStoredInternally)
    : AttributeContainer(parent, sink, name, value, factory, valueStoredInternally)
{}

std::string Parameter::ToString(int indent, bool) const
{
    return AttributeContainer::ToString(indent, false);
}

} // namespace Ostrel3
