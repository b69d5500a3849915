#pragma once

#include "sarn/core/OstDataType.h"
#include "sarn/core/OstError.h"
#include "sarn/core/OstPercent.h"
#include "sarn/core/OstUnits.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstRecordReader.h"
#include "sarn/streams/OstRecordWriter.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstString.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Sarn {

// What the framework knows of each of the sixteen value types: its code, its name (the text the
// type factories, the console and the definition readers use) and its stream item. Every typed
// family (value entries, state variables, attributes, parameters, definitions) is one template
// over these.
template <typename T>
struct OstTypeTraits
{
    static constexpr bool known = false;
};

// Types of 8 bytes or less live inside an OstValue; the others are allocated. The fixed-size
// types also give their stream item as one big-endian unsigned integer (Bits, toBits, fromBits),
// so that a value can go in or out of a stream's bytes at once.
template <typename T, OstDataType Code>
struct OstTypeInfo
{
    static constexpr bool known = true;
    static constexpr OstDataType code = Code;
    static constexpr bool storedInline = sizeof(T) <= 8 && std::is_trivially_copyable_v<T>;
};

template <>
struct OstTypeTraits<signed char> : OstTypeInfo<signed char, OstDataType::Byte>
{
    static constexpr const char* name = "Byte";
    static void write(OstStream& s, signed char v) { s.putOstByte(v); }
    static void read(OstStream& s, signed char& v) { v = s.getOstByte(); }
    using Bits = std::uint8_t;
    static Bits toBits(signed char v) { return static_cast<std::uint8_t>(v); }
    static signed char fromBits(Bits b) { return static_cast<signed char>(b); }
};

template <>
struct OstTypeTraits<unsigned char> : OstTypeInfo<unsigned char, OstDataType::UByte>
{
    static constexpr const char* name = "UByte";
    static void write(OstStream& s, unsigned char v) { s.putOstUByte(v); }
    static void read(OstStream& s, unsigned char& v) { v = s.getOstUByte(); }
    using Bits = std::uint8_t;
    static Bits toBits(unsigned char v) { return v; }
    static unsigned char fromBits(Bits b) { return b; }
};

template <>
struct OstTypeTraits<short> : OstTypeInfo<short, OstDataType::Word>
{
    static constexpr const char* name = "Word";
    static void write(OstStream& s, short v) { s.putOstWord(v); }
    static void read(OstStream& s, short& v) { v = s.getOstWord(); }
    using Bits = std::uint16_t;
    static Bits toBits(short v) { return static_cast<std::uint16_t>(v); }
    static short fromBits(Bits b) { return static_cast<short>(b); }
};

template <>
struct OstTypeTraits<unsigned short> : OstTypeInfo<unsigned short, OstDataType::UWord>
{
    static constexpr const char* name = "UWord";
    static void write(OstStream& s, unsigned short v) { s.putOstUWord(v); }
    static void read(OstStream& s, unsigned short& v) { v = s.getOstUWord(); }
    using Bits = std::uint16_t;
    static Bits toBits(unsigned short v) { return v; }
    static unsigned short fromBits(Bits b) { return b; }
};

template <>
struct OstTypeTraits<int> : OstTypeInfo<int, OstDataType::Long>
{
    static constexpr const char* name = "Long";
    static void write(OstStream& s, int v) { s.putOstLong(v); }
    static void read(OstStream& s, int& v) { v = s.getOstLong(); }
    using Bits = std::uint32_t;
    static Bits toBits(int v) { return static_cast<std::uint32_t>(v); }
    static int fromBits(Bits b) { return static_cast<int>(b); }
};

template <>
struct OstTypeTraits<unsigned int> : OstTypeInfo<unsigned int, OstDataType::ULong>
{
    static constexpr const char* name = "ULong";
    static void write(OstStream& s, unsigned int v) { s.putOstULong(v); }
    static void read(OstStream& s, unsigned int& v) { v = s.getOstULong(); }
    using Bits = std::uint32_t;
    static Bits toBits(unsigned int v) { return v; }
    static unsigned int fromBits(Bits b) { return b; }
};

template <>
struct OstTypeTraits<float> : OstTypeInfo<float, OstDataType::Float32>
{
    static constexpr const char* name = "Float32";
    static void write(OstStream& s, float v) { s.putOstFloat32(v); }
    static void read(OstStream& s, float& v) { v = s.getOstFloat32(); }
    using Bits = std::uint32_t;
    static Bits toBits(float v) { return floatBits(v); }
    static float fromBits(Bits b) { return floatFromBits(b); }
};

template <>
struct OstTypeTraits<double> : OstTypeInfo<double, OstDataType::Float64>
{
    static constexpr const char* name = "Float64";
    static void write(OstStream& s, double v) { s.putOstFloat64(v); }
    static void read(OstStream& s, double& v) { v = s.getOstFloat64(); }
    using Bits = std::uint64_t;
    static Bits toBits(double v) { return doubleBits(v); }
    static double fromBits(Bits b) { return doubleFromBits(b); }
};

