#pragma once

#include "ostrellibrary/messages/OstrelMessage.h"

namespace ostrellibrary {

// A message whose payload is one counted list or keyed collection of entries. The request and the
// information form of a family share the id and the container type and differ in how they read
// the entries (ContainerMessageForm).
template <unsigned short Id, class Container>
class ContainerMessage : public OstrelMessage
{
public:
    using ContainerType = Container;
    using Entry = typename Container::value_type;
    using EntryReader = typename Container::EntryReader;
    static constexpr unsigned short MessageId = Id;

    // The number of entries (the items of a collection), modulo 65536.
    unsigned short getEntryCount() const { return static_cast<unsigned short>(_entries.size()); }
    // The entry at index; std::out_of_range past the end.
    const Entry& getEntryAt(unsigned short index) const { return _entries.at(index); }
    const Container& getValueGroups() const { return _entries; }

    void encodePayload(ByteVector& out) const override { _entries.encode(out); }
    std::size_t calculatePayloadLength() const override { return _entries.getSize(); }

protected:
    // Builds the header with flags and keeps a deep copy of the entries.
    ContainerMessage(const OstrelAddress& source, const OstrelAddress& destination, const Container& entries,
                     Flags flags)
        : OstrelMessage(MessageHeader(Id, source, destination))
        , _entries(entries)
    {
        if (flags != 0) {
            _header.setFlags(flags);
        }
        updateMessageLength();
    }
    // The header only; the form decodes the entries.
    explicit ContainerMessage(const ByteVector& bytes)
        : OstrelMessage(MessageHeader(bytes))
    {}

    // Appends the entries read from the payload of bytes, each read by read.
    void decodeEntries(const ByteVector& bytes, EntryReader read)
    {
        std::size_t position = payloadOffset();
        _entries.decode(bytes, position, read);
    }

    Container _entries;
};

// The request or information form of a container message family: Flags are the header flags its
// constructor sets (MessageHeader::InformationFlag for the reply), Read how it reads one entry.
template <class Base, typename Base::EntryReader Read, Flags FormFlags>
class ContainerMessageForm : public Base
{
public:
    ContainerMessageForm(const OstrelAddress& source, const OstrelAddress& destination,
                         const typename Base::ContainerType& entries)
        : Base(source, destination, entries, FormFlags)
    {}
    explicit ContainerMessageForm(const ByteVector& bytes)
        : Base(bytes)
    {
        this->decodeEntries(bytes, Read);
    }

    void decodePayload(const ByteVector& bytes) override { this->decodeEntries(bytes, Read); }
};

} // namespace ostrellibrary
