#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Values of state variables as 16-bit percentages, carried unchanged. Payload: entry count (UWord), then per
// entry the SV id and the percentage (UWord each, SVIDValue).
class MultiSVSetPercentBase : public ContainerMessage<MessageIds::MultiSVSetPercent, SVValueList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Sets the values.
class MultiSVSetPercent final
    : public ContainerMessageForm<MultiSVSetPercentBase, &EntryReaders::readSVIDValue, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

// The information form of the set.
class MultiSVSetPercentInformation final
    : public ContainerMessageForm<MultiSVSetPercentBase, &EntryReaders::readSVIDValue,
                                  MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
