#pragma once

#include "ostrel3/wire/MessageParameter.h"

#include <string>
#include <vector>

namespace Ostrel3 {

// A named, versioned command a node offers; peers call it through aliases.
class ICommandInterface
{
public:
    virtual ~ICommandInterface() = default;

    virtual std::string Name() const = 0;
    virtual std::string Version() const = 0;
    // Runs the command with the alias's default arguments (p0) and the call's (p1, ...).
    // May throw; the caller answers with an error.
    virtual void Execute(const std::vector<MessageParameter>& parameters) = 0;
};

} // namespace Ostrel3
