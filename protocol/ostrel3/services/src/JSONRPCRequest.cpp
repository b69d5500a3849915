#include "ostrel3/services/JSONRPCRequest.h"

#include "ostrel3/services/JSONText.h"

namespace Ostrel3 {

JSONRPCRequest::JSONRPCRequest(const Json::Value& object)
{
    if (!object.isObject() || !object.isMember("method") || object["method"].isNull()) {
        return;
    }
    m_method = JSONText::TextForm(object["method"]);
    m_id = object.get("id", Json::Value());
    m_params = object.get("params", Json::Value());
}

} // namespace Ostrel3
