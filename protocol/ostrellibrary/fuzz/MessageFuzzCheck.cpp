/*
 * The input is decoded and written, the written bytes are decoded and written again, and the two
 * writings are compared. An input that does not decode and a message that refuses encoding both
 * count as passed. Only NetworkException is caught, so another exception leaves checkMessageBytes.
 */
#include "MessageFuzzCheck.h"

#include "ostrellibrary/codec/Exception.h"
#include "ostrellibrary/messages/MessageDecoder.h"

#include <typeinfo>

namespace OstrelFuzz {

namespace {

using ostrellibrary::ByteVector;
using ostrellibrary::MessageDecoder;
using ostrellibrary::NetworkException;
using ostrellibrary::OstrelMessage;

constexpr std::size_t SequenceNumberOffset = 23;

// The encoded message, or empty when encoding refuses a value that does not fit its field (a
// received text of more units than may be sent).
ByteVector encodeOrEmpty(const OstrelMessage& message)
{
    ByteVector bytes;
    try {
        message.encode(bytes);
    } catch (const NetworkException&) {
        bytes.clear();
    }
    return bytes;
}

bool sameApartFromSequenceNumber(ByteVector a, ByteVector b)
{
    // Offset 23 plus two bytes needs a size of at least 25 before the bytes below are touched. An
    // empty second writing, left by a refused encoding, differs in size and so counts as a
    // mismatch.
    if (a.size() != b.size() || a.size() < SequenceNumberOffset + 2) {
        return false;
    }
    // The parameters are copies, so levelling the two bytes leaves the caller's vectors unchanged.
    a[SequenceNumberOffset] = b[SequenceNumberOffset];
    a[SequenceNumberOffset + 1] = b[SequenceNumberOffset + 1];
    return a == b;
}

} // namespace

std::string checkMessageBytes(const std::uint8_t* data, std::size_t size)
{
    const ByteVector input(data, data + size);
    std::unique_ptr<OstrelMessage> first;
    try {
        first = MessageDecoder::decode(input);
    } catch (const NetworkException&) {
        return {};
    }

    const ByteVector written = encodeOrEmpty(*first);
    if (written.empty()) {
        return {};
    }
    ByteVector payload;
    first->encodePayload(payload);
    if (payload.size() != first->calculatePayloadLength()) {
        return "payload length " + std::to_string(first->calculatePayloadLength()) + " but " +
               std::to_string(payload.size()) + " bytes written";
    }

    std::unique_ptr<OstrelMessage> second;
    try {
        second = MessageDecoder::decode(written);
    } catch (const NetworkException& error) {
        return std::string("a written message does not decode: ") + error.getText();
    }
    const OstrelMessage& firstMessage = *first;
    const OstrelMessage& secondMessage = *second;
    // On these references typeid gives the class of the object itself, so a request that came back
    // as a separate information class is reported.
    if (typeid(secondMessage) != typeid(firstMessage)) {
        return "a written message decodes to another class";
    }
    if (!sameApartFromSequenceNumber(written, encodeOrEmpty(*second))) {
        return "a written message does not write the same bytes again";
    }
    return {};
}

} // namespace OstrelFuzz
