#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ostrellibrary {

// The big-endian readers and writers of the wire format. Wire<T> has three operations:
//   write(out, value)            appends the value's wire form to out;
//   read(bytes, position, value) reads it at position and advances position past it;
//   size(value)                  the number of bytes write appends.
// The number forms also have store(data, value), which writes at data (room made beforehand,
// for instance by appendRoom). Every form has writeTo(data, end, value), which writes the value
// at data when its wire form fits before end and gives the byte after it, or nullptr, having
// written nothing that counts, when it does not fit: the whole-message writers make room for a
// message once and let each value write itself in place.
// Integers travel big-endian, floating-point values as the big-endian bytes of their IEEE-754
// form, and classes (texts, blocks, addresses, records, lists) by their own encode, decode and
// getSize. Every read tests the remaining length first and throws NetworkException
// "Buffer too short for value" when the bytes end early, leaving position unchanged.

// Throws the decode error unless count bytes remain from position on.
inline void requireBytes(const ByteVector& bytes, std::size_t position, std::size_t count)
{
    if (position > bytes.size() || bytes.size() - position < count) {
        throw NetworkExceptionImpl(ErrorText::BufferTooShort);
    }
}

// Lengthens out by count bytes and gives the first of them, for a writer to fill at once.
inline unsigned char* appendRoom(ByteVector& out, std::size_t count)
{
    const std::size_t at = out.size();
    out.resize(at + count);
    return out.data() + at;
}

template <class T, class Enable = void>
struct Wire;

template <class T>
struct Wire<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    using Unsigned = std::make_unsigned_t<T>;
    static constexpr std::size_t Width = sizeof(T);

    static void write(ByteVector& out, T value)
    {
        const auto bits = static_cast<Unsigned>(value);
        for (std::size_t i = Width; i-- > 0;) {
            out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
        }
    }
    // Writes the value's Width bytes at data, most significant first.
    static void store(unsigned char* data, T value)
    {
        const Unsigned bits = inWireOrder(static_cast<Unsigned>(value));
        std::memcpy(data, &bits, Width);
    }
    static unsigned char* writeTo(unsigned char* data, unsigned char* end, T value)
    {
        if (static_cast<std::size_t>(end - data) < Width) {
            return nullptr;
        }
        store(data, value);
        return data + Width;
    }
    static void read(const ByteVector& bytes, std::size_t& position, T& value)
    {
        requireBytes(bytes, position, Width);
        value = static_cast<T>(fromBigEndian(bytes.data() + position));
        position += Width;
    }
    // The value of the Width bytes at data, most significant first.
    static Unsigned fromBigEndian(const unsigned char* data)
    {
        Unsigned bits;
        std::memcpy(&bits, data, Width);
        return inWireOrder(bits);
    }
    // The bits in the other of memory order and wire order (most significant byte first): the
    // same step turns a value into its wire form and a wire form into its value.
    static Unsigned inWireOrder(Unsigned bits)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        if constexpr (Width == 2) {
            return __builtin_bswap16(bits);
        } else if constexpr (Width == 4) {
            return __builtin_bswap32(bits);
        } else if constexpr (Width == 8) {
            return __builtin_bswap64(bits);
        }
        return bits;
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        return bits;
#else
        unsigned char bytes[Width];
        std::memcpy(bytes, &bits, Width);
        std::uint64_t ordered = 0;
        for (std::size_t i = 0; i < Width; ++i) {
            ordered = (ordered << 8) | bytes[i];
        }
        return static_cast<Unsigned>(ordered);
#endif
    }
    static constexpr std::size_t size(T)
    {
        return Width;
    }
};

template <class T>
struct Wire<T, std::enable_if_t<std::is_floating_point_v<T>>>
{
    static_assert(sizeof(T) == 4 || sizeof(T) == 8, "IEEE-754 single or double");
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

    static void write(ByteVector& out, T value) { Wire<Bits>::write(out, toBits(value)); }
    static void store(unsigned char* data, T value) { Wire<Bits>::store(data, toBits(value)); }
    static unsigned char* writeTo(unsigned char* data, unsigned char* end, T value)
    {
        return Wire<Bits>::writeTo(data, end, toBits(value));
    }
    static void read(const ByteVector& bytes, std::size_t& position, T& value)
    {
        Bits bits = 0;
        Wire<Bits>::read(bytes, position, bits);
        std::memcpy(&value, &bits, sizeof bits);
    }
    static constexpr std::size_t size(T) { return sizeof(T); }

private:
    static Bits toBits(T value)
    {
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
};

template <class T>
struct Wire<T, std::enable_if_t<std::is_class_v<T>>>
{
    static void write(ByteVector& out, const T& value) { value.encode(out); }
    static unsigned char* writeTo(unsigned char* data, unsigned char* end, const T& value)
    {
        return value.writeTo(data, end);
    }
    static void read(const ByteVector& bytes, std::size_t& position, T& value)
    {
        value.decode(bytes, position);
    }
    static std::size_t size(const T& value) { return value.getSize(); }
};

// writeTo for a value that only has encode: encoded into a scratch buffer, then copied.
template <class T>
unsigned char* writeThroughEncode(const T& value, unsigned char* data, unsigned char* end)
{
    ByteVector bytes;
    value.encode(bytes);
    if (static_cast<std::size_t>(end - data) < bytes.size()) {
        return nullptr;
    }
    if (!bytes.empty()) {
        std::memcpy(data, bytes.data(), bytes.size());
    }
    return data + bytes.size();
}

// Shorthands that deduce the type.
template <class T>
void writeValue(ByteVector& out, const T& value)
{
    Wire<T>::write(out, value);
}

template <class T>
T readValue(const ByteVector& bytes, std::size_t& position)
{
    T value{};
    Wire<T>::read(bytes, position, value);
    return value;
}

template <class T>
std::size_t wireSize(const T& value)
{
    return Wire<T>::size(value);
}

} // namespace ostrellibrary