template <>
struct OstTypeTraits<OstBlock> : OstTypeInfo<OstBlock, OstDataType::Block>
{
    static constexpr const char* name = "Block";
    static void write(OstStream& s, const OstBlock& v) { s.putOstBlock(v); }
    static void read(OstStream& s, OstBlock& v) { s.getOstBlock(v); }
};

template <>
struct OstTypeTraits<OstString> : OstTypeInfo<OstString, OstDataType::String>
{
    static constexpr const char* name = "String";
    static void write(OstStream& s, const OstString& v) { s.putOstString(v); }
    static void read(OstStream& s, OstString& v) { s.getOstString(v); }
};

template <>
struct OstTypeTraits<long long> : OstTypeInfo<long long, OstDataType::Long64>
{
    static constexpr const char* name = "Long64";
    static void write(OstStream& s, long long v) { s.putOstLong64(v); }
    static void read(OstStream& s, long long& v) { v = s.getOstLong64(); }
    using Bits = std::uint64_t;
    static Bits toBits(long long v) { return static_cast<std::uint64_t>(v); }
    static long long fromBits(Bits b) { return static_cast<long long>(b); }
};

template <>
struct OstTypeTraits<unsigned long long> : OstTypeInfo<unsigned long long, OstDataType::ULong64>
{
    static constexpr const char* name = "ULong64";
    static void write(OstStream& s, unsigned long long v) { s.putOstULong64(v); }
    static void read(OstStream& s, unsigned long long& v) { v = s.getOstULong64(); }
    using Bits = std::uint64_t;
    static Bits toBits(unsigned long long v) { return v; }
    static unsigned long long fromBits(Bits b) { return b; }
};

template <>
struct OstTypeTraits<OstBigBlock> : OstTypeInfo<OstBigBlock, OstDataType::BigBlock>
{
    static constexpr const char* name = "BigBlock";
    static void write(OstStream& s, const OstBigBlock& v) { s.putOstBigBlock(v); }
    static void read(OstStream& s, OstBigBlock& v) { s.getOstBigBlock(v); }
};

template <>
struct OstTypeTraits<OstUnits> : OstTypeInfo<OstUnits, OstDataType::Units>
{
    static constexpr const char* name = "Units";
    static void write(OstStream& s, const OstUnits& v) { s.putOstFloat64(v.value); }
    static void read(OstStream& s, OstUnits& v) { v.value = s.getOstFloat64(); }
    using Bits = std::uint64_t;
    static Bits toBits(const OstUnits& v) { return doubleBits(v.value); }
    static OstUnits fromBits(Bits b) { return OstUnits{doubleFromBits(b)}; }
};

template <>
struct OstTypeTraits<OstPercent> : OstTypeInfo<OstPercent, OstDataType::Percent>
{
    static constexpr const char* name = "Percent";
    static void write(OstStream& s, const OstPercent& v) { s.putOstFloat64(v.value); }
    static void read(OstStream& s, OstPercent& v) { v.value = s.getOstFloat64(); }
    using Bits = std::uint64_t;
    static Bits toBits(const OstPercent& v) { return doubleBits(v.value); }
    static OstPercent fromBits(Bits b) { return OstPercent{doubleFromBits(b)}; }
};

template <>
struct OstTypeTraits<OstError> : OstTypeInfo<OstError, OstDataType::Error>
{
    static constexpr const char* name = "Error";
    static void write(OstStream& s, const OstError& v) { s.putOstULong(v.code); }
    static void read(OstStream& s, OstError& v) { v.code = s.getOstULong(); }
    using Bits = std::uint32_t;
    static Bits toBits(const OstError& v) { return v.code; }
    static OstError fromBits(Bits b) { return OstError{b}; }
};

// True for the value types whose stream item is one unsigned integer of Bits.
template <typename T, typename = void>
inline constexpr bool hasOstBits = false;
template <typename T>
inline constexpr bool hasOstBits<T, std::void_t<typename OstTypeTraits<T>::Bits>> = true;

// A String, Block or BigBlock value's type code and stream item written at once into the
// record's put area: false, and nothing written, when the area lacks room (or the item cannot
// go inline, see OstRecordWriter). Fixed-size values go by OstRecordWriter::putTaggedHeld.
template <typename T>
bool putTaggedItem(OstRecordWriter& record, const T& value)
{
    constexpr auto code = static_cast<std::uint8_t>(OstTypeTraits<T>::code);
    if constexpr (std::is_same_v<T, OstString>) {
        return record.putTaggedString(code, value);
    } else if constexpr (std::is_same_v<T, OstBlock>) {
        return record.putTaggedBlock(code, value);
    } else {
        static_assert(std::is_same_v<T, OstBigBlock>);
        return record.putTaggedBigBlock(code, value);
    }
}

