#include "TestSupport.h"

#include "ostrellibrary/diagnostics/DebugTrace.h"

#include <cstdio>
#include <sstream>

namespace OstrelTest {

namespace {

std::vector<std::string> capturedPieces;

void ignoreTrace(const char*, std::size_t) {}

void captureTrace(const char* text, std::size_t length)
{
    capturedPieces.emplace_back(text, length);
}

// Decode errors trace their text; the tests provoke thousands of them.
const bool traceSilenced = (ostrellibrary::setDebugTraceSink(&ignoreTrace), true);

} // namespace

ostrellibrary::ByteVector hex(const std::string& text)
{
    ostrellibrary::ByteVector bytes;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) {
        bytes.push_back(static_cast<unsigned char>(std::stoul(byte, nullptr, 16)));
    }
    return bytes;
}

std::string toHex(const ostrellibrary::ByteVector& bytes)
{
    std::string text;
    char digits[4];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        if (!text.empty()) {
            text += ' ';
        }
        text += digits;
    }
    return text;
}

ostrellibrary::ByteVector encoded(const ostrellibrary::OstrelMessage& message)
{
    ostrellibrary::ByteVector bytes;
    message.encode(bytes);
    return bytes;
}

ostrellibrary::ByteVector encodedPayload(const ostrellibrary::OstrelMessage& message)
{
    ostrellibrary::ByteVector bytes;
    message.encodePayload(bytes);
    return bytes;
}

TraceCapture::TraceCapture()
{
    (void)traceSilenced;
    capturedPieces.clear();
    ostrellibrary::setDebugTraceSink(&captureTrace);
}

TraceCapture::~TraceCapture()
{
    ostrellibrary::setDebugTraceSink(&ignoreTrace);
}

const std::vector<std::string>& TraceCapture::pieces() const
{
    return capturedPieces;
}

std::string TraceCapture::text() const
{
    std::string all;
    for (const std::string& piece : capturedPieces) {
        all += piece;
    }
    return all;
}

} // namespace OstrelTest
