#include "sarn/core/BlockTextParser.h"

#include "sarn/core/DecimalScanner.h"
#include "sarn/streams/ByteOrder.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstString.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Sarn {

namespace {

using Bytes = std::basic_string<unsigned char>;
using Result = DecimalScanner::Result;

constexpr std::size_t MAX_BLOCK_BYTES = 0xFFFF;

enum class ItemType
{
    Byte,
    UByte,
    Word,
    UWord,
    Long,
    ULong,
    Long64,
    ULong64,
    Float32,
    Float64,
};

struct TypeName
{
    const char* name;
    ItemType type;
};

// Longer names first, so that a name beginning with two of them takes the longer.
constexpr TypeName TYPE_NAMES[] = {
    {"ULong64", ItemType::ULong64}, {"Float32", ItemType::Float32}, {"Float64", ItemType::Float64},
    {"Long64", ItemType::Long64},   {"UByte", ItemType::UByte},     {"UWord", ItemType::UWord},
    {"ULong", ItemType::ULong},     {"Byte", ItemType::Byte},       {"Word", ItemType::Word},
    {"Long", ItemType::Long},
};

ItemType itemType(std::string_view name)
{
    for (const TypeName& entry : TYPE_NAMES) {
        if (name.compare(0, std::strlen(entry.name), entry.name) == 0) {
            return entry.type;
        }
    }
    return ItemType::UByte;
}

template <typename U>
void appendBigEndian(Bytes& out, U value)
{
    unsigned char bytes[sizeof(U)];
    storeBigEndian(value, bytes);
    out.append(bytes, sizeof(U));
}

// Reads the number of one item and appends its bytes to item; false when it cannot be read.
bool readItem(DecimalScanner& scanner, ItemType type, Bytes& item)
{
    long long signedValue = 0;
    unsigned long long unsignedValue = 0;
    switch (type) {
    case ItemType::Byte:
    case ItemType::UByte:
    case ItemType::Word:
    case ItemType::UWord:
    case ItemType::Long:
        if (scanner.readSigned(signedValue, INT_MIN, INT_MAX) != Result::Ok) {
            return false;
        }
        if (type == ItemType::Byte || type == ItemType::UByte) {
            appendBigEndian(item, static_cast<std::uint8_t>(signedValue));
        } else if (type == ItemType::Long) {
            appendBigEndian(item, static_cast<std::uint32_t>(signedValue));
        } else {
            appendBigEndian(item, static_cast<std::uint16_t>(signedValue));
        }
        return true;
    case ItemType::ULong:
        if (scanner.readUnsigned(unsignedValue, UINT_MAX) != Result::Ok) {
            return false;
        }
        appendBigEndian(item, static_cast<std::uint32_t>(unsignedValue));
        return true;
    case ItemType::Long64:
        if (scanner.readSigned(signedValue, LLONG_MIN, LLONG_MAX) != Result::Ok) {
            return false;
        }
        appendBigEndian(item, static_cast<std::uint64_t>(signedValue));
        return true;
    case ItemType::ULong64:
        if (scanner.readUnsigned(unsignedValue, ULLONG_MAX) != Result::Ok) {
            return false;
        }
        appendBigEndian(item, static_cast<std::uint64_t>(unsignedValue));
        return true;
    case ItemType::Float32: {
        float value = 0.0f;
        if (scanner.readFloatingPoint(value) != Result::Ok) {
            return false;
        }
        appendBigEndian(item, floatBits(value));
        return true;
    }
    case ItemType::Float64: {
        double value = 0.0;
        if (scanner.readFloatingPoint(value) != Result::Ok) {
            return false;
        }
        appendBigEndian(item, doubleBits(value));
        return true;
    }
    }
    return false;
}

// Reads the count inside "[...]" (the "[" already taken) and the closing "]"; blanks before the
// "]" are allowed when blanksBeforeClose is set.
bool readRepeat(DecimalScanner& scanner, bool blanksBeforeClose, unsigned long long& count)
{
    const std::size_t start = scanner.position();
    scanner.skipBlanks();
    if (scanner.peek() == '-') {
        return false; // no wrap-around of negative counts
    }
    scanner.setPosition(start);
    if (scanner.readUnsigned(count, UINT_MAX) != Result::Ok) {
        return false;
    }
    if (blanksBeforeClose) {
        scanner.skipBlanks();
    }
    if (scanner.peek() != ']') {
        return false;
    }
    scanner.advance();
    return true;
}

void appendRepeated(Bytes& out, const Bytes& item, unsigned long long count)
{
    for (unsigned long long i = 0; i < count; ++i) {
        out += item;
    }
}

} // namespace

void BlockTextParser::parse(OstBlock& block, const OstString& text)
{
    Bytes bytes;
    DecimalScanner scanner(text);
    for (;;) {
        scanner.skipBlanks();
        if (scanner.atEnd()) {
            break;
        }
        ItemType type = ItemType::UByte;
        if (scanner.peek() == '(') {
            const std::size_t close = text.find(')', scanner.position() + 1);
            if (close == OstString::npos) {
                break;
            }
            type = itemType(
                std::string_view(text).substr(scanner.position() + 1, close - scanner.position() - 1));
            scanner.setPosition(close + 1);
        }
        Bytes item;
        if (!readItem(scanner, type, item)) {
            break;
        }
        const std::size_t afterItem = scanner.position();
        scanner.skipBlanks();
        unsigned long long count = 1;
        if (scanner.peek() == '[') {
            scanner.advance();
            if (!readRepeat(scanner, true, count)) {
                break;
            }
        } else {
            scanner.setPosition(afterItem);
        }
        if (count > (MAX_BLOCK_BYTES - bytes.size()) / item.size()) {
            break;
        }
        appendRepeated(bytes, item, count);
    }
    block.assign(bytes);
}

void BlockTextParser::parse(OstBigBlock& block, const OstString& text)
{
    Bytes bytes;
    DecimalScanner scanner(text);
    for (;;) {
        long long value = 0;
        if (scanner.readSigned(value, INT_MIN, INT_MAX) != Result::Ok) {
            break;
        }
        unsigned long long count = 1;
        if (scanner.peek() == '[') {
            scanner.advance();
            if (!readRepeat(scanner, false, count)) {
                break;
            }
        }
        if (count > MaxBigBlockBytes - bytes.size()) {
            break;
        }
        bytes.append(count, static_cast<unsigned char>(value & 0xFF));
    }
    block.assign(bytes);
}

} // namespace Sarn
