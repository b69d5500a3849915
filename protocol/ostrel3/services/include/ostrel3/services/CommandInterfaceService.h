#pragma once

#include "ostrel3/services/CommandInterfaceModel.h"
#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/ICommandInterfaceService.h"
#include "ostrel3/services/ICommandInterfaceSignals.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <set>
#include <string>

namespace Ostrel3 {

class Attribute;
class IMessageMapLocator;

// Speaks the alias protocol: "AddAlias" binds an alias of the requesting connection to a
// registered command interface (and registers the alias as a command word of the node),
// a line with that word calls the interface, "RemoveAlias" unbinds it, and "List" with
// "Aliases" or "Interfaces" lists them. A connection's aliases vanish when it closes.
//
// Only the command words this service itself registered for aliases are ever removed from
// the node's message map: an alias named like a word of another service ("Set", say) is
// stored, but the word keeps reaching its own service and is never removed. A peer's
// "RemoveAlias" takes the word away only when it removed an alias of its own and no other
// connection still holds an alias of that name.
class CommandInterfaceService : public ISignalObserver<IOstrelSignals::ConnectionResult>,
                                public ISignalObserver<MessageSignalData>,
                                public ICommandInterfaceSignals,
                                public ICommandInterfaceService,
                                public IReportInterface,
                                public IGiveMessageMapToMessageReceiver,
                                public FolderLookup
{
public:
    static constexpr const char* InterfaceNotFound = "\"Interface not found.\"";
    static constexpr const char* AliasNotFound = "\"Alias not found.\"";

    // Throws MyException when the key provider is null.
    CommandInterfaceService(FolderModel* model, IOstrelLibrary* library, IConnectionContextProvider* provider,
                            ISignalObserver<MessageSignalData>* replyObserver,
                            IInterfaceKeyProvider* keyProvider, IMessageMapLocator* locator);
    CommandInterfaceService(IOstrelLibrary* library, IConnectionContextProvider* provider,
                            ISignalObserver<MessageSignalData>* replyObserver,
                            IInterfaceKeyProvider* keyProvider, IMessageMapLocator* locator);
    ~CommandInterfaceService() override;

    void AddInterface(ICommandInterface* commandInterface) { m_model.AddInterface(commandInterface); }
    void RemoveInterface(ICommandInterface* commandInterface) { m_model.RemoveInterface(commandInterface); }
    std::vector<ICommandInterface*> GetInterfaceList() const { return m_model.GetInterfaceList(); }
    CommandInterfaceModel& GetModel() { return m_model; }

    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;
    void SignalRaised(MessageSignalData& data) override;

    Signal<MessageSignalData>& AddAliasSignal() override { return m_addAliasSignal; }
    Signal<MessageSignalData>& RemoveAliasSignal() override { return m_removeAliasSignal; }
    Signal<MessageSignalData>& ExecuteAliasSignal() override { return m_executeAliasSignal; }
    Signal<MessageSignalData>& ListAliasesSignal() override { return m_listAliasesSignal; }
    Signal<MessageSignalData>& ListInterfacesSignal() override { return m_listInterfacesSignal; }

    void SendAddAlias(ConnectionHandle connection, const char* interfaceName, const char* interfaceVersion,
                      const char* aliasName, const char* defaultArgs) override;
    void SendRemoveAlias(ConnectionHandle connection, const char* aliasName) override;
    void SendExecuteAlias(ConnectionHandle connection, const char* aliasName,
                          const std::vector<std::string>& arguments) override;
    void SendListAliases(ConnectionHandle connection) override;
    void SendListInterfaces(ConnectionHandle connection) override;

    // "ICommandInterfaceSignals" (exact case); null for other names.
    void* Implements(const char* interfaceName) const override;
    // A tree element went away: nothing to do here.
    void Removed(Attribute&) {}

private:
    void AttachSignals();
    bool ValidateParam(MessageSignalData& data, const char* name);
    void SendError(MessageSignalData& data, const std::string& text);
    void SendReply(MessageSignalData& data, const Message& reply);
    void ProcessAddAlias(MessageSignalData& data);
    void ProcessRemoveAlias(MessageSignalData& data);
    void FixupCallParams(MessageSignalData& data);
    void ExecuteInterface(MessageSignalData& data);
    void ProcessList(MessageSignalData& data);

    CommandInterfaceModel m_model;
    IMessageMapLocator* m_locator;
    ISignalObserver<MessageSignalData>* m_replyObserver;
    Signal<MessageSignalData> m_addAliasSignal;
    Signal<MessageSignalData> m_removeAliasSignal;
    Signal<MessageSignalData> m_executeAliasSignal;
    Signal<MessageSignalData> m_listAliasesSignal;
    Signal<MessageSignalData> m_listInterfacesSignal;
    MessageSignalMap m_map;
    // The lower-cased words this service registered in the node's map for aliases.
    std::set<std::string> m_aliasWords;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
