#include "ostrel3/wire/MessageHandlerService.h"

#include "ostrel3/wire/Log.h"

#include "ostrel3/wire/LineTokens.h"
#include "ostrel3/wire/VarArgsMessage.h"

namespace Ostrel3 {

MessageHandlerService::MessageHandlerService(const MessageSignalMap& map, const IReportInterface* sender)
    : m_map(map)
    , m_sender(sender)
{}

namespace {

// The token buffers of the dispatches running on this thread: a dispatch that an observer
// starts from within a raise (an embedded line) takes a buffer of its own.
class DispatchTokens
{
public:
    DispatchTokens()
    {
        std::vector<std::unique_ptr<LineTokens>>& free = freeBuffers();
        if (free.empty()) {
            m_tokens = std::make_unique<LineTokens>();
        } else {
            m_tokens = std::move(free.back());
            free.pop_back();
        }
    }
    ~DispatchTokens() { freeBuffers().push_back(std::move(m_tokens)); }

    DispatchTokens(const DispatchTokens&) = delete;
    DispatchTokens& operator=(const DispatchTokens&) = delete;

    LineTokens& operator*() { return *m_tokens; }

private:
    static std::vector<std::unique_ptr<LineTokens>>& freeBuffers()
    {
        thread_local std::vector<std::unique_ptr<LineTokens>> buffers;
        return buffers;
    }

    std::unique_ptr<LineTokens> m_tokens;
};

} // namespace

void MessageHandlerService::RaiseSignal(MessageHandlerArgs& args) const
{
    DispatchTokens buffer;
    LineTokens& tokens = *buffer;
    args.parser.Tokenise(args.line, tokens, IParser::NoMaximum);
    if (tokens.Empty() || tokens.View(0).empty()) {
        return;
    }
    const MessageSignalFactory* factory = m_map.FindMessageSignalFactory(tokens.View(0));
    bool reply = tokens.View(0)[0] == '@';
    if (!factory || !factory->MessageFactory()) {
        tokens.Assign({"Unrecognized", args.line});
        factory = m_map.FindMessageSignalFactory(tokens.View(0));
        reply = false;
        if (!factory || !factory->MessageFactory()) {
            return;
        }
    }
    std::unique_ptr<Message> message = factory->MessageFactory()();
    if (!message) {
        return;
    }
    if (reply) {
        message->SetIsReply(true);
    }
    message->AssignReceived(tokens);
    Signal<MessageSignalData>* signal = factory->MessageSignal();
    if (!signal) {
        return;
    }
    MessageSignalData data(MessageSignalData::ReferToText(), args.connection, args.reliable, args.line,
                           std::move(message), m_sender);
    try {
        signal->Raise(data);
        args.rawTextSize = data.GetRawTextSize();
        args.rawBinarySize = data.GetRawBinarySize();
    } catch (const std::exception& exception) {
        // A failing observer ends this raise only; the next line is dispatched as usual.
        // Only the command word is logged: values may be secrets (Wi-Fi provisioning).
        Log::Warning("handling a \"" + std::string(tokens.View(0)) +
                     "\" message failed: " + exception.what());
    } catch (...) {
        Log::Warning("handling a \"" + std::string(tokens.View(0)) + "\" message failed");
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
                message.SetParameter(tokens[i].c_str(), tokens[i].c_str());
            }
        }
        return;
    }
    auto* varArgs =
        message.MessageType() == Message::VarArgsKind ? dynamic_cast<VarArgsMessage*>(&message) : nullptr;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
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
