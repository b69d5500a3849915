#include "ostrel3/services/JSONToOstrel3Converter.h"

#include "ostrel3/services/IJSONMessageInfo.h"
#include "ostrel3/services/JSONText.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/IProtocol.h"
#include "ostrel3/wire/Log.h"

#include <json/reader.h>

#include <exception>

namespace Ostrel3 {

namespace {

// The elements of an array in order, or the member values of an object by ascending name.
std::vector<Json::Value> elementsOf(const Json::Value& value)
{
    std::vector<Json::Value> elements;
    if (value.isArray()) {
        for (const Json::Value& element : value) {
            elements.push_back(element);
        }
    } else if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            elements.push_back(value[name]);
        }
    }
    return elements;
}

// Parses with the strict settings: no comments, an array or object at the root, no
// omitted values, no numeric keys. On failure, message holds the first error's text.
bool parseStrictly(const std::string& document, Json::Value& root, std::string& message)
{
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    Json::Reader reader(Json::Features::strictMode());
    try {
        if (reader.parse(document, root, false)) {
            return true;
        }
    } catch (const std::exception& exception) {
        // The reader gives up on documents nested too deeply by throwing.
        message = exception.what();
        return false;
    }
    const auto errors = reader.getStructuredErrors();
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    message = errors.empty() ? std::string("Parse error") : errors.front().message;
    return false;
}

} // namespace

JSONToOstrel3Converter::JSONToOstrel3Converter(IProtocol& protocol, IOstrelLibrary* library, bool reliable)
    : m_protocol(protocol)
    , m_library(library)
    , m_reliable(reliable)
{}

void JSONToOstrel3Converter::ParseAndConvertJSONRPC(ConnectionHandle connection, const std::string& document,
                                                    IJSONMessageInfo& info)
{
    Json::Value root;
    std::string message;
    if (!parseStrictly(document, root, message)) {
        const Json::Value id = root.isObject() ? root.get("id", Json::Value()) : Json::Value();
        SendErrorResponse(connection, ParseErrorCode, message, id);
        return;
    }
    ExtractMethods(connection, root, info);
}

void JSONToOstrel3Converter::ExtractMethods(ConnectionHandle connection, const Json::Value& value,
                                            IJSONMessageInfo& info)
{
    if (value.isObject()) {
        JSONRPC_TYPE type = NotJSONRPC;
        if (!isJSONRPC(value.getMemberNames(), type)) {
            ExtractInner(connection, value, info);
            return;
        }
        std::string line;
        try {
            line = ConvertJSONRPC(connection, value, type, info);
        } catch (const Json::Exception& exception) {
            // One object with an element that has no text form; the others still go.
            SendErrorResponse(connection, InvalidParamsCode, exception.what(),
                              value.get("id", Json::Value()));
            return;
        }
        if (!line.empty()) {
            m_protocol.MessageReceived(connection, m_reliable, line);
        }
        return;
    }
    if (value.isArray()) {
        ExtractInner(connection, value, info);
    }
}

void JSONToOstrel3Converter::ExtractInner(ConnectionHandle connection, const Json::Value& value,
                                          IJSONMessageInfo& info)
{
    for (const Json::Value& element : elementsOf(value)) {
        ExtractMethods(connection, element, info);
    }
}

bool JSONToOstrel3Converter::isJSONRPC(const std::vector<std::string>& memberNames, JSONRPC_TYPE& type)
{
    type = NotJSONRPC;
    bool isRPC = false;
    for (const std::string& name : memberNames) {
        if (name == "jsonrpc") {
            isRPC = true;
        } else if (type == NotJSONRPC) {
            if (name == "error") {
                type = ErrorResponse;
            } else if (name == "method") {
                type = Request;
            } else if (name == "result") {
                type = Response;
            }
        }
    }
    if (!isRPC) {
        type = NotJSONRPC;
    }
    return isRPC;
}

std::string JSONToOstrel3Converter::ConvertJSONRPC(ConnectionHandle, const Json::Value& object,
                                                   JSONRPC_TYPE type, IJSONMessageInfo& info)
{
    std::string line;
    switch (type) {
    case ErrorResponse:
        line = ConvertResponseToError(JSONRPCResponse(object));
        break;
    case Response:
        line = ConvertResponseToReply(JSONRPCResponse(object));
        break;
    case Request:
        line = ConvertRequestToCommand(JSONRPCRequest(object));
        break;
    default:
        return std::string();
    }
    info.SetJSONID(object.get("id", Json::Value()));
    return line;
}

std::string JSONToOstrel3Converter::ConvertRequestToCommand(const JSONRPCRequest& request)
{
    std::string line = request.Method();
    for (const Json::Value& element : elementsOf(request.Params())) {
        line += '^';
        line += JSONText::TextForm(element);
    }
    return line;
}

std::string JSONToOstrel3Converter::ConvertResponseToReply(const JSONRPCResponse& response)
{
    std::string line;
    bool first = true;
    for (const Json::Value& element : elementsOf(response.Result())) {
        line += first ? '@' : '^';
        line += JSONText::TextForm(element);
        first = false;
    }
    return line;
}

std::string JSONToOstrel3Converter::ConvertResponseToError(const JSONRPCResponse& response)
{
    std::string line = "@Error";
    const Json::Value& error = response.Error();
    if (!error.isObject()) {
        return line;
    }
    const std::string message = JSONText::TextForm(error.get("message", Json::Value()));
    if (!message.empty()) {
        line += "^" + message;
    }
    const std::string code = JSONText::TextForm(error.get("code", Json::Value()));
    if (!code.empty()) {
        line += "^" + code;
    }
    return line;
}

void JSONToOstrel3Converter::SendErrorResponse(ConnectionHandle connection, int code,
                                               const std::string& message, const Json::Value& id)
{
    Json::Value error(Json::objectValue);
    error["code"] = code;
    error["message"] = message;
    Json::Value response(Json::objectValue);
    response["jsonrpc"] = "2.0";
    response["error"] = error;
    response["id"] = id;
    if (m_library) {
        m_library->SendData(connection, ToBytes(JSONText::Compact(response) + "\n"));
    } else {
        Log::Warning("JSON-RPC error response without a transport: " + message);
    }
}

} // namespace Ostrel3
