#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/InOrderMessage.h"

namespace Ostrel3 {

// "Disco": how a node asks others to identify themselves and how it answers. A query names
// the items it wants (each valued by its own name); a reply carries name and value pairs.
// The table lists every item in the order a query for all of them uses.
struct DiscoDeclaration
{
    static constexpr const char* commandWord = "Disco";
    static constexpr const char* parameterNames[] = {
        "OstrelVersion", "FirmwareVersion", "IP",      "Port", "Name",        "MAC",  "Classname",
        "Node",          "SubnetMask",      "Gateway", "Dhcp", "DeviceState", "Guid", nullptr};
};
using Disco = DeclaredMessage<InOrderMessage, DiscoDeclaration>;

// The name of the item a Disco selector code (IOstrelLibraryOwnerService::DISCO_PARAM)
// stands for, or null for a code without item.
const char* DiscoItemName(int selector);

// True for a received Disco reply that carries a node's identity: a reply whose command
// word is "Disco" (case ignored) with both a "Guid" and an "IP".
bool IsDiscoReplyWithInfo(const Message& message);

} // namespace Ostrel3
