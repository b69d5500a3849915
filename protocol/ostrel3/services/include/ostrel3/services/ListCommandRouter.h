#pragma once

#include "ostrel3/services/FolderLookup.h"
#include "ostrel3/services/IGiveMessageMapToMessageReceiver.h"
#include "ostrel3/services/IListCommandRouterSignals.h"
#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <memory>
#include <string>

namespace Ostrel3 {

// Owns the command word "List": checks the list option "ListParam" and hands the request,
// as the typed list message of the service that answers it, to that service ("Aliases" and
// "Interfaces" to the command interface service, "Discovered" to the discovered-device
// list, "Publishers" to the subscription service when there is one, "Presets" to the device
// state service). Replies go to the reply receiver.
class ListCommandRouter : public ISignalObserver<MessageSignalData>,
                          public IReportInterface,
                          public IListCommandRouterSignals,
                          public IGiveMessageMapToMessageReceiver,
                          public FolderLookup
{
public:
    static constexpr const char* UnrecognizedOption = "Unrecognized list option.";

    ListCommandRouter(FolderModel* model, IOstrelLibrary* library, IConnectionContextProvider* provider,
                      ISignalObserver<MessageSignalData>* aliasReceiver,
                      ISignalObserver<MessageSignalData>* discoveredReceiver,
                      ISignalObserver<MessageSignalData>* publisherReceiver,
                      ISignalObserver<MessageSignalData>* presetReceiver,
                      ISignalObserver<MessageSignalData>* replyReceiver);
    // Without a folder model and without a publisher receiver.
    ListCommandRouter(IOstrelLibrary* library, IConnectionContextProvider* provider,
                      ISignalObserver<MessageSignalData>* aliasReceiver,
                      ISignalObserver<MessageSignalData>* discoveredReceiver,
                      ISignalObserver<MessageSignalData>* presetReceiver,
                      ISignalObserver<MessageSignalData>* replyReceiver);
    ~ListCommandRouter() override;

    void SignalRaised(MessageSignalData& data) override;
    // "IListCommandRouterSignals" (exact case); null for other names.
    void* Implements(const char* interfaceName) const override;
    void GiveMessageMapToMessageReceiver(ICombineMessageSignalMaps& receiver) override;
    Signal<MessageSignalData>& ListCommandSignal() override { return m_listSignal; }

private:
    bool ValidateParam(MessageSignalData& data, const char* name);
    static void PopulateParams(Message& typed, const MessageSignalData& data, const char* option);
    static void RouteMessage(std::unique_ptr<Message> typed, MessageSignalData& data,
                             ISignalObserver<MessageSignalData>* receiver);
    void SendError(MessageSignalData& data, const std::string& text);

    Signal<MessageSignalData> m_listSignal;
    MessageSignalMap m_map;
    ISignalObserver<MessageSignalData>* m_aliasReceiver;
    ISignalObserver<MessageSignalData>* m_discoveredReceiver;
    ISignalObserver<MessageSignalData>* m_publisherReceiver;
    ISignalObserver<MessageSignalData>* m_presetReceiver;
    ISignalObserver<MessageSignalData>* m_replyReceiver;
    SignalAttachments m_attachments;
};

} // namespace Ostrel3
