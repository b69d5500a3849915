#pragma once

#include <string>

namespace Ostrel3 {

class IJSONMessageInfo;

// Turns a text line sent while a JSON-RPC request is answered into a JSON-RPC object:
// "jsonrpc" "2.0", "method" the command word (with its "@" for a reply), "params" the other
// tokens as strings (null without any), "id" the answered object's id as a string (null
// without one). Compact text, no line end.
class Ostrel3ToJSONConverter
{
public:
    static std::string ParseAndConvert(const std::string& line, const IJSONMessageInfo* info);
};

} // namespace Ostrel3
