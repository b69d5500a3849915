#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Reads values of state variables as 16-bit percentages. Payload: entry count (UWord), the entries.
class MultiSVGetPercentBase : public ContainerMessage<MessageIds::MultiSVGetPercent, SVValueList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Asks by SV id: each entry an SV id (UWord).
class MultiSVGetPercent final : public ContainerMessageForm<MultiSVGetPercentBase, &EntryReaders::readId, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

// The values asked for: each entry the SV id and the percentage (UWord each, SVIDValue).
class MultiSVGetPercentInformation final
    : public ContainerMessageForm<MultiSVGetPercentBase, &EntryReaders::readSVIDValue,
                                  MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
