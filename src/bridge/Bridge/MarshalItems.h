#pragma once

#include "ostrel3/services/Disco.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <boost/uuid/uuid.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Ostrel3 {

// The events the protocol side hands to the GUI thread. Every item holds copies of texts and
// bytes only (no framework object): the I/O thread builds it, the GUI thread applies it.

// The fields of every item that stands for a received message.
struct ReplyItemBase
{
    bool isReply = false;
    ConnectionHandle source = nullptr;
};

// A connection to a loudspeaker closed.
struct NodeDisconnectedItem
{
    boost::uuids::uuid uuid{};
    ConnectionHandle source = nullptr;
};

// A connection to a loudspeaker was made: the GUI thread builds its device and console.
struct NodeDiscoveredItem : NodeDisconnectedItem
{
    std::uint16_t nodeID = 0;
    Disco disco;
};

// A value a loudspeaker reported for the state variable at a console path.
struct ModifyValueItem
{
    std::string path;
    std::string value;
    ConnectionHandle source = nullptr;
    bool reliable = true;
};

struct SetIPItem : ReplyItemBase
{
    std::string mac;
    bool dhcp = false;
    std::string ip;
    std::string subnetMask;
    std::string gateway;
};

struct RebootItem : ReplyItemBase
{
    std::string mac;
};

struct GoodbyeItem : ReplyItemBase
{
    std::string reason;
};

// A Disco message's twelve items (all but "Node"), in the order of names.
struct DiscoItem : ReplyItemBase
{
    static constexpr std::array<const char*, 12> names = {
        "OstrelVersion", "FirmwareVersion", "IP",      "Port", "Name",        "MAC",
        "Classname",     "SubnetMask",      "Gateway", "Dhcp", "DeviceState", "Guid"};
    std::array<std::string, 12> texts;
};

struct SubscribeItem : ReplyItemBase
{
    std::string path;
};

struct UnsubscribeItem : ReplyItemBase
{
    std::string path;
};

// A meter reply: its parameters' values in order (their names are not looked at).
struct GetMetersItem : ReplyItemBase
{
    std::vector<std::string> values;
};

struct JSONSyncItem : ReplyItemBase
{
    std::string json;
};

struct FirmwareUpdateModeItem : ReplyItemBase
{};

using MarshalItem = std::variant<NodeDisconnectedItem, NodeDiscoveredItem, ModifyValueItem, SetIPItem,
                                 RebootItem, GoodbyeItem, DiscoItem, SubscribeItem, UnsubscribeItem,
                                 GetMetersItem, JSONSyncItem, FirmwareUpdateModeItem>;

// Replies the GUI thread has nothing to do with: an address set, a reboot, a goodbye, a
// discovery answer, a subscription made or dropped. Every loudspeaker answers discovery every
// second or so, so these are not handed over: each would wake the GUI thread for nothing.
template <typename Item>
inline constexpr bool IsAcknowledgement =
    std::is_same_v<Item, SetIPItem> || std::is_same_v<Item, RebootItem> ||
    std::is_same_v<Item, GoodbyeItem> || std::is_same_v<Item, DiscoItem> ||
    std::is_same_v<Item, SubscribeItem> || std::is_same_v<Item, UnsubscribeItem>;

inline bool ChangesGui(const MarshalItem& item)
{
    return std::visit([](const auto& held) { return !IsAcknowledgement<std::decay_t<decltype(held)>>; },
                      item);
}

// A received text as an owned copy; null reads as empty.
inline std::string ItemText(const char* text)
{
    return text ? std::string(text) : std::string();
}

} // namespace Ostrel3
