#include "ostrel3/wire/IPv4Address.h"

#include <locale>
#include <sstream>
#include <vector>

namespace Ostrel3 {

namespace {

// Stream extraction in the C locale: leading white space is skipped, reading stops at the
// first character that is not a digit, and a piece without a leading number gives 0.
std::uint32_t readPiece(const std::string& piece)
{
    std::istringstream stream(piece);
    stream.imbue(std::locale::classic());
    unsigned long value = 0;
    stream >> value;
    return static_cast<std::uint32_t>(value & 0xFFu);
}

} // namespace

std::uint32_t IPv4FromString(const char* text)
{
    if (!text || !*text) {
        return 0;
    }
    std::vector<std::string> pieces;
    std::string current;
    for (const char* c = text; *c; ++c) {
        if (*c == '.') {
            if (!current.empty()) {
                pieces.push_back(current);
                current.clear();
            }
        } else {
            current += *c;
        }
    }
    if (!current.empty()) {
        pieces.push_back(current);
    }
    if (pieces.size() != 4) {
        return 0;
    }
    std::uint32_t address = 0;
    for (const std::string& piece : pieces) {
        address = (address << 8) | readPiece(piece);
    }
    return address;
}

std::uint32_t IPv4FromString(const std::string& text)
{
    return IPv4FromString(text.c_str());
}

std::string IPv4ToString(std::uint32_t address)
{
    return std::to_string((address >> 24) & 0xFFu) + "." + std::to_string((address >> 16) & 0xFFu) + "." +
           std::to_string((address >> 8) & 0xFFu) + "." + std::to_string(address & 0xFFu);
}

std::uint32_t SubnetBroadcast(std::uint32_t address, std::uint32_t mask)
{
    return address | ~mask;
}

} // namespace Ostrel3
