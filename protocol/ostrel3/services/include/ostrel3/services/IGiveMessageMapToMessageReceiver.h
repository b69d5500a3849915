#pragma once

namespace Ostrel3 {

class ICombineMessageSignalMaps;

// A service (or host) that registers command words: it hands each entry of its own message
// map to the receiver, in its map's order.
class IGiveMessageMapToMessageReceiver
{
public:
    virtual ~IGiveMessageMapToMessageReceiver() = default;

    virtual void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) = 0;
};

} // namespace Ostrel3
