#include "ostrel3/services/Ostrel3ToJSONConverter.h"

#include "ostrel3/services/IJSONMessageInfo.h"
#include "ostrel3/services/JSONText.h"
#include "ostrel3/wire/MachineParser.h"

#include <json/value.h>

namespace Ostrel3 {

std::string Ostrel3ToJSONConverter::ParseAndConvert(const std::string& line, const IJSONMessageInfo* info)
{
    std::vector<std::string> tokens;
    MachineParser().ParseLine(line, tokens);
    Json::Value object(Json::objectValue);
    object["jsonrpc"] = "2.0";
    object["method"] = tokens.empty() ? std::string() : tokens.front();
    if (tokens.size() > 1) {
        Json::Value params(Json::arrayValue);
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            params.append(tokens[i]);
        }
        object["params"] = params;
    } else {
        object["params"] = Json::Value();
    }
    object["id"] = info && !info->GetJSONID().empty() ? Json::Value(info->GetJSONID()) : Json::Value();
    return JSONText::Compact(object);
}

} // namespace Ostrel3
