#include "ostrel3/services/JSONText.h"

#include <json/writer.h>

namespace Ostrel3 {

namespace JSONText {

std::string TextForm(const Json::Value& value)
{
    if (value.isNull()) {
        return std::string();
    }
    if (value.isArray() || value.isObject()) {
        throw Json::LogicError("an array or an object has no text form");
    }
    return value.asString();
}

std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

} // namespace JSONText

} // namespace Ostrel3
