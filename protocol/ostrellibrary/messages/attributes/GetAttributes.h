#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Attributes of the addressed node, VD or object. Payload: entry count (UWord), the entries.
class GetAttributesBase : public ContainerMessage<MessageIds::GetAttributes, SVValueList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Asks for attributes by id: each entry an attribute id (UWord).
class GetAttributes final : public ContainerMessageForm<GetAttributesBase, &EntryReaders::readId, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

// The attributes asked for: each entry an attribute id, a data type code and the value (AttributeInfo).
class GetAttributesInformation final
    : public ContainerMessageForm<GetAttributesBase, &EntryReaders::readAttributeInfo,
                                  MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
