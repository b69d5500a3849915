#pragma once

#include "sarn/core/ValueConversions.h"
#include "sarn/readers/IAttributeContainer.h"
#include "sarn/streams/SarnException.h"

#include <locale>
#include <sstream>
#include <type_traits>

namespace Sarn {

// The attribute container of one value type T: minimum, maximum and default besides the base's
// fields. For the numerical types (isNumericalType) the check also refuses a minimum above the
// maximum and a default outside them (strict comparisons, so a NaN passes); Long64, ULong64,
// String, Block and BigBlock get the completeness check only.
template <typename T>
class CAttributeContainer : public IAttributeContainer
{
public:
    void vVerifyDefinition() const override
    {
        IAttributeContainer::vVerifyDefinition();
        if constexpr (isNumericalCode(OstTypeTraits<T>::code)) {
            if (minimum > maximum) {
                fail(" minimum value ", minimum, " more than maximum ", maximum);
            }
            if (defaultValue < minimum) {
                fail(" default value ", defaultValue, " less than minimum ", minimum);
            }
            if (defaultValue > maximum) {
                fail(" default value ", defaultValue, " more than maximum ", maximum);
            }
        }
    }

    T minimum{};
    T maximum{};
    T defaultValue{};

private:
    // "Attribute ID <id>, name <name><what><value><against><limit>" and a line feed; 8-bit values
    // are written as numbers, reals in the default stream format.
    [[noreturn]] void fail(const char* what, const T& value, const char* against, const T& limit) const
    {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << "Attribute ID " << id << ", name " << name << what << +value << against << +limit << '\n';
        throw SarnException(text.str());
    }
};

} // namespace Sarn
