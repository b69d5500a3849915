#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// The messages of command interfaces and aliases. Parameter names in wire order.

struct AddAliasDeclaration
{
    static constexpr const char* commandWord = "AddAlias";
    static constexpr const char* parameterNames[] = {"InterfaceName", "InterfaceVersion", "AliasName",
                                                     "DefaultArgs", nullptr};
};
using AddAlias = DeclaredMessage<FixedOrderMessage, AddAliasDeclaration>;

struct RemoveAliasDeclaration
{
    static constexpr const char* commandWord = "RemoveAlias";
    static constexpr const char* parameterNames[] = {"AliasName", "DefaultArgs", nullptr};
};
using RemoveAlias = DeclaredMessage<FixedOrderMessage, RemoveAliasDeclaration>;

struct ListAliasesDeclaration
{
    static constexpr const char* commandWord = "List";
    static constexpr const char* parameterNames[] = {"ListParam",        "Name",        "InterfaceName",
                                                     "InterfaceVersion", "DefaultArgs", nullptr};
};
using ListAliases = DeclaredMessage<FixedOrderMessage, ListAliasesDeclaration>;

struct ListInterfacesDeclaration
{
    static constexpr const char* commandWord = "List";
    static constexpr const char* parameterNames[] = {"ListParam", "InterfaceName", "InterfaceVersion",
                                                     nullptr};
};
using ListInterfaces = DeclaredMessage<FixedOrderMessage, ListInterfacesDeclaration>;

} // namespace Ostrel3
