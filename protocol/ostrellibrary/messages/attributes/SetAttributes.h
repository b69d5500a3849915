#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Writes attributes of the addressed node, VD or object. Payload: entry count (UWord), the entries.
class SetAttributesBase : public ContainerMessage<MessageIds::SetAttributes, SVValueList>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Each entry an attribute id, a data type code and the value (AttributeInfo).
class SetAttributes final
    : public ContainerMessageForm<SetAttributesBase, &EntryReaders::readAttributeInfo, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
