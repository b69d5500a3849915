#pragma once

#include <exception>
#include <string>

namespace ostrellibrary {

// The texts of the library's exceptions.
namespace ErrorText {
// Received bytes end before a value is complete.
inline constexpr const char* BufferTooShort = "Buffer too short for value";
// A received header's length byte does not reach past its own fields.
inline constexpr const char* HeaderLengthTooShort = "Header length shorter than its fields";
// A received store identifier has a data type code other than UWord (3) or String (9).
inline constexpr const char* UnknownStoreIdentifier = "Unknown store identifier data type";
// A received message id that no message class has.
inline constexpr const char* UnknownMessageId = "Unknown message id";
// Encoding: a text has more 16-bit units than its length field counts.
inline constexpr const char* TextTooLong = "Text too long for its length field";
// Encoding: a block has more bytes than its length field counts.
inline constexpr const char* BlockTooLong = "Block too long for its length field";
// Encoding: a list has more entries than its count field counts.
inline constexpr const char* TooManyEntries = "Too many entries for their count field";
// Encoding: the optional header fields do not fit the one-byte header length.
inline constexpr const char* HeaderTooLong = "Header too long for its length byte";
// A stream announces a message shorter than its header or longer than the receiver accepts.
inline constexpr const char* MessageLengthOutOfRange = "Message length out of range";
} // namespace ErrorText

// Base of the library's exceptions.
class Exception : public std::exception
{
public:
    ~Exception() override = default;
    // The stored message text.
    virtual const std::string& getText() const = 0;
    const char* what() const noexcept override { return getText().c_str(); }
};

// What callers catch: every decode and encode failure of the wire format, and socket failures.
class NetworkException : public Exception
{};

// Holds the text of an exception of the class Base.
template <class Base>
class ExceptionImpl : public Base
{
public:
    explicit ExceptionImpl(std::string text)
        : _text(std::move(text))
    {}
    const std::string& getText() const override { return _text; }

private:
    std::string _text;
};

// What the library throws. Construction writes the text to the trace output, literally.
class NetworkExceptionImpl : public ExceptionImpl<NetworkException>
{
public:
    explicit NetworkExceptionImpl(const std::string& text);
};

} // namespace ostrellibrary
