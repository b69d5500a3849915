#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Attributes of several state variables of the addressed object. Payload: SV count (UWord), then per SV its
// id (UWord), its entry count (UWord) and its entries.
class MultiSVGetAttributesBase
    : public ContainerMessage<MessageIds::MultiSVGetAttributes, SVAttributeCollection>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Asks for attributes by id: each entry an attribute id (UWord).
class MultiSVGetAttributes final
    : public ContainerMessageForm<MultiSVGetAttributesBase, &EntryReaders::readId, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

// The attributes asked for: each entry an attribute id, a data type code and the value.
class MultiSVGetAttributesInformation final
    : public ContainerMessageForm<MultiSVGetAttributesBase, &EntryReaders::readAttributeInfo,
                                  MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
