#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"
#include "ostrel3/wire/InOrderMessage.h"
#include "ostrel3/wire/VarArgsMessage.h"

// Message classes that services of the library declare, in the shape the tests need.
namespace Ostrel3Test {

using Ostrel3::DeclaredMessage;

struct GetDeclaration
{
    static constexpr const char* commandWord = "Get";
    static constexpr const char* parameterNames[] = {"Path", "Format", "Value", nullptr};
};
using GetValue = DeclaredMessage<Ostrel3::FixedOrderMessage, GetDeclaration>;

struct SetDeclaration
{
    static constexpr const char* commandWord = "Set";
    static constexpr const char* parameterNames[] = {"Path", "Value", "Format", nullptr};
};
using SetValue = DeclaredMessage<Ostrel3::FixedOrderMessage, SetDeclaration>;

struct DiscoDeclaration
{
    static constexpr const char* commandWord = "Disco";
    static constexpr const char* parameterNames[] = {
        "OstrelVersion", "FirmwareVersion", "IP",      "Port", "Name",        "MAC",  "Classname",
        "Node",          "SubnetMask",      "Gateway", "Dhcp", "DeviceState", "Guid", nullptr};
};
using Disco = DeclaredMessage<Ostrel3::InOrderMessage, DiscoDeclaration>;

struct UnrecognizedDeclaration
{
    static constexpr const char* commandWord = "Unrecognized";
    static constexpr const char* parameterNames[] = {"Unrecognized", nullptr};
};
using Unrecognized = DeclaredMessage<Ostrel3::FixedOrderMessage, UnrecognizedDeclaration>;

struct ErrorDeclaration
{
    static constexpr const char* commandWord = "Error";
    static constexpr const char* parameterNames[] = {"OriginalMessage", "ErrorMessage", nullptr};
};
using ErrorReply = DeclaredMessage<Ostrel3::FixedOrderMessage, ErrorDeclaration>;

struct BatchDeclaration
{
    static constexpr const char* commandWord = "Batch";
    static constexpr const char* parameterNames[] = {"BatchID", "Marker", "Message", nullptr};
};
using Batch = DeclaredMessage<Ostrel3::FixedOrderMessage, BatchDeclaration>;

struct CommandWordWithSeparatorDeclaration
{
    static constexpr const char* commandWord = "A^B";
    static constexpr const char* parameterNames[] = {"Value", nullptr};
};
using CommandWordWithSeparator =
    DeclaredMessage<Ostrel3::FixedOrderMessage, CommandWordWithSeparatorDeclaration>;

} // namespace Ostrel3Test
