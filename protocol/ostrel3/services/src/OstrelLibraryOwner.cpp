#include "ostrel3/services/OstrelLibraryOwner.h"

#include "ostrel3/services/Disco.h"
#include "ostrel3/services/IRawBinarySink.h"
#include "ostrel3/services/IRawTextSink.h"
#include "ostrel3/services/JSONToOstrel3Converter.h"
#include "ostrel3/services/LibraryOwnerMessages.h"
#include "ostrel3/services/Ostrel3ToJSONConverter.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/StoppedWithNetworking.h"
#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/ErrorParser.h"
#include "ostrel3/wire/Log.h"
#include "ostrel3/wire/MachineParser.h"
#include "ostrel3/wire/MessageBuilder.h"
#include "ostrel3/wire/MessageHandlerService.h"

#include <algorithm>
#include <cstring>

namespace Ostrel3 {

namespace {

const char* goodbyeReasonText(IOstrelLibraryOwnerService::GOODBYE_REASON reason)
{
    switch (reason) {
    case IOstrelLibraryOwnerService::KeepaliveTimeout:
        return "KeepaliveTimeout";
    case IOstrelLibraryOwnerService::Rebooting:
        return "Rebooting";
    case IOstrelLibraryOwnerService::Busy:
        return "Busy";
    case IOstrelLibraryOwnerService::Shutdown:
        return "Shutdown";
    }
    return nullptr;
}

} // namespace

OstrelLibraryOwner::OstrelLibraryOwner(ISignalObserver<MessageSignalData>* replyObserver,
                                       CommandQueue* commandQueue)
    : m_commandQueue(commandQueue)
    , m_replyObserver(replyObserver)
    , m_clock([] { return std::chrono::steady_clock::now(); })
    , m_datagramBlocks(
          "Blocks announced in datagrams", [](const std::string& line) { Log::Warning(line); },
          Ombrel::RepeatedConditionReport::Options::untilQuiet(
              DatagramBlockQuietTime, [this] { return m_clock(); }, "still arriving", "block", "blocks")
              .endingWith(StoppedWithNetworking))
{
    m_map.SetMessageSignalFactory(MessageSignalFactory("Batch", &m_batchSignal, &Batch::Create));
    m_map.SetMessageSignalFactory(
        MessageSignalFactory("Unrecognized", &m_unrecognizedSignal, &Unrecognized::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Error", &m_errorReplySignal, &ErrorReply::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Reboot", &m_rebootSignal, &Reboot::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("SetIP", &m_setIPSignal, &SetIP::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Disco", &m_discoSignal, &Disco::Create));
    m_map.SetMessageSignalFactory(MessageSignalFactory("Goodbye", &m_goodbyeSignal, &Goodbye::Create));
}

OstrelLibraryOwner::~OstrelLibraryOwner()
{
    Detach();
}

bool OstrelLibraryOwner::Start(const NetworkInfo&, IOstrelLibrary* library, const char*)
{
    if (!library) {
        return false;
    }
    if (m_started) {
        return true;
    }
    SetQueryConnection(this);
    m_library = library;
    AttachTransport(library);
    m_packetAttachment = library->GetMessageReceivedSignal().Attach(this);
    m_connectionAttachment = library->GetConnectionSignal().Attach(this);
    m_unrecognizedAttachment = m_unrecognizedSignal.Attach(this);
    m_goodbyeAttachment = m_goodbyeSignal.Attach(this);
    m_batchAttachment = m_batchSignal.Attach(this);
    m_started = true;
    return true;
}

void OstrelLibraryOwner::Stop()
{
    if (m_library) {
        m_library->Stop();
    }
    Detach();
}

void OstrelLibraryOwner::Detach()
{
    if (!m_started) {
        return;
    }
    m_started = false;
    m_library->GetMessageReceivedSignal().Detach(m_packetAttachment);
    m_library->GetConnectionSignal().Detach(m_connectionAttachment);
    m_unrecognizedSignal.Detach(m_unrecognizedAttachment);
    m_goodbyeSignal.Detach(m_goodbyeAttachment);
    m_batchSignal.Detach(m_batchAttachment);
    AttachTransport(nullptr);
    SetQueryConnection(nullptr);
}

void OstrelLibraryOwner::SetClock(Ombrel::RepeatedConditionReport::Clock clock)
{
    std::lock_guard<std::mutex> lock(m_datagramBlocksMutex);
    m_clock = std::move(clock);
}

void OstrelLibraryOwner::SetMessageSignalFactory(const MessageSignalFactory& factory)
{
    if (!HasMessageSignalFactory(factory.Command())) {
        m_map.SetMessageSignalFactory(factory);
    }
}

void OstrelLibraryOwner::RemoveMessageSignalFactory(const std::string& command)
{
    m_map.RemoveMessageSignalFactory(command);
}

bool OstrelLibraryOwner::HasMessageSignalFactory(const std::string& command) const
{
    return m_map.GetMessageSignalFactory(command).MessageSignal() != nullptr;
}

void OstrelLibraryOwner::SetRawTextSink(IRawTextSink* sink)
{
    std::lock_guard<std::mutex> lock(m_blockMutex);
    m_rawTextSink = sink;
}

void OstrelLibraryOwner::SetRawBinarySink(IRawBinarySink* sink)
{
    std::lock_guard<std::mutex> lock(m_blockMutex);
    m_rawBinarySink = sink;
}

void OstrelLibraryOwner::SetReplyHandler(const std::string& command,
                                         ISignalObserver<MessageSignalData>* handler)
{
    m_map.SetReplyHandler(command, handler);
}

bool OstrelLibraryOwner::GetTextMode(ConnectionHandle connection) const
{
    std::lock_guard<std::mutex> lock(m_blockMutex);
    return m_textBlocks.count(connection) == 0;
}

bool OstrelLibraryOwner::GetBinaryMode(ConnectionHandle connection) const
{
    std::lock_guard<std::mutex> lock(m_blockMutex);
    return m_binaryBlocks.count(connection) != 0;
}

std::uint64_t OstrelLibraryOwner::GetRawTextRemaining(ConnectionHandle connection) const
{
    std::lock_guard<std::mutex> lock(m_blockMutex);
    const auto found = m_textBlocks.find(connection);
    if (found == m_textBlocks.end()) {
        return 0;
    }
    const std::uint64_t collected = found->second->GetTextBlock().size();
    return found->second->GetRawTextSize() > collected ? found->second->GetRawTextSize() - collected : 0;
}

bool OstrelLibraryOwner::GetMode(ConnectionHandle connection, const IJSONMessageInfo*& info) const
{
    info = nullptr;
    std::lock_guard<std::mutex> lock(m_blockMutex);
    const auto found = m_textBlocks.find(connection);
    if (found == m_textBlocks.end() || !found->second->IsJSONOnThisThread()) {
        return false;
    }
    info = found->second.get();
    return true;
}

std::string OstrelLibraryOwner::ConvertToJSON(const std::string& line, const IJSONMessageInfo* info) const
{
    return Ostrel3ToJSONConverter::ParseAndConvert(line, info);
}

void* OstrelLibraryOwner::Implements(const char* interfaceName) const
{
    if (!interfaceName) {
        return nullptr;
    }
    auto* self = const_cast<OstrelLibraryOwner*>(this);
    if (std::strcmp(interfaceName, "IJSONModeConverter") == 0) {
        return static_cast<IJSONModeConverter*>(self);
    }
    if (std::strcmp(interfaceName, "IOstrelLibraryOwner") == 0) {
        return static_cast<IOstrelLibraryOwner*>(self);
    }
    return nullptr;
}

std::string OstrelLibraryOwner::BuildMessage(const Message& message, bool isCommand)
{
    return BuildLine(message, isCommand, MachineParser());
}

void OstrelLibraryOwner::Respond(ResponseSignalData& response)
{
    if (m_library) {
        m_library->SendData(response.Source().Source(),
                            ToBytes(BuildMessage(response.Response(), false) + "\n"));
    }
}

void OstrelLibraryOwner::SendDisco(ConnectionHandle connection, const std::vector<DISCO_PARAM>& items)
{
    Disco query;
    for (DISCO_PARAM item : items) {
        if (const char* name = DiscoItemName(item)) {
            query.SetParameter(name, name);
        }
    }
    const ByteVector bytes = ToBytes(BuildMessage(query, true) + "\n");
    if (m_commandQueue) {
        m_commandQueue->SendReadyCommand(connection, bytes);
    } else if (m_library) {
        m_library->SendData(connection, bytes);
    }
}

void OstrelLibraryOwner::SendGoodbye(ConnectionHandle connection, GOODBYE_REASON reason)
{
    Goodbye goodbye;
    goodbye.SetParameter("GoodbyeReason", goodbyeReasonText(reason));
    if (m_library) {
        m_library->SendData(connection, ToBytes(BuildMessage(goodbye, true) + "\n"));
    }
}

void OstrelLibraryOwner::SignalRaised(IOstrelSignals::Packet& packet)
{
    std::uint64_t remaining = 0;
    {
        std::lock_guard<std::mutex> lock(m_blockMutex);
        const auto found = m_binaryBlocks.find(packet.connection);
        if (found != m_binaryBlocks.end()) {
            const std::uint64_t collected = found->second.GetBinaryBlock().size();
            const std::uint64_t size = found->second.GetRawBinarySize();
            remaining = size > collected ? size - collected : 0;
        }
    }
    if (remaining > 0) {
        packet.consumed = 0;
        if (!packet.data.empty()) {
            const std::size_t count =
                static_cast<std::size_t>(std::min<std::uint64_t>(remaining, packet.data.size()));
            BinaryReceived(packet.connection, ByteVector(packet.data.begin(), packet.data.begin() + count));
            packet.consumed = static_cast<std::int32_t>(count);
            packet.unfinished = packet.unfinished || count < remaining;
        } else {
            packet.unfinished = true;
        }
        return;
    }
    ReceiveMessage(packet);
}

void OstrelLibraryOwner::MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text)
{
    std::shared_ptr<TextBlockReceiver> entry;
    {
        std::lock_guard<std::mutex> lock(m_blockMutex);
        const auto found = m_textBlocks.find(connection);
        if (found != m_textBlocks.end()) {
            entry = found->second;
        }
    }
    if (entry && !entry->IsJSON()) {
        CollectRawText(entry, connection, reliable, text);
        return;
    }
    Dispatch(connection, reliable, text, entry);
}

void OstrelLibraryOwner::CollectRawText(const std::shared_ptr<TextBlockReceiver>& entry,
                                        ConnectionHandle connection, bool reliable, const std::string& text)
{
    std::string& block = entry->GetTextBlock();
    block += text;
    if (block.size() < entry->GetRawTextSize()) {
        return;
    }
    IRawTextSink* sink;
    {
        std::lock_guard<std::mutex> lock(m_blockMutex);
        sink = m_rawTextSink;
    }
    if (sink) {
        sink->RawTextReceived(connection, block);
    } else {
        Log::Warning("text block of " + std::to_string(block.size()) +
                     " bytes dropped: nobody collects text blocks");
    }
    // The block is done however its dispatch ends, an exception of a handler included.
    struct Finish
    {
        OstrelLibraryOwner& owner;
        ConnectionHandle connection;
        const std::shared_ptr<TextBlockReceiver>& entry;
        ~Finish()
        {
            std::lock_guard<std::mutex> lock(owner.m_blockMutex);
            entry->SetIsJSON(false);
            const auto found = owner.m_textBlocks.find(connection);
            if (found != owner.m_textBlocks.end() && found->second == entry) {
                owner.m_textBlocks.erase(found);
            }
        }
    } finish{*this, connection, entry};
    if (!block.empty() && (block.front() == '{' || block.front() == '[')) {
        {
            // Senders on other threads read the mode under the same lock.
            std::lock_guard<std::mutex> lock(m_blockMutex);
            entry->SetIsJSON(true);
        }
        JSONToOstrel3Converter(*this, m_library, reliable).ParseAndConvertJSONRPC(connection, block, *entry);
    }
}

void OstrelLibraryOwner::Dispatch(ConnectionHandle connection, bool reliable, const std::string& text,
                                  const std::shared_ptr<TextBlockReceiver>& jsonEntry)
{
    const CommandLineParser parser;
    MessageHandlerArgs args(connection, reliable, text, parser);
    if (jsonEntry) {
        args.isJSON = true;
        args.jsonID = jsonEntry->GetJSONID();
    }
    MessageHandlerService(m_map, this).RaiseSignal(args);
    if (!jsonEntry) {
        // A line converted from JSON-RPC never opens a block.
        EnterBlockMode(connection, reliable, args.rawTextSize, args.rawBinarySize);
    }
}

void OstrelLibraryOwner::EnterBlockMode(ConnectionHandle connection, bool reliable, std::uint64_t textSize,
                                        std::uint64_t binarySize)
{
    if (textSize == 0 && binarySize == 0) {
        return;
    }
    if (!reliable) {
        std::lock_guard<std::mutex> lock(m_datagramBlocksMutex);
        m_datagramBlocks.occurred("block announced in a datagram ignored (further ones are counted until "
                                  "none has come for " +
                                  std::to_string(DatagramBlockQuietTime.count()) + " min)");
        return;
    }
    if (textSize != 0) {
        if (!AcceptTextBlockSize(connection, reliable, textSize)) {
            return;
        }
        std::lock_guard<std::mutex> lock(m_blockMutex);
        m_textBlocks[connection] = std::make_shared<TextBlockReceiver>(connection, textSize);
        return;
    }
    if (binarySize > GetFramingLimits().maxTextBlockBytes) {
        FramingLimitExceeded(connection, reliable,
                             "binary block of " + std::to_string(binarySize) +
                                 " bytes announced, more than " +
                                 std::to_string(GetFramingLimits().maxTextBlockBytes));
        return;
    }
    std::lock_guard<std::mutex> lock(m_blockMutex);
    m_binaryBlocks.erase(connection);
    m_binaryBlocks.emplace(connection, BinaryBlockReceiver(connection, binarySize));
}

void OstrelLibraryOwner::BinaryReceived(ConnectionHandle connection, const ByteVector& bytes)
{
    ByteVector block;
    IRawBinarySink* sink;
    {
        std::lock_guard<std::mutex> lock(m_blockMutex);
        const auto found = m_binaryBlocks.find(connection);
        if (found == m_binaryBlocks.end()) {
            return;
        }
        ByteVector& collected = found->second.GetBinaryBlock();
        collected.insert(collected.end(), bytes.begin(), bytes.end());
        if (collected.size() < found->second.GetRawBinarySize()) {
            return;
        }
        block = std::move(collected);
        m_binaryBlocks.erase(found);
        sink = m_rawBinarySink;
    }
    if (sink) {
        sink->RawBinaryReceived(connection, block);
    } else {
        Log::Warning("binary block of " + std::to_string(block.size()) +
                     " bytes dropped: nobody collects them");
    }
}

void OstrelLibraryOwner::SignalRaised(MessageSignalData& data)
{
    const Message* message = data.Command();
    if (!message) {
        return;
    }
    if (message->GetIsReply()) {
        if (m_replyObserver) {
            m_replyObserver->SignalRaised(data);
        }
        return;
    }
    if (AsciiText::EqualsIgnoreCase(message->CommandWord(), "Goodbye")) {
        if (m_library) {
            m_library->RequestDisconnect(data.Source());
        }
        return;
    }
    if (AsciiText::EqualsIgnoreCase(message->CommandWord(), "Unrecognized")) {
        Unrecognized reply;
        reply.SetParameter("Unrecognized", data.Text().c_str());
        if (m_library) {
            m_library->SendData(data.Source(), ToBytes(BuildLine(reply, false, ErrorParser()) + "\n"));
        }
    }
}

void OstrelLibraryOwner::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    if (result.connected) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_blockMutex);
    m_textBlocks.erase(result.connection);
    m_binaryBlocks.erase(result.connection);
}

} // namespace Ostrel3
