#include "sarn/readers/XmlTypedTag.h"

namespace Sarn {

namespace {

constexpr OstDataType taggedTypes[] = {
    OstDataType::Byte,   OstDataType::UByte,   OstDataType::Word,     OstDataType::UWord, OstDataType::Long,
    OstDataType::ULong,  OstDataType::Float32, OstDataType::Float64,  OstDataType::Block, OstDataType::String,
    OstDataType::Long64, OstDataType::ULong64, OstDataType::BigBlock,
};

const char* typeName(OstDataType code)
{
    const char* name = "";
    dispatchDataType(
        code, [&name](auto tag) { name = OstTypeTraits<typename decltype(tag)::type>::name; }, [] {});
    return name;
}

} // namespace

bool XmlTagFamily::typeOf(const std::string& tag, OstDataType& code) const
{
    const std::string kindText(kind);
    if (untypedString && tag == kindText) {
        code = OstDataType::String;
        return true;
    }
    if (tag.size() <= kindText.size() ||
        tag.compare(tag.size() - kindText.size(), kindText.size(), kindText) != 0) {
        return false;
    }
    const std::string prefix = tag.substr(0, tag.size() - kindText.size());
    for (const OstDataType candidate : taggedTypes) {
        if ((types & bit(candidate)) != 0 && prefix == typeName(candidate)) {
            code = candidate;
            return true;
        }
    }
    return false;
}

} // namespace Sarn
