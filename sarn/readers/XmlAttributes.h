#pragma once

#include "sarn/core/OstBlock.h"
#include "sarn/core/OstString.h"

#include <string>

class TiXmlElement;

namespace Sarn {

// Attribute and text reads of one element, as the definition readers need them. Every failure
// is a SarnException naming the element, the attribute and, for a conversion, the text.
//
// Numbers are read in decimal in the C locale: leading blanks skipped, the longest number at the
// start taken and the rest ignored ("1.5" as an integer gives 1, "00" gives 0). A number outside
// its type is refused, except for Byte and UByte, which are read as 16-bit numbers whose low
// 8 bits remain ("300" as UByte gives 44), the form stored documents rely on.
namespace Xml {

bool hasAttribute(const TiXmlElement& element, const char* name);
// The attribute's text; a missing attribute throws.
std::string requiredText(const TiXmlElement& element, const char* name);
// The attribute's text, or the fallback when it is missing.
std::string optionalText(const TiXmlElement& element, const char* name, const std::string& fallback = {});
// The element's own text; a missing text throws when required, else gives the empty text.
std::string elementText(const TiXmlElement& element, bool required);

// One value of the value types read here from a text: signed char, unsigned char, short,
// unsigned short, int, unsigned, long long, unsigned long long, float, double, OstString,
// OstBlock. Throws a SarnException "Could not convert "<text>" to <type>" when it does not.
template <typename T>
T convert(const std::string& text, const char* what);

template <typename T>
T required(const TiXmlElement& element, const char* name)
{
    return convert<T>(requiredText(element, name), name);
}

template <typename T>
T optional(const TiXmlElement& element, const char* name, const T& fallback)
{
    return hasAttribute(element, name) ? convert<T>(requiredText(element, name), name) : fallback;
}

// "true" or "false", exactly; absent or empty gives the fallback; anything else throws
// "Invalid boolean statement for xml attribute: <name>, value: "<text>" (should equal "true"
// or "false")" and a line feed.
bool trueFalse(const TiXmlElement& element, const char* name, bool fallback);

// The element's place in its document: "@ LINE : " and its 1-based line.
OstString createDebugInfo(const TiXmlElement& element);

} // namespace Xml
} // namespace Sarn
