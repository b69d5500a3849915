/*
 * Turns a received line into a message object and raises it on the signal found for its command
 * word. RaiseSignal parses the line, lets ConstructMessage look up the factory and create the
 * message, fills it through PopulateParams and raises it. BuildMessage takes ready tokens through
 * the same two steps and leaves the raising to its caller.
 */
#include "ostrel3/core/MessageHandlerService.h"

#include "ostrel3/core/Log.h"

#include "ostrel3/core/VarArgsMessage.h"

namespace Ostrel3 {

MessageHandlerService::MessageHandlerService(const MessageSignalMap& map, const IReportInterface* sender)
    : m_map(map)
    , m_sender(sender)
{}

void MessageHandlerService::RaiseSignal(MessageHandlerArgs& args) const
{
    std::vector<std::string> tokens;
    args.parser.ParseLine(args.line, tokens, IParser::NoMaximum);
    if (tokens.empty() || tokens.front().empty()) {
        return;
    }
    MessageSignalFactory factory;
    std::unique_ptr<Message> message = ConstructMessage(tokens.front(), factory);
    // An unknown word is raised as Unrecognized with the whole line as its single value. If the
    // map has no entry for that either, the line is dropped.
    if (!message) {
        tokens = {"Unrecognized", args.line};
        message = ConstructMessage(tokens.front(), factory);
        if (!message) {
            return;
        }
    }
    PopulateParams(*message, tokens);
    Signal<MessageSignalData>* signal = factory.MessageSignal();
    if (!signal) {
        return;
    }
    // The data takes over the message here, so the local pointer must not be used afterwards.
    MessageSignalData data(args.connection, args.reliable, args.line, std::move(message), m_sender);
    try {
        signal->Raise(data);
        // These sizes are read only after a raise that did not throw; after an exception args
        // keeps the values it had.
        args.rawTextSize = data.GetRawTextSize();
        args.rawBinarySize = data.GetRawBinarySize();
    } catch (const std::exception& exception) {
        // A failing observer ends this raise only; the next line is dispatched as usual.
        // Only the command word is logged: values may be secrets (Wi-Fi provisioning).
        Log::Warning("handling a \"" + tokens.front() + "\" message failed: " + exception.what());
    } catch (...) {
        Log::Warning("handling a \"" + tokens.front() + "\" message failed");
    }
}

std::unique_ptr<Message> MessageHandlerService::ConstructMessage(const std::string& command,
                                                                 MessageSignalFactory& factory) const
{
    factory = m_map.GetMessageSignalFactory(command);
    if (!factory.MessageFactory()) {
        return nullptr;
    }
    std::unique_ptr<Message> message = factory.MessageFactory()();
    // The reply flag must be set before PopulateParams runs, which reads it to choose between name
    // and value pairs and a plain list.
    if (message && !command.empty() && command[0] == '@') {
        message->SetIsReply(true);
    }
    return message;
}

void MessageHandlerService::PopulateParams(Message& message, const std::vector<std::string>& tokens)
{
    const std::vector<std::string> names = message.AllParameterNames();
    if (message.MessageType() == Message::InOrderKind) {
        if (message.GetIsReply()) {
            // Name and value pairs; a lone last name is dropped.
            for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
                message.SetParameter(tokens[i].c_str(), tokens[i + 1].c_str());
            }
        } else {
            // A query lists the names it asks for.
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                // The name doubles as the value, since an in-order message refuses null. A command
                // writes values only, so the names asked for are what it writes back out.
                message.SetParameter(tokens[i].c_str(), tokens[i].c_str());
            }
        }
        return;
    }
    auto* varArgs =
        message.MessageType() == Message::VarArgsKind ? dynamic_cast<VarArgsMessage*>(&message) : nullptr;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        // Values are matched by position. With two names and four values, the last two become p0
        // and p1 in a message with automatic parameters and are dropped in others.
        if (i - 1 < names.size()) {
            message.SetParameter(names[i - 1].c_str(), tokens[i].c_str());
        } else if (varArgs) {
            varArgs->AddAutoParameter(tokens[i].c_str());
        }
    }
}

std::unique_ptr<Message> MessageHandlerService::BuildMessage(const std::vector<std::string>& tokens,
                                                             MessageSignalFactory& factory) const
{
    if (tokens.empty()) {
        return nullptr;
    }
    std::unique_ptr<Message> message = ConstructMessage(tokens.front(), factory);
    if (message) {
        PopulateParams(*message, tokens);
    }
    return message;
}

} // namespace Ostrel3
