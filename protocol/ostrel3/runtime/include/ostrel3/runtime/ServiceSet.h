#pragma once

#include "ostrel3/runtime/DELEGATE_STRUCT.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalData.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <memory>
#include <vector>

namespace Ostrel3 {

class CommandInterfaceService;
class CommandQueue;
class DeviceStateService;
class DiscoResponder;
class EventSubscriptionService;
class FolderModel;
class FolderModificationService;
class FolderNavigator;
class IAppDiscoInfoProvider;
class ICommandInterface;
class IConnectionContextProvider;
class IGiveMessageMapToMessageReceiver;
class IInterfaceKeyProvider;
class IMessageMapLocator;
class IOstrelLibrary;
class IProducerConsumer;
class ISubscriptionService;
class ISubscriptionServiceSignals;
class ListCommandRouter;
class ListDiscovered;
class NetworkInfo;
class OstrelCommandResponse;
class OstrelLibraryOwner;
class OstrelMessageSignals;

// The services both runtimes build and connect the same way: events, command interfaces,
// device state, the list commands, folder navigation, the library owner with its Disco
// responder, the two facades and the runtime's observers on them, the handout of the
// owner's message map, and the owner's start and stop. What differs between runtimes is
// handed in: the folder tree (or none), the folder modification service, who receives
// "list publishers", and who serves subscriptions.
//
// Order of use: construction, MakeFolderNavigator and MakeLibraryOwner, Attach, Start;
// Stop (also from the destructor) ends it for good.
class ServiceSet
{
public:
    // What the runtime supplies; nothing of it is owned.
    struct Host
    {
        IOstrelLibrary* library = nullptr;
        FolderModel* model = nullptr; // null: the services without a parameter tree
        IConnectionContextProvider* contexts = nullptr;
        ISignalObserver<MessageSignalData>* messages = nullptr;
        ISignalObserver<IOstrelSignals::ConnectionResult>* connections = nullptr;
        IInterfaceKeyProvider* keys = nullptr;
        IMessageMapLocator* mapLocator = nullptr;
        // Entries 10 (discovered nodes) and 2 (release a text) go to the list-discovered service.
        DELEGATE_STRUCT callbacks;
    };

    // Builds the services: events, command interfaces (with the given ones, in order), device
    // state, list-discovered and the list-command router. The modification service is built
    // by the runtime and owned from here on; the publisher receiver (the subscription service
    // of a tree) may be null.
    ServiceSet(const Host& host, std::unique_ptr<FolderModificationService> modification,
               const std::vector<ICommandInterface*>& commandInterfaces,
               ISignalObserver<MessageSignalData>* publisherReceiver);
    ~ServiceSet();

    ServiceSet(const ServiceSet&) = delete;
    ServiceSet& operator=(const ServiceSet&) = delete;

    void MakeFolderNavigator(IOstrelLibrary* library);
    // Replies go to the host's message observer; the queue may be null.
    void MakeLibraryOwner(CommandQueue* commandQueue);

    // Replaces both facades by new ones over the services and the given subscription side,
    // hands them to the producer/consumer (may be null; its observers come first), and
    // attaches the host's observers (hostSignals: also to the four signals only a
    // controlling node serves). True when every attachment holds; false before the owner and
    // the navigator exist and after Stop.
    bool Attach(ISubscriptionServiceSignals& subscriptionSignals, ISubscriptionService& subscriptions,
                IProducerConsumer* producerConsumer, bool hostSignals);
    // Releases the attachments and both facades; false when there are none, else whether every
    // attachment was released.
    bool Detach();

    // Builds the Disco responder (none without an identity provider), gives the owner's message
    // map to the navigator, the subscription side's receiver (may be null), the modification
    // service, the command interfaces, the list-command router and the device state, in this
    // order, and starts the owner on the address with every transport. False when the owner
    // does not start; the responder is released again.
    bool Start(const NetworkInfo& info, IOstrelLibrary& library, IAppDiscoInfoProvider* discoProvider,
               IGiveMessageMapToMessageReceiver* subscriptionMaps);
    // Detaches, stops the owner (no observer runs after that), then releases the responder and
    // the services. The owner itself stays until destruction. Only the first call acts.
    void Stop();
    bool Stopped() const { return m_stopped; }

    OstrelLibraryOwner* Owner() const { return m_owner.get(); }
    FolderNavigator* Navigator() const { return m_folderNavigator.get(); }
    FolderModificationService* Modification() const { return m_modification.get(); }
    CommandInterfaceService* CommandInterfaces() const { return m_commandInterfaces.get(); }
    DeviceStateService* DeviceState() const { return m_deviceState.get(); }
    DiscoResponder* Responder() const { return m_responder.get(); }
    OstrelMessageSignals* Consumer() const { return m_consumer.get(); }
    OstrelCommandResponse* Producer() const { return m_producer.get(); }

private:
    void ReleaseServices();

    Host m_host;
    std::unique_ptr<FolderModificationService> m_modification;
    std::unique_ptr<EventSubscriptionService> m_events;
    std::unique_ptr<CommandInterfaceService> m_commandInterfaces;
    std::unique_ptr<DeviceStateService> m_deviceState;
    std::unique_ptr<ListDiscovered> m_listDiscovered;
    std::unique_ptr<ListCommandRouter> m_listRouter;
    std::unique_ptr<FolderNavigator> m_folderNavigator;
    std::unique_ptr<OstrelLibraryOwner> m_owner;
    std::unique_ptr<DiscoResponder> m_responder;
    std::unique_ptr<OstrelMessageSignals> m_consumer;
    std::unique_ptr<OstrelCommandResponse> m_producer;
    SignalAttachments m_attachments;
    bool m_stopped = false;
};

} // namespace Ostrel3
