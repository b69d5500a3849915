#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// The library owner's built-in messages (besides "Disco"). Parameter names in wire order.

// Frames a group of messages: "Begin", then the members, then "End", under one id.
struct BatchDeclaration
{
    static constexpr const char* commandWord = "Batch";
    static constexpr const char* parameterNames[] = {"BatchID", "Marker", "Message", nullptr};
};
using Batch = DeclaredMessage<FixedOrderMessage, BatchDeclaration>;

// The answer to a line whose command word nobody registered: the whole line.
struct UnrecognizedDeclaration
{
    static constexpr const char* commandWord = "Unrecognized";
    static constexpr const char* parameterNames[] = {"Unrecognized", nullptr};
};
using Unrecognized = DeclaredMessage<FixedOrderMessage, UnrecognizedDeclaration>;

// A refused request: the request's line and the error text.
struct ErrorReplyDeclaration
{
    static constexpr const char* commandWord = "Error";
    static constexpr const char* parameterNames[] = {"OriginalMessage", "ErrorMessage", nullptr};
};
using ErrorReply = DeclaredMessage<FixedOrderMessage, ErrorReplyDeclaration>;

struct RebootDeclaration
{
    static constexpr const char* commandWord = "Reboot";
    static constexpr const char* parameterNames[] = {"MAC", nullptr};
};
using Reboot = DeclaredMessage<FixedOrderMessage, RebootDeclaration>;

struct SetIPDeclaration
{
    static constexpr const char* commandWord = "SetIP";
    static constexpr const char* parameterNames[] = {"MAC", "Dhcp", "IP", "SubnetMask", "Gateway", nullptr};
};
using SetIP = DeclaredMessage<FixedOrderMessage, SetIPDeclaration>;

struct GoodbyeDeclaration
{
    static constexpr const char* commandWord = "Goodbye";
    static constexpr const char* parameterNames[] = {"GoodbyeReason", nullptr};
};
using Goodbye = DeclaredMessage<FixedOrderMessage, GoodbyeDeclaration>;

} // namespace Ostrel3
