#include "sarn/readers/XmlTextRead.h"

#include "sarn/core/BlockTextParser.h"

#include <locale>
#include <sstream>

namespace Sarn {

namespace {

template <typename N>
bool readNumber(const std::string& text, N& out)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    N value{};
    stream >> value;
    if (stream.fail()) {
        return false;
    }
    out = value;
    return true;
}

std::string firstLine(const std::string& text)
{
    const auto end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

} // namespace

template <typename T>
bool readXmlText(const std::string& text, T& out)
{
    if constexpr (std::is_same_v<T, OstString>) {
        out = text;
        return true;
    } else if constexpr (std::is_same_v<T, OstBlock> || std::is_same_v<T, OstBigBlock>) {
        // Both read the block text form (a big block read from XML is a block's bytes).
        OstBlock block;
        BlockTextParser::parse(block, firstLine(text));
        static_cast<OstBlock&>(out) = block;
        return true;
    } else if constexpr (std::is_same_v<T, signed char>) {
        short wide = 0;
        if (!readNumber(text, wide)) {
            return false;
        }
        out = static_cast<signed char>(static_cast<unsigned char>(wide & 0xFF));
        return true;
    } else if constexpr (std::is_same_v<T, unsigned char>) {
        unsigned short wide = 0;
        if (!readNumber(text, wide)) {
            return false;
        }
        out = static_cast<unsigned char>(wide & 0xFF);
        return true;
    } else {
        return readNumber(text, out);
    }
}

template bool readXmlText(const std::string&, signed char&);
template bool readXmlText(const std::string&, unsigned char&);
template bool readXmlText(const std::string&, short&);
template bool readXmlText(const std::string&, unsigned short&);
template bool readXmlText(const std::string&, int&);
template bool readXmlText(const std::string&, unsigned int&);
template bool readXmlText(const std::string&, long long&);
template bool readXmlText(const std::string&, unsigned long long&);
template bool readXmlText(const std::string&, float&);
template bool readXmlText(const std::string&, double&);
template bool readXmlText(const std::string&, OstString&);
template bool readXmlText(const std::string&, OstBlock&);
template bool readXmlText(const std::string&, OstBigBlock&);

} // namespace Sarn
