#include "ostrel3/services/JSONRPCResponse.h"

namespace Ostrel3 {

JSONRPCResponse::JSONRPCResponse(const Json::Value& object)
{
    if (!object.isObject()) {
        return;
    }
    m_result = object.get("result", Json::Value());
    m_error = object.get("error", Json::Value());
    m_id = object.get("id", Json::Value());
}

} // namespace Ostrel3
