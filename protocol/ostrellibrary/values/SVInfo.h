#pragma once

#include "ostrellibrary/values/TypedIdValue.h"

namespace ostrellibrary {

// A state-variable value: SV id, data type code, value.
template <class T>
class SVInfo final : public TypedIdValue<T, SVInfo<T>>
{
public:
    using TypedIdValue<T, SVInfo<T>>::TypedIdValue;
};

} // namespace ostrellibrary
