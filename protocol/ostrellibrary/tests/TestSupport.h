#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/messages/OstrelMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OstrelTest {

// "00 1A ff" as bytes.
ostrellibrary::ByteVector hex(const std::string& text);
// Bytes as "00 1A FF".
std::string toHex(const ostrellibrary::ByteVector& bytes);

// The whole encoded message, and its payload (the bytes after the header).
ostrellibrary::ByteVector encoded(const ostrellibrary::OstrelMessage& message);
ostrellibrary::ByteVector encodedPayload(const ostrellibrary::OstrelMessage& message);

// Collects the library's trace output while it lives; outside one, tests trace nowhere.
class TraceCapture
{
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Every piece of trace text so far, in order (the library may trace from other threads).
    std::vector<std::string> pieces() const;
    std::string text() const;
};

} // namespace OstrelTest

// Expects statement to throw ostrellibrary::NetworkException with the given text.
#define EXPECT_NETWORK_ERROR(statement, expectedText)                                                        \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "no NetworkException from " #statement;                                         \
        } catch (const ostrellibrary::NetworkException& error) {                                             \
            EXPECT_EQ(std::string(error.getText()), std::string(expectedText));                              \
        }                                                                                                    \
    } while (false)
