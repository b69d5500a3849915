#pragma once

#include <json/value.h>

#include <string>

namespace Ostrel3 {

// The parts of a JSON-RPC request object: its method (as text), id and params.
class JSONRPCRequest
{
public:
    // Empty unless the object has a "method" that is not null.
    explicit JSONRPCRequest(const Json::Value& object);

    const std::string& Method() const { return m_method; }
    const Json::Value& Id() const { return m_id; }
    const Json::Value& Params() const { return m_params; }

private:
    std::string m_method;
    Json::Value m_id;
    Json::Value m_params;
};

} // namespace Ostrel3
