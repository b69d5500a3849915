#pragma once

#include <cstdint>
#include <cstring>

namespace Sarn {

// Reverse the byte order of a 16-, 32- and 64-bit value: host order (little-endian) to the
// framework's big-endian stream order and back.
constexpr std::uint16_t sarnswap16(std::uint16_t v)
{
    return static_cast<std::uint16_t>((v >> 8) | (v << 8));
}

constexpr std::uint32_t sarnswap32(std::uint32_t v)
{
    return ((v & 0x000000FFu) << 24) | ((v & 0x0000FF00u) << 8) | ((v & 0x00FF0000u) >> 8) |
           ((v & 0xFF000000u) >> 24);
}

constexpr std::uint64_t sarnswap64(std::uint64_t v)
{
    return (static_cast<std::uint64_t>(sarnswap32(static_cast<std::uint32_t>(v))) << 32) |
           sarnswap32(static_cast<std::uint32_t>(v >> 32));
}

// Big-endian bytes of an unsigned integer of 1, 2, 4 or 8 bytes, and back.
template <typename U>
inline U toBigEndian(U value)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return value;
#else
    if constexpr (sizeof(U) == 1) {
        return value;
    } else if constexpr (sizeof(U) == 2) {
        return static_cast<U>(sarnswap16(static_cast<std::uint16_t>(value)));
    } else if constexpr (sizeof(U) == 4) {
        return static_cast<U>(sarnswap32(static_cast<std::uint32_t>(value)));
    } else {
        static_assert(sizeof(U) == 8, "1, 2, 4 or 8 bytes");
        return static_cast<U>(sarnswap64(static_cast<std::uint64_t>(value)));
    }
#endif
}

template <typename U>
inline void storeBigEndian(U value, unsigned char* out)
{
    const U ordered = toBigEndian(value);
    std::memcpy(out, &ordered, sizeof(U));
}

template <typename U>
inline U loadBigEndian(const unsigned char* in)
{
    U ordered;
    std::memcpy(&ordered, in, sizeof(U));
    return toBigEndian(ordered);
}

// The IEEE bit patterns of the floating-point values, and back.
inline std::uint32_t floatBits(float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline std::uint64_t doubleBits(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline float floatFromBits(std::uint32_t bits)
{
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline double doubleFromBits(std::uint64_t bits)
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace Sarn
