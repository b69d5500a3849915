#pragma once

#include <json/value.h>

#include <string>

namespace Ostrel3 {

// The JSON-RPC object a connection is answering: whether it is one, and its id as text.
class IJSONMessageInfo
{
public:
    virtual ~IJSONMessageInfo() = default;

    virtual bool IsJSON() const = 0;
    virtual std::string GetJSONID() const = 0;
    // Stores the text form of a number or string id; any other id clears it.
    virtual void SetJSONID(const Json::Value& id) = 0;
};

} // namespace Ostrel3
