#pragma once

#include "sarn/core/OstBigBlock.h"
#include "sarn/core/OstBlock.h"
#include "sarn/core/OstDataType.h"
#include "sarn/core/OstString.h"
#include "sarn/core/OstTypeTraits.h"

#include <string>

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
    switch (code) {
    case OstDataType::Byte:
        f(OstTypeTag<signed char>{});
        break;
    case OstDataType::UByte:
        f(OstTypeTag<unsigned char>{});
        break;
    case OstDataType::Word:
        f(OstTypeTag<short>{});
        break;
    case OstDataType::UWord:
        f(OstTypeTag<unsigned short>{});
        break;
    case OstDataType::Long:
        f(OstTypeTag<int>{});
        break;
    case OstDataType::ULong:
        f(OstTypeTag<unsigned int>{});
        break;
    case OstDataType::Float32:
        f(OstTypeTag<float>{});
        break;
    case OstDataType::Float64:
        f(OstTypeTag<double>{});
        break;
    case OstDataType::Block:
        f(OstTypeTag<OstBlock>{});
        break;
    case OstDataType::String:
        f(OstTypeTag<OstString>{});
        break;
    case OstDataType::Long64:
        f(OstTypeTag<long long>{});
        break;
    case OstDataType::ULong64:
        f(OstTypeTag<unsigned long long>{});
        break;
    case OstDataType::BigBlock:
        f(OstTypeTag<OstBigBlock>{});
        break;
    default:
        return false;
    }
    return true;
}

} // namespace Sarn
