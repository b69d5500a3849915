#pragma once

#include "ostrellibrary/codec/Wire.h"
#include "ostrellibrary/messages/OstrelMessage.h"

#include <atomic>
#include <mutex>

namespace ostrellibrary {

// A message whose payload is one counted list or keyed collection of entries. The request and the
// information form of a family share the id and the container type and differ in how they read
// the entries (ContainerMessageForm).
//
// A message built to be sent refers to the caller's entries, which must stay unchanged while the
// message is used (messages are built, encoded and dropped in one go); entries handed over as a
// temporary, entries decoded from bytes and the entries of a copied message are the message's own.
// A family may keep the entries it receives in a flat form of its own and build the entries from
// it only when they are asked for (deferEntries, buildEntries).
template <unsigned short Id, class Container>
class ContainerMessage : public OstrelMessage
{
public:
    using ContainerType = Container;
    using Entry = typename Container::value_type;
    using EntryReader = typename Container::EntryReader;
    static constexpr unsigned short MessageId = Id;

    // The number of entries (the items of a collection), modulo 65536.
    unsigned short getEntryCount() const { return static_cast<unsigned short>(entries().size()); }
    // The entry at index; std::out_of_range past the end.
    const Entry& getEntryAt(unsigned short index) const { return entries().at(index); }
    const Container& getValueGroups() const { return entries(); }

    // Makes room for the whole payload once, as long as the header says it is, and lets the entries
    // write themselves in place; when they need more room than that, they are measured and written
    // again.
    void encodePayload(ByteVector& out) const override
    {
        const Container& written = entries();
        const std::size_t start = out.size();
        // A little more than that, so that the last records too are written in whole words.
        std::size_t room = storedPayloadLength() + 16;
        try {
            for (int attempt = 0; attempt < 2; ++attempt) {
                unsigned char* data = appendRoom(out, room);
                if (const unsigned char* end = written.writeTo(data, data + room)) {
                    out.resize(start + static_cast<std::size_t>(end - data));
                    return;
                }
                out.resize(start);
                room = written.getSize();
            }
        } catch (...) {
            out.resize(start);
            throw;
        }
        written.encode(out);
    }
    std::size_t calculatePayloadLength() const override { return entries().getSize(); }

protected:
    // Builds the header with flags and refers to the entries.
    ContainerMessage(const OstrelAddress& source, const OstrelAddress& destination, const Container& entries,
                     Flags flags)
        : OstrelMessage(MessageHeader(Id, source, destination))
        , _entries(&entries)
    {
        setUp(flags);
    }
    // The same with entries that become the message's own.
    ContainerMessage(const OstrelAddress& source, const OstrelAddress& destination, Container&& entries,
                     Flags flags)
        : OstrelMessage(MessageHeader(Id, source, destination))
        , _ownEntries(std::move(entries))
    {
        setUp(flags);
    }
    // The header only; the form decodes the entries.
    explicit ContainerMessage(const ByteVector& bytes)
        : OstrelMessage(MessageHeader(bytes))
    {}
    // A copy owns a copy of the entries.
    ContainerMessage(const ContainerMessage& other)
        : OstrelMessage(other)
        , _ownEntries(other.entries())
    {}
    ContainerMessage& operator=(const ContainerMessage& other)
    {
        if (this != &other) {
            Container copy(other.entries());
            OstrelMessage::operator=(other);
            _ownEntries = std::move(copy);
            _entries = &_ownEntries;
            _deferred.store(false, std::memory_order_relaxed);
        }
        return *this;
    }

    // Appends the entries read from the payload of bytes, each read by read.
    void decodeEntries(const ByteVector& bytes, EntryReader read)
    {
        entries(); // entries left to be built are built first
        std::size_t position = payloadOffset();
        _ownEntries.decode(bytes, position, read);
        _entries = &_ownEntries;
    }
    // What the form's constructor from received bytes does: decodeEntries, unless the family hides
    // it with a flat form of its own.
    void decodeReceived(const ByteVector& bytes, EntryReader read) { decodeEntries(bytes, read); }

    // For a family that keeps received entries in a flat form of its own: the message's own
    // entries are dropped and built from that form on first use, by buildEntries.
    void deferEntries()
    {
        if (!_ownEntries.empty()) {
            _ownEntries = Container();
        }
        _entries = &_ownEntries;
        _deferred.store(true, std::memory_order_release);
    }
    // Appends the entries of the family's flat form.
    virtual void buildEntries(Container&) const {}

    // The entries, built first when they were deferred (by one caller; the others wait for it).
    const Container& entries() const
    {
        if (_deferred.load(std::memory_order_acquire)) {
            std::lock_guard<std::mutex> lock(_building);
            if (_deferred.load(std::memory_order_relaxed)) {
                buildEntries(_ownEntries);
                _deferred.store(false, std::memory_order_release);
            }
        }
        return *_entries;
    }

private:
    void setUp(Flags flags)
    {
        if (flags != 0) {
            _header.setFlags(flags);
        }
        updateMessageLength();
    }

    mutable Container _ownEntries; // built from the flat form by a const reader, under _building
    const Container* _entries = &_ownEntries;
    mutable std::atomic<bool> _deferred{false};
    mutable std::mutex _building;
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
    ContainerMessageForm(const OstrelAddress& source, const OstrelAddress& destination,
                         typename Base::ContainerType&& entries)
        : Base(source, destination, std::move(entries), FormFlags)
    {}
    explicit ContainerMessageForm(const ByteVector& bytes)
        : Base(bytes)
    {
        this->decodeReceived(bytes, Read);
    }

    void decodePayload(const ByteVector& bytes) override { this->decodeEntries(bytes, Read); }
};

} // namespace ostrellibrary
