#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ObjectSVTable.h"
#include "ostrellibrary/values/ValueGroupLists.h"

#include <stdexcept>

namespace ostrellibrary {

// Typed SV values of several objects at once. Payload: object count (UWord), then per object its
// address (ULong), its entry count (UWord) and its entries (SV id, data type code, value). The
// same object address may occur in several items.
//
// A received message keeps its payload in a flat table (ObjectSVTable): the counts, addresses and
// values are read in place (getValueAt), and the record objects are made the first time something
// asks for them (getEntryAt, getValueGroups, encoding the message again).
class MultiObjectSVSetBase : public ContainerMessage<MessageIds::MultiObjectSVSet, ObjectSVCollection>
{
public:
    unsigned short getObjectCount() const
    {
        return _received ? static_cast<unsigned short>(_table.getObjectCount()) : getEntryCount();
    }
    // These take an object index; std::out_of_range past the end.
    unsigned short getObjectEntryCount(unsigned short object) const
    {
        return _received ? static_cast<unsigned short>(_table.getEntryCount(object))
                         : entries().at(object).getValueGroups().getCount();
    }
    unsigned int getObjectAddress(unsigned short object) const
    {
        return _received ? _table.getObjectAddress(object) : entries().at(object).getKey();
    }
    const BaseValueGroup& getEntryAt(unsigned short object, unsigned short entry) const
    {
        return entries().at(object).getValueGroups().at(entry);
    }
    using ContainerMessage::getEntryAt;
    // The value at entry of object, read in place; std::out_of_range past either end. Only a
    // received message has its values in this form: std::logic_error for one built to be sent.
    SVValueView getValueAt(unsigned short object, unsigned short entry) const
    {
        if (!_received) {
            throw std::logic_error("MultiObjectSVSet::getValueAt: the message was not received");
        }
        return _table.getEntry(object, entry);
    }

protected:
    using ContainerMessage::ContainerMessage;

    // Received bytes go to the table.
    void decodeReceived(const ByteVector& bytes, EntryReader)
    {
        std::size_t position = payloadOffset();
        _table.decode(bytes, position);
        _received = true;
        deferEntries();
    }
    // Further payloads join the table of a received message (its entries are built again), or
    // the entries of a message built to be sent.
    void decodeEntries(const ByteVector& bytes, EntryReader read)
    {
        if (_received) {
            decodeReceived(bytes, read);
        } else {
            ContainerMessage::decodeEntries(bytes, read);
        }
    }
    void buildEntries(ObjectSVCollection& entries) const override { _table.build(entries); }

private:
    ObjectSVTable _table;
    bool _received = false;
};

class MultiObjectSVSet final : public ContainerMessageForm<MultiObjectSVSetBase, &EntryReaders::readSVInfo, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

class MultiObjectSVSetInformation final
    : public ContainerMessageForm<MultiObjectSVSetBase, &EntryReaders::readSVInfo,
                                  MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
