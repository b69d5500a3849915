#pragma once

#include "ostrel3/services/AttributeContainer.h"

namespace Ostrel3 {

// A named value of a folder, with attributes of its own. Its value may live in a storage
// element that the folder's factory makes for it.
class Parameter : public AttributeContainer
{
public:
    Parameter(Folder* parent, IAttributeChangeSink* sink, const std::string& name, const char* value,
              IStorageElementFactory* factory, bool valueStoredInternally);

    int GetType() const override { return ParameterKind; }
    std::string ToString(int indent, bool recursive) const override;
};

} // namespace Ostrel3
