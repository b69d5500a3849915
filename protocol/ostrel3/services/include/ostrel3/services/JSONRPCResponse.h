#pragma once

#include <json/value.h>

namespace Ostrel3 {

// The parts of a JSON-RPC response object: result, error and id (each null when absent).
class JSONRPCResponse
{
public:
    explicit JSONRPCResponse(const Json::Value& object);

    const Json::Value& Result() const { return m_result; }
    const Json::Value& Error() const { return m_error; }
    const Json::Value& Id() const { return m_id; }

private:
    Json::Value m_result;
    Json::Value m_error;
    Json::Value m_id;
};

} // namespace Ostrel3
