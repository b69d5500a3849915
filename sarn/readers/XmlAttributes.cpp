#include "sarn/readers/XmlAttributes.h"

#include "sarn/core/SarnException.h"

#include <tinyxml.h>

#include <limits>
#include <locale>
#include <sstream>
#include <type_traits>

namespace Sarn {
namespace Xml {

namespace {

[[noreturn]] void conversionFailed(const std::string& text, const char* what, const char* type)
{
    throw SarnException("Could not convert \"" + text + "\" of " + what + " to " + type);
}

template <typename Wide>
bool readWide(const std::string& text, Wide& out)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> out;
    return !stream.fail();
}

template <typename T>
const char* typeName()
{
    if constexpr (std::is_same_v<T, signed char>)
        return "Byte";
    else if constexpr (std::is_same_v<T, unsigned char>)
        return "UByte";
    else if constexpr (std::is_same_v<T, short>)
        return "Word";
    else if constexpr (std::is_same_v<T, unsigned short>)
        return "UWord";
    else if constexpr (std::is_same_v<T, int>)
        return "Long";
    else if constexpr (std::is_same_v<T, unsigned>)
        return "ULong";
    else if constexpr (std::is_same_v<T, long long>)
        return "Long64";
    else if constexpr (std::is_same_v<T, unsigned long long>)
        return "ULong64";
    else if constexpr (std::is_same_v<T, float>)
        return "Float32";
    else
        return "Float64";
}

} // namespace

bool hasAttribute(const TiXmlElement& element, const char* name)
{
    return element.Attribute(name) != nullptr;
}

std::string requiredText(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    if (!value) {
        throw SarnException(std::string("Attribute '") + name + "' does not exist in element '" +
                            element.Value() + "'");
    }
    return value;
}

std::string optionalText(const TiXmlElement& element, const char* name, const std::string& fallback)
{
    const char* value = element.Attribute(name);
    return value ? std::string(value) : fallback;
}

std::string elementText(const TiXmlElement& element, bool required)
{
    const char* text = element.GetText();
    if (!text) {
        if (required) {
            throw SarnException(std::string("Text does not exists in the current element '") +
                                element.Value() + "'");
        }
        return {};
    }
    return text;
}

template <typename T>
T convert(const std::string& text, const char* what)
{
    if constexpr (std::is_same_v<T, OstString>) {
        return OstString(text);
    } else if constexpr (std::is_same_v<T, OstBlock>) {
        return OstBlock::fromString(OstString(text.substr(0, text.find('\n'))));
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0;
        if (!readWide(text, value))
            conversionFailed(text, what, typeName<T>());
        return static_cast<T>(value);
    } else if constexpr (sizeof(T) == 1) {
        // Byte and UByte: a 16-bit number whose low 8 bits remain.
        using Wide = std::conditional_t<std::is_signed_v<T>, short, unsigned short>;
        Wide value = 0;
        if (!readWide(text, value))
            conversionFailed(text, what, typeName<T>());
        return static_cast<T>(value);
    } else {
        using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
        Wide value = 0;
        // A minus sign before an unsigned number is refused, not wrapped around.
        if (std::is_unsigned_v<T> && text.find('-') != std::string::npos &&
            text.find_first_not_of(" \t\r\n") == text.find('-')) {
            conversionFailed(text, what, typeName<T>());
        }
        if (!readWide(text, value) || value < static_cast<Wide>(std::numeric_limits<T>::min()) ||
            value > static_cast<Wide>(std::numeric_limits<T>::max())) {
            conversionFailed(text, what, typeName<T>());
        }
        return static_cast<T>(value);
    }
}

#define SARN_XML_CONVERT(T) template T convert<T>(const std::string&, const char*);
SARN_XML_CONVERT(signed char)
SARN_XML_CONVERT(unsigned char)
SARN_XML_CONVERT(short)
SARN_XML_CONVERT(unsigned short)
SARN_XML_CONVERT(int)
SARN_XML_CONVERT(unsigned)
SARN_XML_CONVERT(long long)
SARN_XML_CONVERT(unsigned long long)
SARN_XML_CONVERT(float)
SARN_XML_CONVERT(double)
SARN_XML_CONVERT(OstString)
SARN_XML_CONVERT(OstBlock)
#undef SARN_XML_CONVERT

bool trueFalse(const TiXmlElement& element, const char* name, bool fallback)
{
    const char* value = element.Attribute(name);
    if (!value || !*value)
        return fallback;
    const std::string text(value);
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    throw SarnException(std::string("Invalid boolean statement for xml attribute: ") + name + ", value: \"" +
                        text + "\" (should equal \"true\" or \"false\")\n");
}

OstString createDebugInfo(const TiXmlElement& element)
{
    return OstString("@ LINE : " + std::to_string(element.Row()));
}

} // namespace Xml
} // namespace Sarn
