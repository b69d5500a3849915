#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Reads typed values of state variables of the addressed object. Payload: entry count (UWord), the entries.
class MultiSVGetBase : public ContainerMessage<MessageIds::MultiSVGet, SVValueList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Asks by SV id: each entry an SV id (UWord).
class MultiSVGet final : public ContainerMessageForm<MultiSVGetBase, &EntryReaders::readId, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

// The values asked for: each entry the SV id, the data type code and the value (SVInfo).
class MultiSVGetInformation final
    : public ContainerMessageForm<MultiSVGetBase, &EntryReaders::readSVInfo, MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
