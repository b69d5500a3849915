#pragma once

namespace Ostrel3 {

class ICombineMessageSignalMaps;

// Finds the node's combined message map (the library owner's), or none.
class IMessageMapLocator
{
public:
    virtual ~IMessageMapLocator() = default;

    virtual ICombineMessageSignalMaps* GetMessageMap() = 0;
};

} // namespace Ostrel3
