#pragma once

#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"
#include "ostrel3/wire/VarArgsMessage.h"

namespace Ostrel3 {

// The messages of subscriptions, publishing, meters, syncs and the firmware-update mode.
// Parameter names are listed in wire order.

struct SubscribeDeclaration
{
    static constexpr const char* commandWord = "Subscribe";
    static constexpr const char* parameterNames[] = {"Path", "Format", "InitialValues", nullptr};
};
using Subscribe = DeclaredMessage<FixedOrderMessage, SubscribeDeclaration>;

struct UnsubscribeDeclaration
{
    static constexpr const char* commandWord = "Unsubscribe";
    static constexpr const char* parameterNames[] = {"Path", nullptr};
};
using Unsubscribe = DeclaredMessage<FixedOrderMessage, UnsubscribeDeclaration>;

struct PublishDeclaration
{
    static constexpr const char* commandWord = "Publish";
    static constexpr const char* parameterNames[] = {"Change", "Path", "Value", "Format", nullptr};
};
using Publish = DeclaredMessage<FixedOrderMessage, PublishDeclaration>;

struct AckDeclaration
{
    static constexpr const char* commandWord = "Ack";
    static constexpr const char* parameterNames[] = {"Ack", nullptr};
};
using Ack = DeclaredMessage<FixedOrderMessage, AckDeclaration>;

struct ParameterSyncDeclaration
{
    static constexpr const char* commandWord = "ParamSync";
    static constexpr const char* parameterNames[] = {"Path", "State", nullptr};
};
using ParameterSync = DeclaredMessage<FixedOrderMessage, ParameterSyncDeclaration>;

// A "Meters" request carries no parameter; its reply lists the meter values as p0, p1, ...
struct GetMetersDeclaration
{
    static constexpr const char* commandWord = "Meters";
    static constexpr const char* parameterNames[] = {nullptr};
};
using GetMeters = DeclaredMessage<VarArgsMessage, GetMetersDeclaration>;

// A JSON document carried as one parameter.
struct JSONSyncDeclaration
{
    static constexpr const char* commandWord = "Sync";
    static constexpr const char* parameterNames[] = {"JSON", nullptr};
};
using JSONSync = DeclaredMessage<FixedOrderMessage, JSONSyncDeclaration>;

struct FirmwareUpdateModeDeclaration
{
    static constexpr const char* commandWord = "EnterFirmwareUpdateMode";
    static constexpr const char* parameterNames[] = {nullptr};
};
using FirmwareUpdateMode = DeclaredMessage<FixedOrderMessage, FirmwareUpdateModeDeclaration>;

} // namespace Ostrel3
