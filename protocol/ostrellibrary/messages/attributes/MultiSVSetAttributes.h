#pragma once

#include "ostrellibrary/messages/ContainerMessage.h"
#include "ostrellibrary/messages/MessageIds.h"
#include "ostrellibrary/values/EntryReaders.h"
#include "ostrellibrary/values/ValueGroupLists.h"

namespace ostrellibrary {

// Writes attributes of several state variables of the addressed object. Payload: SV count (UWord), then per
// SV its id (UWord), its entry count (UWord) and its entries.
class MultiSVSetAttributesBase
    : public ContainerMessage<MessageIds::MultiSVSetAttributes, SVAttributeCollection>
{
protected:
    using ContainerMessage::ContainerMessage;
};

// Each entry an attribute id, a data type code and the value (AttributeInfo).
class MultiSVSetAttributes final
    : public ContainerMessageForm<MultiSVSetAttributesBase, &EntryReaders::readAttributeInfo, 0>
{
public:
    using ContainerMessageForm::ContainerMessageForm;
};

} // namespace ostrellibrary