// The reverse: when the record's get area starts with T's code and holds the whole item, both
// are consumed and the item replaces value; false, and nothing consumed or changed, otherwise.
template <typename T>
bool takeTaggedValue(OstRecordReader& record, T& value)
{
    using Traits = OstTypeTraits<T>;
    constexpr auto code = static_cast<std::uint8_t>(Traits::code);
    if constexpr (hasOstBits<T>) {
        typename Traits::Bits bits;
        if (!record.takeTaggedBits(code, bits)) {
            return false;
        }
        value = Traits::fromBits(bits);
        return true;
    } else if constexpr (std::is_same_v<T, OstString>) {
        return record.takeTaggedString(code, value);
    } else if constexpr (std::is_same_v<T, OstBlock>) {
        return record.takeTaggedBlock(code, value);
    } else {
        static_assert(std::is_same_v<T, OstBigBlock>);
        return record.takeTaggedBigBlock(code, value);
    }
}

// True for the sixteen value types (exactly; no conversions).
template <typename T>
inline constexpr bool isOstValueType = OstTypeTraits<T>::known;

// Calls MACRO(T) for each of the sixteen value types, in code order; for the explicit
// instantiations of the typed families.
#define SARN_FOR_EACH_OST_VALUE_TYPE(MACRO)                                                                  \
    MACRO(signed char)                                                                                       \
    MACRO(unsigned char)                                                                                     \
    MACRO(short)                                                                                             \
    MACRO(unsigned short)                                                                                    \
    MACRO(int)                                                                                               \
    MACRO(unsigned int)                                                                                      \
    MACRO(float)                                                                                             \
    MACRO(double)                                                                                            \
    MACRO(::Sarn::OstBlock)                                                                                  \
    MACRO(::Sarn::OstString)                                                                                 \
    MACRO(long long)                                                                                         \
    MACRO(unsigned long long)                                                                                \
    MACRO(::Sarn::OstBigBlock)                                                                               \
    MACRO(::Sarn::OstUnits)                                                                                  \
    MACRO(::Sarn::OstPercent)                                                                                \
    MACRO(::Sarn::OstError)

// Tag that carries one value type into a generic function.
template <typename T>
struct OstTypeTag
{
    using type = T;
};

// The sixteen codes differ in their low four bits, which give their place in
// ALL_OST_DATA_TYPES.
constexpr unsigned dataTypeIndex(OstDataType code)
{
    return static_cast<unsigned>(code) & 0x0Fu;
}

constexpr bool dataTypeIndicesAreDistinct()
{
    for (unsigned i = 0; i < 16; ++i) {
        if (dataTypeIndex(ALL_OST_DATA_TYPES[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(dataTypeIndicesAreDistinct());

// Calls f(OstTypeTag<T>{}) for the value type of code, which must be one of the sixteen (a
// value's own type), and returns its result: one jump through a table of sixteen.
template <typename F>
[[gnu::always_inline]] constexpr decltype(auto) dispatchKnownDataType(OstDataType code, F&& f)
{
    switch (dataTypeIndex(code)) {
    case 0:
        return f(OstTypeTag<signed char>{});
    case 1:
        return f(OstTypeTag<unsigned char>{});
    case 2:
        return f(OstTypeTag<short>{});
    case 3:
        return f(OstTypeTag<unsigned short>{});
    case 4:
        return f(OstTypeTag<int>{});
    case 5:
        return f(OstTypeTag<unsigned int>{});
    case 6:
        return f(OstTypeTag<float>{});
    case 7:
        return f(OstTypeTag<double>{});
    case 8:
        return f(OstTypeTag<OstBlock>{});
    case 9:
        return f(OstTypeTag<OstString>{});
    case 10:
        return f(OstTypeTag<long long>{});
    case 11:
        return f(OstTypeTag<unsigned long long>{});
    case 12:
        return f(OstTypeTag<OstBigBlock>{});
    case 13:
        return f(OstTypeTag<OstUnits>{});
    case 14:
        return f(OstTypeTag<OstPercent>{});
    case 15:
        return f(OstTypeTag<OstError>{});
    }
    __builtin_unreachable(); // the index has four bits
}

// Calls f(OstTypeTag<T>{}) for the value type of code and returns its result; an unknown code
// calls onUnknown() instead. Always inlined: each use is one switch in its caller, whose cases
// the compiler can then fold into the surrounding code.
template <typename F, typename U>
[[gnu::always_inline]] inline decltype(auto) dispatchDataType(OstDataType code, F&& f, U&& onUnknown)
{
    if (!isKnownDataType(code)) {
        return onUnknown();
    }
    return dispatchKnownDataType(code, std::forward<F>(f));
}

// The width of the stream item of each fixed-size type (1, 2, 4 or 8 bytes), 0 for the others,
// by dataTypeIndex: the fixed-size values of all types go in and out by one path.
inline constexpr std::array<std::uint8_t, 16> OST_BITS_WIDTHS = [] {
    std::array<std::uint8_t, 16> widths{};
    for (OstDataType code : ALL_OST_DATA_TYPES) {
        widths[dataTypeIndex(code)] = dispatchKnownDataType(code, [](auto tag) -> std::uint8_t {
            using T = typename decltype(tag)::type;
            if constexpr (hasOstBits<T>) {
                return sizeof(typename OstTypeTraits<T>::Bits);
            } else {
                return 0;
            }
        });
    }
    return widths;
}();

} // namespace Sarn
