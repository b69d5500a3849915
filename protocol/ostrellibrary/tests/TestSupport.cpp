#include "TestSupport.h"

#include "ostrellibrary/diagnostics/DebugTrace.h"

#include <cstdio>
#include <mutex>
#include <sstream>

namespace OstrelTest {

namespace {

// The library traces from its I/O threads while a test reads what was captured.
std::mutex captureMutex;
std::vector<std::string> capturedPieces;

void ignoreTrace(const char*, std::size_t) {}

void captureTrace(const char* text, std::size_t length)
{
    const std::lock_guard<std::mutex> lock(captureMutex);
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
    {
        const std::lock_guard<std::mutex> lock(captureMutex);
        capturedPieces.clear();
    }
    ostrellibrary::setDebugTraceSink(&captureTrace);
}

TraceCapture::~TraceCapture()
{
    ostrellibrary::setDebugTraceSink(&ignoreTrace);
}

std::vector<std::string> TraceCapture::pieces() const
{
    const std::lock_guard<std::mutex> lock(captureMutex);
    return capturedPieces;
}

std::string TraceCapture::text() const
{
    std::string all;
    for (const std::string& piece : pieces()) {
        all += piece;
    }
    return all;
}

} // namespace OstrelTest
