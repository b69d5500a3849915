#include "ostrel3/services/CommandInterfaceService.h"

#include "ostrel3/services/CommandInterfaceMessages.h"
#include "ostrel3/services/ExecuteAlias.h"
#include "ostrel3/services/ICombineMessageSignalMaps.h"
#include "ostrel3/services/ICommandInterface.h"
#include "ostrel3/services/IMessageMapLocator.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/MachineParser.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/exception.hpp>

#include <algorithm>
#include <cstring>

namespace Ostrel3 {

namespace {

bool is(const Message& message, const char* word)
{
    return AsciiText::EqualsIgnoreCase(message.CommandWord(), word);
}

} // namespace

CommandInterfaceService::CommandInterfaceService(FolderModel* model, IOstrelLibrary* library,
                                                 IConnectionContextProvider* provider,
                                                 ISignalObserver<MessageSignalData>* replyObserver,
                                                 IInterfaceKeyProvider* keyProvider,
                                                 IMessageMapLocator* locator)
    : FolderLookup(model, library, provider)
    , m_model(keyProvider)
    , m_locator(locator)
    , m_replyObserver(replyObserver)
{
    AttachSignals();
}

CommandInterfaceService::CommandInterfaceService(IOstrelLibrary* library,
                                                 IConnectionContextProvider* provider,
                                                 ISignalObserver<MessageSignalData>* replyObserver,
                                                 IInterfaceKeyProvider* keyProvider,
                                                 IMessageMapLocator* locator)
    : CommandInterfaceService(nullptr, library, provider, replyObserver, keyProvider, locator)
{}

CommandInterfaceService::~CommandInterfaceService() = default;

void CommandInterfaceService::AttachSignals()
{
    if (GetLibrary()) {
        m_attachments.Attach(GetLibrary()->GetConnectionSignal(),
                             static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
    }
    m_map.SetMessageSignalFactory(MessageSignalFactory("AddAlias", &m_addAliasSignal, &AddAlias::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("RemoveAlias", &m_removeAliasSignal, &RemoveAlias::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Call", &m_executeAliasSignal, &ExecuteAlias::Create));
    for (Signal<MessageSignalData>* signal : {&m_addAliasSignal, &m_removeAliasSignal, &m_executeAliasSignal,
                                              &m_listAliasesSignal, &m_listInterfacesSignal}) {
        m_attachments.Attach(*signal, static_cast<ISignalObserver<MessageSignalData>*>(this));
    }
}

void CommandInterfaceService::GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver)
{
    for (const MessageSignalFactory& factory : m_map.GetMessageSignals()) {
        receiver.SetMessageSignalFactory(factory);
    }
}

void* CommandInterfaceService::Implements(const char* interfaceName) const
{
    if (interfaceName && std::strcmp(interfaceName, "ICommandInterfaceSignals") == 0) {
        return static_cast<ICommandInterfaceSignals*>(const_cast<CommandInterfaceService*>(this));
    }
    return nullptr;
}

void CommandInterfaceService::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (!result.connected) {
        m_model.RemoveAlias(result.connection);
    }
}

void CommandInterfaceService::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    if (message->GetIsReply()) {
        if (m_replyObserver) {
            data.PushSender(this);
            m_replyObserver->SignalRaised(data);
            data.PopSender();
        }
        return;
    }
    if (is(*message, "AddAlias")) {
        ProcessAddAlias(data);
    } else if (is(*message, "RemoveAlias")) {
        ProcessRemoveAlias(data);
    } else if (is(*message, "Call")) {
        FixupCallParams(data);
        ExecuteInterface(data);
    } else if (is(*message, "List")) {
        ProcessList(data);
    }
}

void CommandInterfaceService::SendReply(MessageSignalData& data, const Message& reply)
{
    BuildAndSendMessage(data.Source(), reply, false, MachineParser(), data.GetSender());
}

void CommandInterfaceService::SendError(MessageSignalData& data, const std::string& text)
{
    ErrorReply error;
    error.SetParameter("ErrorMessage", text.c_str());
    error.SetParameter("OriginalMessage", data.Text().c_str());
    BuildAndSendMessage(data.Source(), error, false, ErrorParser(), data.GetSender());
}

bool CommandInterfaceService::ValidateParam(MessageSignalData& data, const char* name)
{
    if (data.Command()->GetParameter(name)) {
        return true;
    }
    SendError(data, std::string("\"") + name + " required.\"");
    return false;
}

void CommandInterfaceService::ProcessAddAlias(MessageSignalData& data)
{
    if (!ValidateParam(data, "InterfaceName") || !ValidateParam(data, "InterfaceVersion") ||
        !ValidateParam(data, "AliasName")) {
        return;
    }
    const Message& request = *data.Command();
    AddAlias reply;
    for (const char* name : {"AliasName", "DefaultArgs", "InterfaceName", "InterfaceVersion"}) {
        reply.SetParameter(name, request.GetParameter(name));
    }
    const char* aliasName = reply.GetParameter("AliasName");
    if (!m_model.AddAlias(data.Source(), aliasName, reply.GetParameter("DefaultArgs"),
                          reply.GetParameter("InterfaceName"), reply.GetParameter("InterfaceVersion"))) {
        SendError(data, InterfaceNotFound);
        return;
    }
    if (ICombineMessageSignalMaps* map = m_locator ? m_locator->GetMessageMap() : nullptr) {
        const std::string word = AsciiText::ToLower(aliasName);
        if (!map->HasMessageSignalFactory(word)) {
            map->SetMessageSignalFactory(
                MessageSignalFactory(word, &m_executeAliasSignal, &ExecuteAlias::Create));
            m_aliasWords.insert(word);
        }
    }
    SendReply(data, reply);
}

void CommandInterfaceService::ProcessRemoveAlias(MessageSignalData& data)
{
    if (!ValidateParam(data, "AliasName")) {
        return;
    }
    const Message& request = *data.Command();
    RemoveAlias reply;
    reply.SetParameter("AliasName", request.GetParameter("AliasName"));
    reply.SetParameter("DefaultArgs", request.GetParameter("DefaultArgs"));
    ICommandInterface* removed = nullptr;
    m_model.RemoveAlias(data.Source(), reply.GetParameter("AliasName"), removed);
    const std::string word = AsciiText::ToLower(reply.GetParameter("AliasName"));
    // The word goes only when this peer really dropped an alias of that name, no other
    // connection still holds one, and this service registered the word itself.
    ICombineMessageSignalMaps* map = m_locator ? m_locator->GetMessageMap() : nullptr;
    if (map && removed && !m_model.IsAliasInUse(word) && m_aliasWords.erase(word) != 0) {
        map->RemoveMessageSignalFactory(word);
    }
    SendReply(data, reply);
}

void CommandInterfaceService::FixupCallParams(MessageSignalData& data)
{
    std::vector<std::string> tokens;
    MachineParser().ParseLine(data.Text(), tokens);
    if (tokens.empty()) {
        return;
    }
    if (auto* call = dynamic_cast<ExecuteAlias*>(data.GetCommand())) {
        call->SetAliasName(tokens.front());
    }
}

void CommandInterfaceService::ExecuteInterface(MessageSignalData& data)
{
    const Message& request = *data.Command();
    const std::string aliasName = request.CommandWord();
    const AliasContainer::Entry entry = m_model.LookupInterface(data.Source(), aliasName);
    if (!entry.commandInterface) {
        SendError(data, AliasNotFound);
        return;
    }
    ExecuteAlias reply;
    reply.SetAliasName(aliasName);
    reply.AddAutoParameter(entry.defaultArgs.c_str());
    request.VisitParameters([&reply](const char*, const char* value) { reply.AddAutoParameter(value); });
    std::string failure;
    try {
        entry.commandInterface->Execute(reply.GetParameters());
        SendReply(data, reply);
        return;
    } catch (const boost::exception& exception) {
        failure = " threw exception: " + boost::diagnostic_information(exception);
    } catch (const std::exception& exception) {
        failure = std::string(" threw exception: ") + exception.what();
    } catch (...) {
        failure = " threw exception.";
    }
    SendError(data, "\"Interface " + aliasName + failure + "\"");
}

void CommandInterfaceService::ProcessList(MessageSignalData& data)
{
    const Message& request = *data.Command();
    const char* option = request.GetParameter("ListParam");
    if (!option) {
        return;
    }
    const ConnectionHandle connection = data.Source();
    if (AsciiText::EqualsIgnoreCase(option, "Aliases")) {
        std::vector<BatchListAliasItem> aliases;
        m_model.GetAliasesForConnection(connection, aliases);
        ListAliases list;
        if (aliases.empty()) {
            SendReply(data, list);
            return;
        }
        std::sort(aliases.begin(), aliases.end(), IsAliasFirst);
        list.SetParameter("ListParam", option);
        Batch batch = GetBatchService().BatchHeader(connection);
        for (const BatchListAliasItem& alias : aliases) {
            list.SetParameter("Name", alias.aliasName.c_str());
            list.SetParameter("InterfaceName", alias.interfaceName.c_str());
            list.SetParameter("InterfaceVersion", alias.interfaceVersion.c_str());
            list.SetParameter("DefaultArgs", alias.defaultArgs.c_str());
            GetBatchService().BatchSend(connection, list, batch);
        }
        GetBatchService().BatchTrailer(connection, batch);
        return;
    }
    if (AsciiText::EqualsIgnoreCase(option, "Interfaces")) {
        ListInterfaces list;
        list.SetParameter("ListParam", option);
        std::vector<ICommandInterface*> interfaces = m_model.GetInterfaceList();
        if (interfaces.empty()) {
            SendReply(data, list);
            return;
        }
        std::sort(interfaces.begin(), interfaces.end(),
                  [this](const ICommandInterface* first, const ICommandInterface* second) {
                      return m_model.IsInterfaceFirst(first, second);
                  });
        Batch batch = GetBatchService().BatchHeader(connection);
        for (ICommandInterface* commandInterface : interfaces) {
            list.SetParameter("InterfaceName", commandInterface->Name().c_str());
            list.SetParameter("InterfaceVersion", commandInterface->Version().c_str());
            GetBatchService().BatchSend(connection, list, batch);
        }
        GetBatchService().BatchTrailer(connection, batch);
    }
}

void CommandInterfaceService::SendAddAlias(ConnectionHandle connection, const char* interfaceName,
                                           const char* interfaceVersion, const char* aliasName,
                                           const char* defaultArgs)
{
    if (!interfaceName || !interfaceVersion || !aliasName) {
        return;
    }
    AddAlias message;
    message.SetParameter("InterfaceName", interfaceName);
    message.SetParameter("InterfaceVersion", interfaceVersion);
    message.SetParameter("AliasName", aliasName);
    message.SetParameter("DefaultArgs", defaultArgs);
    BuildAndSendMessage(connection, message, true, MachineParser(), this);
}

void CommandInterfaceService::SendRemoveAlias(ConnectionHandle connection, const char* aliasName)
{
    RemoveAlias message;
    message.SetParameter("AliasName", aliasName);
    BuildAndSendMessage(connection, message, true, MachineParser(), this);
}

void CommandInterfaceService::SendExecuteAlias(ConnectionHandle connection, const char* aliasName,
                                               const std::vector<std::string>& arguments)
{
    if (!aliasName) {
        return;
    }
    ExecuteAlias message;
    message.SetAliasName(aliasName);
    for (const std::string& argument : arguments) {
        message.AddAutoParameter(argument.c_str());
    }
    BuildAndSendMessage(connection, message, true, MachineParser(), this);
}

void CommandInterfaceService::SendListAliases(ConnectionHandle connection)
{
    ListAliases message;
    message.SetParameter("ListParam", "Aliases");
    BuildAndSendMessage(connection, message, true, MachineParser(), this);
}

void CommandInterfaceService::SendListInterfaces(ConnectionHandle connection)
{
    ListInterfaces message;
    message.SetParameter("ListParam", "Interfaces");
    BuildAndSendMessage(connection, message, true, MachineParser(), this);
}

} // namespace Ostrel3
