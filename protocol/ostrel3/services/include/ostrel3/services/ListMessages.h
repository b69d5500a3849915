#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"
#include "ostrel3/wire/VarArgsMessage.h"

namespace Ostrel3 {

// The "List" messages whose "ListParam" selects what is listed. Parameter names in wire order.

// Every received "List" request, before it is routed by its option.
struct ListCommandDeclaration
{
    static constexpr const char* commandWord = "List";
    static constexpr const char* parameterNames[] = {"ListParam", nullptr};
};
using ListCommand = DeclaredMessage<VarArgsMessage, ListCommandDeclaration>;

struct ListCommandDiscoveredDeclaration
{
    static constexpr const char* commandWord = "List";
    static constexpr const char* parameterNames[] = {"ListParam", nullptr};
};
using ListCommandDiscovered = DeclaredMessage<FixedOrderMessage, ListCommandDiscoveredDeclaration>;

struct ListPublishersDeclaration
{
    static constexpr const char* commandWord = "List";
    static constexpr const char* parameterNames[] = {"ListParam", "Path", "Format", nullptr};
};
using ListPublishers = DeclaredMessage<FixedOrderMessage, ListPublishersDeclaration>;

struct ListPresetsDeclaration
{
    static constexpr const char* commandWord = "List";
    static constexpr const char* parameterNames[] = {"ListParam", "PresetKey", "PresetDesc", "Dirty",
                                                     nullptr};
};
using ListPresets = DeclaredMessage<FixedOrderMessage, ListPresetsDeclaration>;

} // namespace Ostrel3
