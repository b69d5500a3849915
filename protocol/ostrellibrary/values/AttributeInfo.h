#pragma once

#include "ostrellibrary/values/TypedIdValue.h"

namespace ostrellibrary {

// An attribute value: attribute id, data type code, value.
template <class T>
class AttributeInfo final : public TypedIdValue<T, AttributeInfo<T>>
{
public:
    using TypedIdValue<T, AttributeInfo<T>>::TypedIdValue;
};

} // namespace ostrellibrary
