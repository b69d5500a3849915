#include "ostrel3/services/Disco.h"

#include "ostrel3/wire/AsciiText.h"

namespace Ostrel3 {

const char* DiscoItemName(int selector)
{
    static constexpr const char* names[] = {"OstrelVersion", "IP",        "Port",        "Name",
                                            "MAC",           "Classname", "Node",        "SubnetMask",
                                            "Gateway",       "Dhcp",      "DeviceState", "Guid"};
    return selector >= 0 && selector < static_cast<int>(sizeof names / sizeof names[0]) ? names[selector]
                                                                                        : nullptr;
}

bool IsDiscoReplyWithInfo(const Message& message)
{
    return message.GetIsReply() && AsciiText::EqualsIgnoreCase(message.CommandWord(), "Disco") &&
           message.GetParameter("Guid") && message.GetParameter("IP");
}

} // namespace Ostrel3
