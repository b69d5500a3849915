#include "ostrel3/services/ListCommandRouter.h"

#include "ostrel3/services/CommandInterfaceMessages.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/services/ListMessages.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"

#include <cstring>

namespace Ostrel3 {

ListCommandRouter::ListCommandRouter(FolderModel* model, IOstrelLibrary* library,
                                     IConnectionContextProvider* provider,
                                     ISignalObserver<MessageSignalData>* aliasReceiver,
                                     ISignalObserver<MessageSignalData>* discoveredReceiver,
                                     ISignalObserver<MessageSignalData>* publisherReceiver,
                                     ISignalObserver<MessageSignalData>* presetReceiver,
                                     ISignalObserver<MessageSignalData>* replyReceiver)
    : FolderLookup(model, library, provider)
    , m_aliasReceiver(aliasReceiver)
    , m_discoveredReceiver(discoveredReceiver)
    , m_publisherReceiver(publisherReceiver)
    , m_presetReceiver(presetReceiver)
    , m_replyReceiver(replyReceiver)
{
    m_map.SetMessageSignalFactory(MessageSignalFactory("List", &m_listSignal, &ListCommand::Create));
    m_attachments.Attach(m_listSignal, static_cast<ISignalObserver<MessageSignalData>*>(this));
}

ListCommandRouter::ListCommandRouter(IOstrelLibrary* library, IConnectionContextProvider* provider,
                                     ISignalObserver<MessageSignalData>* aliasReceiver,
                                     ISignalObserver<MessageSignalData>* discoveredReceiver,
                                     ISignalObserver<MessageSignalData>* presetReceiver,
                                     ISignalObserver<MessageSignalData>* replyReceiver)
    : ListCommandRouter(nullptr, library, provider, aliasReceiver, discoveredReceiver, nullptr,
                        presetReceiver, replyReceiver)
{}

ListCommandRouter::~ListCommandRouter() = default;

void* ListCommandRouter::Implements(const char* interfaceName) const
{
    if (interfaceName && std::strcmp(interfaceName, "IListCommandRouterSignals") == 0) {
        return static_cast<IListCommandRouterSignals*>(const_cast<ListCommandRouter*>(this));
    }
    return nullptr;
}

void ListCommandRouter::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
}

void ListCommandRouter::SendError(MessageSignalData& data, const std::string& text)
{
    ErrorReply error;
    error.SetParameter("ErrorMessage", text.c_str());
    error.SetParameter("OriginalMessage", data.Text().c_str());
    BuildAndSendMessage(data.Source(), error, false, ErrorParser(), nullptr);
}

bool ListCommandRouter::ValidateParam(MessageSignalData& data, const char* name)
{
    if (data.Command()->GetParameter(name)) {
        return true;
    }
    SendError(data, std::string(name) + " missing.");
    return false;
}

void ListCommandRouter::PopulateParams(Message& typed, const MessageSignalData& data, const char* option)
{
    typed.SetParameter("ListParam", option);
    // Every parameter after the first (the list's kind), read in place.
    bool first = true;
    data.Command()->VisitParameters([&typed, &first](const char* name, const char* value) {
        if (!first) {
            typed.SetParameter(name, value);
        }
        first = false;
    });
}

void ListCommandRouter::RouteMessage(std::unique_ptr<Message> typed, MessageSignalData& data,
                                     ISignalObserver<MessageSignalData>* receiver)
{
    data.ReplaceCommand(std::move(typed));
    if (receiver) {
        receiver->SignalRaised(data);
    }
}

void ListCommandRouter::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    if (message->GetIsReply()) {
        if (m_replyReceiver) {
            data.PushSender(this);
            m_replyReceiver->SignalRaised(data);
            data.PopSender();
        }
        return;
    }
    if (!AsciiText::EqualsIgnoreCase(message->CommandWord(), "List") || !ValidateParam(data, "ListParam")) {
        return;
    }
    const std::string option = message->GetParameter("ListParam");
    std::unique_ptr<Message> typed;
    ISignalObserver<MessageSignalData>* receiver = nullptr;
    if (AsciiText::EqualsIgnoreCase(option, "Aliases")) {
        typed = ListAliases::Create();
        receiver = m_aliasReceiver;
    } else if (AsciiText::EqualsIgnoreCase(option, "Interfaces")) {
        typed = ListInterfaces::Create();
        receiver = m_aliasReceiver;
    } else if (AsciiText::EqualsIgnoreCase(option, "Discovered")) {
        typed = ListCommandDiscovered::Create();
        receiver = m_discoveredReceiver;
    } else if (AsciiText::EqualsIgnoreCase(option, "Publishers") && m_publisherReceiver) {
        typed = ListPublishers::Create();
        receiver = m_publisherReceiver;
    } else if (AsciiText::EqualsIgnoreCase(option, "Presets")) {
        typed = ListPresets::Create();
        receiver = m_presetReceiver;
    } else {
        SendError(data, UnrecognizedOption);
        return;
    }
    PopulateParams(*typed, data, option.c_str());
    RouteMessage(std::move(typed), data, receiver);
}

} // namespace Ostrel3
