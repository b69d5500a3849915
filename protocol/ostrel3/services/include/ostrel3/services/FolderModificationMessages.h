#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"

namespace Ostrel3 {

// The messages of reading and changing a parameter tree, and of blocks. Parameter names in
// wire order.

struct GetValueDeclaration
{
    static constexpr const char* commandWord = "Get";
    static constexpr const char* parameterNames[] = {"Path", "Format", "Value", nullptr};
};
using GetValue = DeclaredMessage<FixedOrderMessage, GetValueDeclaration>;

struct SetValueDeclaration
{
    static constexpr const char* commandWord = "Set";
    static constexpr const char* parameterNames[] = {"Path", "Value", "Format", nullptr};
};
using SetValue = DeclaredMessage<FixedOrderMessage, SetValueDeclaration>;

struct MultiGetValueDeclaration
{
    static constexpr const char* commandWord = "MGet";
    static constexpr const char* parameterNames[] = {"Path", "Value", "Format", "Type", nullptr};
};
using MultiGetValue = DeclaredMessage<FixedOrderMessage, MultiGetValueDeclaration>;

struct RecursiveMultiGetDeclaration
{
    static constexpr const char* commandWord = "RMGet";
    static constexpr const char* parameterNames[] = {"Path", "Value", "Format", "Type", nullptr};
};
using RecursiveMultiGet = DeclaredMessage<FixedOrderMessage, RecursiveMultiGetDeclaration>;

struct AddAttributeDeclaration
{
    static constexpr const char* commandWord = "Add";
    static constexpr const char* parameterNames[] = {"Type", "Path", "Value", "Format", nullptr};
};
using AddAttribute = DeclaredMessage<FixedOrderMessage, AddAttributeDeclaration>;

struct RemoveAttributeDeclaration
{
    static constexpr const char* commandWord = "Remove";
    static constexpr const char* parameterNames[] = {"Path", nullptr};
};
using RemoveAttribute = DeclaredMessage<FixedOrderMessage, RemoveAttributeDeclaration>;

// Announces ("Begin") and closes ("End") a block of "Size" raw bytes.
struct BinaryBlockDeclaration
{
    static constexpr const char* commandWord = "BinaryBlock";
    static constexpr const char* parameterNames[] = {"Marker", "Size", nullptr};
};
using BinaryBlock = DeclaredMessage<FixedOrderMessage, BinaryBlockDeclaration>;

// A text in one message.
struct RawTextDeclaration
{
    static constexpr const char* commandWord = "RawText";
    static constexpr const char* parameterNames[] = {"Value", nullptr};
};
using RawText = DeclaredMessage<FixedOrderMessage, RawTextDeclaration>;

} // namespace Ostrel3
