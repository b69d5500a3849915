#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Typed values of state variables of the addressed object. Payload: entry count (UWord), then per entry the
// SV id (UWord), the data type code (UByte) and the value (SVInfo).
class MultiSVSetBase : public ContainerMessage<MessageIds::MultiSVSet, SVValueList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Sets the values.
class MultiSVSet final : public ContainerMessageForm<MultiSVSetBase, &EntryReaders::readSVInfo, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

// The information form of the set.
class MultiSVSetInformation final
    : public ContainerMessageForm<MultiSVSetBase, &EntryReaders::readSVInfo, MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
