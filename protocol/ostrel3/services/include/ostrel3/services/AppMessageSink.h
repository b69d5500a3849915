#pragma once

#include <string>

namespace Ostrel3 {

// Where the protocol runtime shows what happens to its connections.
class AppMessageSink
{
public:
    virtual ~AppMessageSink() = default;

    virtual void DisplayMessage(const std::string& text) = 0;
};

} // namespace Ostrel3
