#pragma once

#include "ostrel3/runtime/ConnectionContextTable.h"
#include "ostrel3/runtime/DELEGATE_STRUCT.h"
#include "ostrel3/runtime/ServiceSet.h"
#include "ostrel3/services/ConnectionContext.h"
#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/services/IAttributeChangeSink.h"
#include "ostrel3/services/ICommandInterface.h"
#include "ostrel3/services/IConnectionContextProvider.h"
#include "ostrel3/services/IInterfaceKeyProvider.h"
#include "ostrel3/services/IMessageMapLocator.h"
#include "ostrel3/services/IStorageElement.h"
#include "ostrel3/services/IStorageElementFactory.h"
#include "ostrel3/services/ShowingCommandInterface.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <boost/uuid/uuid.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3 {

class AppMessageSink;
class Folder;
class FolderModel;
class IOstrelLibrary;
class OstrelCommandResponse;
class OstrelMessageSignals;
class SubscriptionService;

// The runtime of a node that serves its own parameter tree (the driver's navigator mode, for
// host programs): it publishes a folder model, answers Disco queries, serves "cd", "ls" and
// "rls" (with a prompt on console connections), hands every change of the tree to the host's
// callbacks and maps the host's item addresses (SV_ADDR) to folder paths. Observers run on
// the transport's I/O thread; the host's calls through the driver come from its threads,
// so the connection tables are guarded by one lock.
class RunFolderNavigator : public ISignalObserver<IOstrelSignals::ConnectionResult>,
                           public ISignalObserver<MessageSignalData>,
                           public IAttributeChangeSink,
                           public IConnectionContextProvider,
                           public ICommandInterface,
                           public IInterfaceKeyProvider,
                           public IStorageElementFactory,
                           public IAppDiscoInfoProvider,
                           public IMessageMapLocator
{
public:
    // Keeps a value of the host behind the callbacks: entry 0 writes it, entry 1 reads it,
    // entry 2 gives the read text back.
    class ProxyStorageElement : public IStorageElement
    {
    public:
        ProxyStorageElement(Attribute& owner, const SV_ADDR& address, const DELEGATE_STRUCT& callbacks);

        void Release(Attribute&) override { delete this; }
        void SetValue(const char* value, const char* format) override;
        std::string GetValue(const char* format) const override;
        std::string ConvertValue(const char* value, const char* format) override;
        std::string NormalizeValue(const char* value, const char* format) override;

    private:
        SV_ADDR m_address;
        DELEGATE_STRUCT m_callbacks;
    };

    // Any of the optional host interfaces may be null; the runner stands in for it.
    RunFolderNavigator(AppMessageSink* sink, IOstrelLibrary* library, const DELEGATE_STRUCT* callbacks,
                       std::vector<ICommandInterface*> commandInterfaces, IAttributeChangeSink* changeSink,
                       IInterfaceKeyProvider* keyProvider, IStorageElementFactory* storageFactory,
                       IAppDiscoInfoProvider* discoProvider);
    ~RunFolderNavigator() override;

    bool GetFolderNavigator(IOstrelLibrary* library);
    bool GetOstrelLibraryOwner();
    bool AttachCallbacks();
    bool DetachCallbacks();
    OstrelMessageSignals* GetConsumer() const { return m_services->Consumer(); }
    OstrelCommandResponse* GetProducer() const { return m_services->Producer(); }
    bool StartFolderNavigator(const std::string& address, std::uint16_t port, IOstrelLibrary* library);
    void StopFolderNavigator();

    SubscriptionService* GetSubscriptionService() const { return m_subscriptions.get(); }
    FolderModel* GetFolderModel() const { return m_model.get(); }
    boost::uuids::uuid GetLocalGUID() const { return m_localGuid; }

    const ConnectionContext& GetConnectionByUuid(const boost::uuids::uuid& uuid) const;
    ConnectionHandle MakeConnection(const boost::uuids::uuid& uuid, const Message& disco);

    // The element an address names (a folder for kind 3, a parameter for 2, an attribute
    // for 1), using callback entry 9 for the item's name; false when it names none.
    bool GetAttributeFromAddress(Attribute*& attribute, const SV_ADDR& address) const;
    static bool CalculatePathFromOstrel2Address(const SV_ADDR& address, const char* name, char* buffer,
                                                std::size_t size);
    static bool GetAddressFromAttribute(SV_ADDR& address, const Attribute& attribute);

    // Sensor values follow a ping: "100" after an odd number of pings, "80" otherwise.
    void PingSubscriptions() { m_ping = !m_ping; }
    void ChangeFoldersValues(Attribute& attribute);
    void PrintRawBinary(const ByteVector* bytes);

    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;
    void SignalRaised(MessageSignalData& data) override;

    // IAttributeChangeSink: to callback entries 3 to 7 for elements with an address.
    bool ValueChanging(Attribute& attribute, const std::string& name, const std::string& newValue) override;
    void ValueChanged(Attribute& attribute, const std::string& oldValue, const std::string& newValue,
                      bool flag) override;
    void AttributeAdded(Attribute& attribute) override;
    void DeletingAttribute(Attribute& attribute) override;
    void Removed(Attribute& attribute) override;

    // IConnectionContextProvider
    const ConnectionContext& GetConnectionContext(ConnectionHandle connection) const override;
    std::vector<ConnectionContext> GetOstrelRemoteInfo() const override;
    bool SetCurrentFolder(ConnectionHandle connection, Folder* folder) override;
    bool SetIsAckRequired(ConnectionHandle connection, bool required) override;
    bool GetIsAckRequired(ConnectionHandle connection) const override;

    // ICommandInterface: "RunFolderNavigator", version "1"; Execute shows the call.
    std::string Name() const override { return "RunFolderNavigator"; }
    std::string Version() const override { return "1"; }
    void Execute(const std::vector<MessageParameter>& parameters) override;
    std::string Key(const char* name, const char* version) const override;
    IStorageElement* MakeStorageElement(Attribute& attribute) override;
    ICombineMessageSignalMaps* GetMessageMap() override;

    const std::string& DiscoInfoClassName() const override;
    const std::string& DiscoInfoInstanceName() const override;
    const std::string& DiscoInfoNode() const override;
    const std::string& DiscoInfoDeviceState() const override;
    const boost::uuids::uuid& DiscoInfoGUID() const override { return m_localGuid; }
    const std::string& DiscoInfoFirmwareVersion() const override;

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    void ProcessDisco(ConnectionContext& context, const Message& message);
    void RequestRemoteNetInfo(ConnectionHandle connection);
    void SendFolderText(ConnectionHandle connection, const std::string& text);
    bool IsConsoleConnection(const ConnectionContext& context) const;
    void Show(const std::string& text) const;
    // The address tag of an element, when it has one.
    static bool AddressOf(const Attribute& attribute, SV_ADDR& address);

    AppMessageSink* m_sink;
    IOstrelLibrary* m_library;
    DELEGATE_STRUCT m_callbacks;
    std::vector<ICommandInterface*> m_commandInterfaces;
    IAttributeChangeSink* m_changeSink;
    IInterfaceKeyProvider* m_keyProvider;
    IStorageElementFactory* m_storageFactory;
    IAppDiscoInfoProvider* m_discoProvider;

    MuteInterface m_mute;
    FlattenInterface m_flatten;
    std::unique_ptr<FolderModel> m_model;
    std::unique_ptr<SubscriptionService> m_subscriptions;
    std::unique_ptr<ServiceSet> m_services;

    ConnectionContextTable m_table;
    std::map<boost::uuids::uuid, ConnectionHandle> m_uuids;
    boost::uuids::uuid m_localGuid;
    bool m_ping = false;
};

} // namespace Ostrel3
