#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// The messages of named events. Parameter names in wire order.

struct EventCommandDeclaration
{
    static constexpr const char* commandWord = "Event";
    static constexpr const char* parameterNames[] = {"EventName", "EventData", nullptr};
};
using EventCommand = DeclaredMessage<FixedOrderMessage, EventCommandDeclaration>;

struct SubscribeEventDeclaration
{
    static constexpr const char* commandWord = "SubscribeEvent";
    static constexpr const char* parameterNames[] = {"EventName", nullptr};
};
using SubscribeEvent = DeclaredMessage<FixedOrderMessage, SubscribeEventDeclaration>;

struct UnsubscribeEventDeclaration
{
    static constexpr const char* commandWord = "UnsubscribeEvent";
    static constexpr const char* parameterNames[] = {"EventName", nullptr};
};
using UnsubscribeEvent = DeclaredMessage<FixedOrderMessage, UnsubscribeEventDeclaration>;

} // namespace Ostrel3
