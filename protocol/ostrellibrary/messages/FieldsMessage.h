#pragma once

#include "ostrellibrary/messages/OstrelMessage.h"
#include "ostrellibrary/values/WireFields.h"

#include <tuple>

namespace ostrellibrary {

// A message whose payload is a fixed sequence of fields, written and read in order by their wire
// codecs (numbers, texts, blocks, addresses, network information, lists that read themselves).
// Base is OstrelMessage or a family's intermediate class.
template <class Base, class... Fields>
class FieldsMessage : public Base
{
public:
    void encodePayload(ByteVector& out) const override { _fields.encode(out); }
    void decodePayload(const ByteVector& bytes) override
    {
        std::size_t position = this->payloadOffset();
        _fields.decode(bytes, position);
    }
    std::size_t calculatePayloadLength() const override { return _fields.getSize(); }

protected:
    // Builds the header with flags, stores the fields and fixes the message length.
    FieldsMessage(unsigned short messageId, Flags flags, const OstrelAddress& source,
                  const OstrelAddress& destination, Fields... values)
        : Base(MessageHeader(messageId, source, destination))
        , _fields{std::tuple<Fields...>(std::move(values)...)}
    {
        if (flags != 0) {
            this->_header.setFlags(flags);
        }
        this->updateMessageLength();
    }
    explicit FieldsMessage(const ByteVector& bytes)
        : Base(MessageHeader(bytes))
    {
        std::size_t position = this->payloadOffset();
        _fields.decode(bytes, position);
    }

    template <std::size_t I>
    const auto& field() const
    {
        return std::get<I>(_fields.values);
    }
    // A field changed after construction; fields of varying size need updateMessageLength after.
    template <std::size_t I>
    auto& mutableField()
    {
        return std::get<I>(_fields.values);
    }

private:
    WireFields<Fields...> _fields;
};

} // namespace ostrellibrary
