/*
 * Turns the texts of XML elements and attributes into typed values: properties of a structure
 * member, booleans, number and string lists, hex digits and checked keywords. Property elements go
 * from the child loop through the tag dispatch, which picks the value type, and end up in the
 * member either as a scripted definition or as a plain value. The boolean readers share one error
 * text, and both tokenizers share one splitting loop. Malformed booleans, numbers and keywords end
 * in a SarnException, and the functions here keep no state between calls.
 */
#include "sarn/readers/CParser.h"

#include "sarn/core/OstValue.h"
#include "sarn/core/StructureMember.h"
#include "sarn/streams/SarnException.h"
#include "sarn/typed/PropertyInstanceDefinition.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace Sarn {

const XmlTagFamily CParser::propertyTags{"Property", XmlTagFamily::allButBigBlock, true};

namespace {

// Being noreturn, it can stand as the last statement of a function that returns a value.
[[noreturn]] void throwInvalidBoolean(const std::string& attribute, const std::string& text)
{
    throw SarnException("Invalid boolean statement for xml attribute: " + attribute + ", value: \"" + text +
                        "\" (should equal \"true\" or \"false\")\n");
}

// The start and end of each maximal run of characters that are not delimiters.
template <typename F>
void forEachToken(const std::string& source, const std::string& delimiters, F&& f)
{
    // Skipping leading delimiters here and repeated ones below means no empty token reaches f.
    // With ", " as delimiters, "a, b" gives "a" (0 to 1), then restarts at 3 for "b"; an empty
    // source gives no call.
    std::size_t start = source.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::size_t end = source.find_first_of(delimiters, start);
        f(source.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? std::string::npos : source.find_first_not_of(delimiters, end);
    }
}

// True when the token, after leading white space and an optional sign, is one or more zeros and
// nothing else: it stands for 0 ("0", "00", "-0").
bool writtenAsZero(const std::string& token)
{
    std::size_t pos = token.find_first_not_of(" \t\n\v\f\r");
    if (pos == std::string::npos) {
        return false;
    }
    if (token[pos] == '+' || token[pos] == '-') {
        ++pos;
    }
    // A sign alone fails the size test, and "0x10" fails because of the x.
    return pos < token.size() && token.find_first_not_of('0', pos) == std::string::npos;
}

// atoi's reading without its undefined overflow: a number beyond 64 bits saturates, and the low
// 32 bits are kept.
unsigned atoiBits(const std::string& token)
{
    errno = 0;
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    // Going through the unsigned 64-bit type keeps the bit pattern, so "-1" becomes 4294967295.
    return static_cast<unsigned>(static_cast<unsigned long long>(value));
}

} // namespace

void CParser::vParsePropertyInstances(const XmlElement& element, StructureMember& member)
{
    for (const XmlElement& child : element.children()) {
        vParsePropertyInstanceElement(child, member);
    }
}

void CParser::vParsePropertyInstanceElement(const XmlElement& element, StructureMember& member)
{
    dispatchTypedTag(propertyTags, element.name(), [&](auto tag) {
        using T = typename decltype(tag)::type;
        const OstString name = element.attributeText("Name");
        // A script takes precedence: the element's own text is then not read.
        if (element.hasAttribute("Script")) {
            member.addMember(
                std::make_unique<PropertyInstanceDefinition<T>>(name, true, element.attributeText("Script")));
        } else {
            T value{};
            element.text(value);
            member.addProperty(name, OstValue(value));
        }
    });
}

void CParser::vParseTrueFalse(const XmlElement& element, const std::string& attribute, bool& value,
                              bool required, bool clearWhenEmpty)
{
    const OstString text = element.attributeText(attribute, required);
    // An absent optional attribute leaves the caller's value alone unless clearWhenEmpty is set.
    // With required set, an empty text goes on to the comparisons and throws.
    if (text.empty() && !required) {
        if (clearWhenEmpty) {
            value = false;
        }
        return;
    }
    // The match is exact, so "True" or "1" throws, and value keeps what it held.
    if (text == "true") {
        value = true;
    } else if (text == "false") {
        value = false;
    } else {
        throwInvalidBoolean(attribute, text);
    }
}

bool CParser::bParseTrueFalseWithDefault(const XmlElement& element, const std::string& attribute,
                                         bool defaultValue)
{
    const OstString text = element.attributeText(attribute, false);
    if (text.empty()) {
        return defaultValue;
    }
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    throwInvalidBoolean(attribute, text);
}

void CParser::vParseTrueFalseWithDefault(const XmlElement& element, const std::string& attribute, bool& value,
                                         bool defaultValue)
{
    value = bParseTrueFalseWithDefault(element, attribute, defaultValue);
}

void CParser::vTokenizeString(const std::string& context, const std::string& source,
                              std::vector<unsigned>& numbers, const std::string& delimiters)
{
    forEachToken(source, delimiters, [&](const std::string& token) {
        const unsigned number = atoiBits(token);
        // Zero is also what strtoll gives for text without digits, so a zero result counts only if
        // the token spells it. "abc" throws, and so does "4294967296", whose low 32 bits are 0;
        // "12abc" passes as 12. Numbers from earlier tokens are already in the vector when a later
        // one throws.
        if (number == 0 && !writtenAsZero(token)) {
            throw SarnException("XML parser error in " + context +
                                ": CParser::vTokenizeString() can't parse \"" + token + "\" to integer");
        }
        numbers.push_back(number);
    });
}

void CParser::vTokenizeString(const std::string&, const OstString& source, std::vector<OstString>& strings,
                              const OstString& delimiters)
{
    forEachToken(source, delimiters, [&](const std::string& token) { strings.emplace_back(token); });
}

// Letters continue after 9, so 'B' gives 1 + 10 = 11. Any other character gives 0, which the
// caller can't tell from the digit '0'.
unsigned char CParser::chParseHexDigit(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return static_cast<unsigned char>(digit - '0');
    }
    if (digit >= 'a' && digit <= 'f') {
        return static_cast<unsigned char>(digit - 'a' + 10);
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<unsigned char>(digit - 'A' + 10);
    }
    return 0;
}

// Checks just for white space and a leading digit: an empty keyword or one such as "a-b" passes.
// White space is tested first, so "2 x" is reported for its space.
void CParser::vVerifyANSICompatibleKeyword(const std::string& keyword)
{
    if (keyword.find_first_of(" \t\n\r") != std::string::npos) {
        throw SarnException("Keyword \"" + keyword +
                            "\" is not ANSI C keyword compatible (contains whitespace)\n");
    }
    if (!keyword.empty() && keyword[0] >= '0' && keyword[0] <= '9') {
        throw SarnException("Keyword \"" + keyword +
                            "\" is not ANSI C keyword compatible (leads with a numerical character)\n");
    }
}

} // namespace Sarn
