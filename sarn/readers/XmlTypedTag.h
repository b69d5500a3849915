#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/core/OstTypeTraits.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstString.h"

#include <string>
#include <type_traits>

namespace Sarn {

// A family of typed element tags: a value type name in front of the kind ("UByteAttribute",
// "Float32ParameterValue", "BlockProperty"), for the thirteen types a document can name (Byte to
// BigBlock; Units, Percent and Error have no tags). types is the set of accepted data types, one
// bit per code; untypedString says whether the bare kind ("Property", "ParameterValue") is also a
// tag, for a String value. Tags compare exactly, case included.
struct XmlTagFamily
{
    const char* kind;
    unsigned types;
    bool untypedString;

    static constexpr unsigned bit(OstDataType code) { return 1u << static_cast<unsigned>(code); }
    // The thirteen types with tags.
    static constexpr unsigned allTypes = 0x1FFF;
    static constexpr unsigned allButBigBlock =
        allTypes & ~(1u << static_cast<unsigned>(OstDataType::BigBlock));

    // The data type the tag names in this family; false when the tag is not one of its tags.
    bool typeOf(const std::string& tag, OstDataType& code) const;
};

// Calls f(OstTypeTag<T>{}) for the value type T of a typed tag of the family and returns true;
// returns false, calling nothing, for any other tag.
template <typename F>
bool dispatchTypedTag(const XmlTagFamily& family, const std::string& tag, F&& f)
{
    OstDataType code;
    if (!family.typeOf(tag, code)) {
        return false;
    }
    dispatchDataType(
        code,
        [&f](auto type) {
            using T = typename decltype(type)::type;
            // Units, Percent and Error have no tags.
            if constexpr (!std::is_same_v<T, OstUnits> && !std::is_same_v<T, OstPercent> &&
                          !std::is_same_v<T, OstError>) {
                f(type);
            }
        },
        [] {});
    return true;
}

} // namespace Sarn
