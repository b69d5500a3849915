#pragma once

#include "ostrel3/services/JSONRPCRequest.h"
#include "ostrel3/services/JSONRPCResponse.h"
#include "ostrel3/wire/ConnectionHandle.h"

#include <json/value.h>

#include <string>
#include <vector>

namespace Ostrel3 {

class IJSONMessageInfo;
class IOstrelLibrary;
class IProtocol;

// Turns a JSON document received on a connection into text lines: requests become command
// lines, responses reply lines, error responses "Error" reply lines. Each line is handed to
// the protocol's MessageReceived (and so dispatched) at once, with the object's id stored in
// the info so that replies made meanwhile carry it. Built on the stack for one document.
class JSONToOstrel3Converter
{
public:
    enum JSONRPC_TYPE
    {
        NotJSONRPC = 0,
        Request = 1,
        Response = 2,
        ErrorResponse = 3
    };

    // The JSON-RPC error codes this converter answers with.
    static constexpr int ParseErrorCode = -32700;
    static constexpr int InvalidParamsCode = -32602;

    JSONToOstrel3Converter(IProtocol& protocol, IOstrelLibrary* library, bool reliable);

    // Parses the document strictly and dispatches its JSON-RPC objects in document order.
    // A document that does not parse is answered with a -32700 error response; an object
    // whose method, params or result element is an array or an object is not dispatched and
    // is answered with a -32602 error response.
    void ParseAndConvertJSONRPC(ConnectionHandle connection, const std::string& document,
                                IJSONMessageInfo& info);

    void ExtractMethods(ConnectionHandle connection, const Json::Value& value, IJSONMessageInfo& info);
    void ExtractInner(ConnectionHandle connection, const Json::Value& value, IJSONMessageInfo& info);

    // True for a JSON-RPC object (it has "jsonrpc"); the type is set by the first of
    // "error", "method" and "result" among the names taken in ascending order.
    static bool isJSONRPC(const std::vector<std::string>& memberNames, JSONRPC_TYPE& type);

    // The line of one JSON-RPC object; stores the object's id in the info.
    std::string ConvertJSONRPC(ConnectionHandle connection, const Json::Value& object, JSONRPC_TYPE type,
                               IJSONMessageInfo& info);
    static std::string ConvertRequestToCommand(const JSONRPCRequest& request);
    static std::string ConvertResponseToReply(const JSONRPCResponse& response);
    static std::string ConvertResponseToError(const JSONRPCResponse& response);

private:
    void SendErrorResponse(ConnectionHandle connection, int code, const std::string& message,
                           const Json::Value& id);

    IProtocol& m_protocol;
    IOstrelLibrary* m_library;
    bool m_reliable;
};

} // namespace Ostrel3
