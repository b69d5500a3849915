#pragma once

#include <json/value.h>

#include <string>

namespace Ostrel3 {

// How the JSON-RPC conversion writes JSON values as text.
namespace JSONText {

// The text form of a scalar: a string unchanged, a number in decimal as the JSON library
// writes it, "true" or "false", the empty text for null. Raises Json::LogicError for an
// array or an object.
std::string TextForm(const Json::Value& value);

// The compact text of a value: no white space, object members in ascending byte order of
// their names, no line end.
std::string Compact(const Json::Value& value);

} // namespace JSONText

} // namespace Ostrel3
