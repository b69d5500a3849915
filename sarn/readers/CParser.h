#pragma once

#include "sarn/readers/XmlElement.h"
#include "sarn/readers/XmlTypedTag.h"
#include "sarn/streams/OstString.h"

#include <string>
#include <vector>

namespace Sarn {

class StructureMember;

// The common base of the XML definition readers. It holds no state; its static operations read
// property elements, strict boolean attributes, token lists, hexadecimal digits and identifier
// keywords. Every failure is a SarnException (XmlException for the XML layer's own).
class CParser
{
public:
    CParser() = default;
    virtual ~CParser() = default;

    // The property tags: "Property" and "StringProperty" (String) and Byte ... Float64 and Block
    // in front of "Property". No BigBlock, Units, Percent or Error properties.
    static const XmlTagFamily propertyTags;

    // Reads every child of the element through vParsePropertyInstanceElement; children that are
    // not property elements are skipped. A failing element adds nothing; those before it stay.
    static void vParsePropertyInstances(const XmlElement& element, StructureMember& member);
    // One property element: "Name" (required); with "Script", a scripted property child of the
    // element's type holding its zero value; otherwise the element's text (required) converted
    // to the type, stored as the member's property of that name (a later one replaces it). Any
    // other tag does nothing.
    static void vParsePropertyInstanceElement(const XmlElement& element, StructureMember& member);

    // A boolean attribute, exactly "true" or "false". A missing attribute throws when required;
    // an absent or empty optional one leaves value unchanged, or sets false with clearWhenEmpty.
    // Anything else (also the empty text of a required one) throws the invalid-boolean message.
    static void vParseTrueFalse(const XmlElement& element, const std::string& attribute, bool& value,
                                bool required, bool clearWhenEmpty);
    // An optional boolean attribute: the default when absent or empty.
    static bool bParseTrueFalseWithDefault(const XmlElement& element, const std::string& attribute,
                                           bool defaultValue);
    static void vParseTrueFalseWithDefault(const XmlElement& element, const std::string& attribute,
                                           bool& value, bool defaultValue);

    // Appends the numbers of the maximal runs of non-delimiters in source. A token reads as atoi
    // reads it, stored as unsigned 32-bit ("-1" gives 4294967295, "12abc" 12); one that reads as
    // 0 without being written as zero ("abc", "0x10") throws, naming the context. Numbers before
    // it stay appended.
    static void vTokenizeString(const std::string& context, const std::string& source,
                                std::vector<unsigned>& numbers, const std::string& delimiters);
    // The same split into texts; never fails.
    static void vTokenizeString(const std::string& context, const OstString& source,
                                std::vector<OstString>& strings, const OstString& delimiters);

    // 0-9, a-f and A-F give their value; any other character 0.
    static unsigned char chParseHexDigit(char digit);

    // Throws unless the text can serve as an identifier: no blank, tab, line feed or carriage
    // return, and no leading numeral.
    static void vVerifyANSICompatibleKeyword(const std::string& keyword);
};

} // namespace Sarn
