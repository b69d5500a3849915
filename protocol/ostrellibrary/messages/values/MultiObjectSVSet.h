#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Typed SV values of several objects at once. Payload: object count (UWord), then per object its
// address (ULong), its entry count (UWord) and its entries (SV id, data type code, value). The
// same object address may occur in several items.
class MultiObjectSVSetBase : public ContainerMessage<MessageIds::MultiObjectSVSet, ObjectSVCollection>
{
public:
    unsigned short getObjectCount() const { return getEntryCount(); }
    // These take an object index; std::out_of_range past the end.
    unsigned short getObjectEntryCount(unsigned short object) const
    {
        return entries().at(object).getValueGroups().getCount();
    }
    unsigned int getObjectAddress(unsigned short object) const { return entries().at(object).getKey(); }
    const BaseValueGroup& getEntryAt(unsigned short object, unsigned short entry) const
    {
        return entries().at(object).getValueGroups().at(entry);
    }
    using ContainerMessage::getEntryAt;

protected:
    using ContainerMessage::ContainerMessage;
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
