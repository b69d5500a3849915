#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Reads the values of state variables as texts. Payload: entry count (UWord), the entries.
class MultiSVGetValueStringBase : public ContainerMessage<MessageIds::MultiSVGetValueString, ValueStringList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Asks by SV id: each entry an SV id (UWord), like the other get requests. Its list holds
// SVIDValueString records; only their ids travel, and received ids come back with empty texts.
class MultiSVGetValueString final
    : public ContainerMessageForm<MultiSVGetValueStringBase, &EntryReaders::readValueStringRequest, 0>
{
public:
    MultiSVGetValueString(const OstrelAddress& source, const OstrelAddress& destination,
                          const ValueStringList& entries);
    explicit MultiSVGetValueString(const ByteVector& bytes);

    void encodePayload(ByteVector& out) const override;
    std::size_t calculatePayloadLength() const override { return 2 + 2 * entries().size(); }
};

// The texts asked for: each entry an SV id (UWord) and its text (STRING).
class MultiSVGetValueStringInformation final
    : public ContainerMessageForm<MultiSVGetValueStringBase, &ValueStringList::readOwnForm,
                                  MessageHeader::InformationFlag>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
