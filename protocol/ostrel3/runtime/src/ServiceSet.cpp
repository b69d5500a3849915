#include "ostrel3/runtime/ServiceSet.h"

#include "ostrel3/runtime/IProducerConsumer.h"
#include "ostrel3/runtime/OstrelCommandResponse.h"
#include "ostrel3/runtime/OstrelMessageSignals.h"
#include "ostrel3/runtime/RuntimeObservers.h"
#include "ostrel3/services/CommandInterfaceService.h"
#include "ostrel3/services/DeviceStateService.h"
#include "ostrel3/services/DiscoResponder.h"
#include "ostrel3/services/EventSubscriptionService.h"
#include "ostrel3/services/FolderModificationService.h"
#include "ostrel3/services/FolderNavigator.h"
#include "ostrel3/services/IAppDiscoInfoProvider.h"
#include "ostrel3/services/ListCommandRouter.h"
#include "ostrel3/services/ListDiscovered.h"
#include "ostrel3/services/OstrelLibraryOwner.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/Assert.h"

namespace Ostrel3 {

ServiceSet::ServiceSet(const Host& host, std::unique_ptr<FolderModificationService> modification,
                       const std::vector<ICommandInterface*>& commandInterfaces,
                       ISignalObserver<MessageSignalData>* publisherReceiver)
    : m_host(host)
    , m_modification(std::move(modification))
{
    OSTREL3_ASSERT(m_modification && host.library && host.contexts && host.messages);
    IOstrelLibrary* library = host.library;
    m_events = std::make_unique<EventSubscriptionService>(library);
    if (host.model) {
        m_commandInterfaces = std::make_unique<CommandInterfaceService>(
            host.model, library, host.contexts, host.messages, host.keys, host.mapLocator);
    } else {
        m_commandInterfaces = std::make_unique<CommandInterfaceService>(library, host.contexts, host.messages,
                                                                        host.keys, host.mapLocator);
    }
    m_deviceState = std::make_unique<DeviceStateService>(library);
    for (ICommandInterface* commandInterface : commandInterfaces) {
        m_commandInterfaces->AddInterface(commandInterface);
    }
    if (host.model) {
        m_listDiscovered = std::make_unique<ListDiscovered>(
            host.model, library, host.contexts, host.callbacks.discovered, host.callbacks.release);
        m_listRouter = std::make_unique<ListCommandRouter>(
            host.model, library, host.contexts, m_commandInterfaces.get(), m_listDiscovered.get(),
            publisherReceiver, m_deviceState.get(), host.messages);
    } else {
        // A runtime without a tree publishes nothing of its own.
        OSTREL3_ASSERT(!publisherReceiver);
        m_listDiscovered = std::make_unique<ListDiscovered>(library, host.contexts, host.callbacks.discovered,
                                                            host.callbacks.release);
        m_listRouter =
            std::make_unique<ListCommandRouter>(library, host.contexts, m_commandInterfaces.get(),
                                                m_listDiscovered.get(), m_deviceState.get(), host.messages);
    }
}

ServiceSet::~ServiceSet()
{
    Stop();
}

void ServiceSet::MakeFolderNavigator(IOstrelLibrary* library)
{
    if (!m_stopped) {
        m_folderNavigator = std::make_unique<FolderNavigator>(library);
    }
}

void ServiceSet::MakeLibraryOwner(CommandQueue* commandQueue)
{
    m_owner = std::make_unique<OstrelLibraryOwner>(m_host.messages, commandQueue);
}

bool ServiceSet::Attach(ISubscriptionServiceSignals& subscriptionSignals, ISubscriptionService& subscriptions,
                        IProducerConsumer* producerConsumer, bool hostSignals)
{
    if (!m_owner || !m_folderNavigator || m_stopped) {
        return false;
    }
    m_attachments.DetachAll();
    m_consumer = std::make_unique<OstrelMessageSignals>(*m_owner, *m_folderNavigator, subscriptionSignals,
                                                        *m_deviceState, *m_host.library, *m_modification,
                                                        *m_commandInterfaces, *m_events);
    m_producer = std::make_unique<OstrelCommandResponse>(
        *m_deviceState, *m_modification, *m_modification, *m_folderNavigator, *m_owner, *m_events,
        subscriptions, *m_commandInterfaces, *m_listDiscovered);
    if (producerConsumer) {
        producerConsumer->SetConsumer(m_consumer.get());
        producerConsumer->SetProducer(m_producer.get());
        producerConsumer->AttachSignals();
    }
    return AttachRuntimeObservers(m_attachments, *m_consumer, m_listRouter->ListCommandSignal(),
                                  m_host.messages, m_host.connections, hostSignals);
}

bool ServiceSet::Detach()
{
    if (!m_consumer || !m_producer) {
        return false;
    }
    const bool released = m_attachments.DetachAll();
    m_producer.reset();
    m_consumer.reset();
    return released;
}

bool ServiceSet::Start(const NetworkInfo& info, IOstrelLibrary& library, IAppDiscoInfoProvider* discoProvider,
                       IGiveMessageMapToMessageReceiver* subscriptionMaps)
{
    if (!m_owner || !m_folderNavigator || m_stopped) {
        return false;
    }
    if (discoProvider) {
        m_responder = std::make_unique<DiscoResponder>(library, m_owner->DiscoSignal(), info, *discoProvider);
    }
    m_folderNavigator->GiveMessageMapToMessageReceiver(*m_owner);
    if (subscriptionMaps) {
        subscriptionMaps->GiveMessageMapToMessageReceiver(*m_owner);
    }
    m_modification->GiveMessageMapToMessageReceiver(*m_owner);
    m_commandInterfaces->GiveMessageMapToMessageReceiver(*m_owner);
    m_listRouter->GiveMessageMapToMessageReceiver(*m_owner);
    m_deviceState->GiveMessageMapToMessageReceiver(*m_owner);
    if (!m_owner->Start(info, &library, "*")) {
        m_responder.reset();
        return false;
    }
    return true;
}

void ServiceSet::Stop()
{
    if (m_stopped) {
        return;
    }
    m_stopped = true;
    Detach();
    if (m_owner) {
        // The transport stops first: a signal calls its observers outside its lock, so an
        // observer (the responder, a service) may only go once no I/O thread raises any more.
        m_owner->Stop();
        m_owner->SetRawTextSink(nullptr);
        m_owner->SetRawBinarySink(nullptr);
    }
    m_responder.reset();
    ReleaseServices();
}

void ServiceSet::ReleaseServices()
{
    // The router first: it holds the services it routes to.
    m_listRouter.reset();
    m_listDiscovered.reset();
    m_commandInterfaces.reset();
    m_events.reset();
    m_deviceState.reset();
    m_folderNavigator.reset();
    m_modification.reset();
}

} // namespace Ostrel3
