#pragma once

#include "common/RepeatedConditionReport.h"
#include "ostrel3/services/BinaryBlockReceiver.h"
#include "ostrel3/services/IOstrelLibraryOwner.h"
#include "ostrel3/services/TextBlockReceiver.h"
#include "ostrel3/transport/CommandQueue.h"
#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/IQueryConnection.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/MessageSignalMap.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3 {

class IRawBinarySink;
class IRawTextSink;

// Receives every packet of a transport on its I/O thread, frames it into lines and JSON
// documents (or collects it as a raw text or binary block the connection announced) and
// dispatches each line through the combined map of every service's command words. Declares
// the built-in messages "Batch", "Unrecognized", "Error", "Reboot", "SetIP", "Disco" and
// "Goodbye"; answers unregistered command words, disconnects on a "Goodbye" command, and
// passes replies seen on its own signals to one reply observer. Lines sent while a
// connection answers a JSON-RPC document are converted back to JSON (GetMode).
//
// A block takes exactly the bytes it announced; what follows is framed as lines again. A
// closed connection's block state is dropped, so that a later connection with the same
// handle starts in line mode. Block announcements over UDP are ignored.
class OstrelLibraryOwner : public IOstrelLibraryOwner,
                           public ISignalObserver<IOstrelSignals::Packet>,
                           public ISignalObserver<MessageSignalData>,
                           public ISignalObserver<IOstrelSignals::ConnectionResult>,
                           public IQueryConnection,
                           public StringProtocol
{
public:
    // Neither is owned; both may be null. Disco queries go through the queue when one is given.
    OstrelLibraryOwner(ISignalObserver<MessageSignalData>* replyObserver, CommandQueue* commandQueue);
    ~OstrelLibraryOwner() override;

    bool Start(const NetworkInfo& info, IOstrelLibrary* library, const char* transports) override;
    void Stop() override;

    // ICombineMessageSignalMaps
    void SetMessageSignalFactory(const MessageSignalFactory& factory) override;
    void RemoveMessageSignalFactory(const std::string& command) override;
    bool HasMessageSignalFactory(const std::string& command) const override;
    void SetRawTextSink(IRawTextSink* sink) override;
    void SetRawBinarySink(IRawBinarySink* sink) override;
    void SetReplyHandler(const std::string& command, ISignalObserver<MessageSignalData>* handler) override;
    IBatchSignals& GetBatchSignalMap() override { return *this; }

    Signal<MessageSignalData>& UnrecognizedSignal() override { return m_unrecognizedSignal; }
    Signal<MessageSignalData>& ErrorReplySignal() override { return m_errorReplySignal; }
    Signal<MessageSignalData>& RebootSignal() override { return m_rebootSignal; }
    Signal<MessageSignalData>& SetIPSignal() override { return m_setIPSignal; }
    Signal<MessageSignalData>& BatchSignal() override { return m_batchSignal; }
    Signal<MessageSignalData>& DiscoSignal() override { return m_discoSignal; }
    Signal<MessageSignalData>& GoodbyeSignal() override { return m_goodbyeSignal; }

    // Line mode: no text block is collected on the connection.
    bool GetTextMode(ConnectionHandle connection) const override;
    bool GetBinaryMode(ConnectionHandle connection) const override;
    std::uint64_t GetRawTextRemaining(ConnectionHandle connection) const override;

    bool GetMode(ConnectionHandle connection, const IJSONMessageInfo*& info) const override;
    std::string ConvertToJSON(const std::string& line, const IJSONMessageInfo* info) const override;
    // "IJSONModeConverter" and "IOstrelLibraryOwner" (exact case); null for other names.
    void* Implements(const char* interfaceName) const override;
    void Respond(ResponseSignalData& response) override;
    void SendDisco(ConnectionHandle connection, const std::vector<DISCO_PARAM>& items) override;
    void SendGoodbye(ConnectionHandle connection, GOODBYE_REASON reason) override;

    // The line of a message, built with the machine parser.
    static std::string BuildMessage(const Message& message, bool isCommand);

    // IProtocol, on the I/O thread.
    void MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text) override;
    void BinaryReceived(ConnectionHandle connection, const ByteVector& bytes) override;

    void SignalRaised(IOstrelSignals::Packet& packet) override;
    void SignalRaised(MessageSignalData& data) override;
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;

    const MessageSignalMap& GetCombinedMap() const { return m_map; }
    // The clock by which the log's repeated conditions are timed (steady_clock unless set).
    // Set before Start.
    void SetClock(Ombrel::RepeatedConditionReport::Clock clock);

    // A run of blocks announced in datagrams is over after this long without one.
    static constexpr std::chrono::minutes DatagramBlockQuietTime{10};

private:
    void Dispatch(ConnectionHandle connection, bool reliable, const std::string& text,
                  const std::shared_ptr<TextBlockReceiver>& jsonEntry);
    void CollectRawText(const std::shared_ptr<TextBlockReceiver>& entry, ConnectionHandle connection,
                        bool reliable, const std::string& text);
    void EnterBlockMode(ConnectionHandle connection, bool reliable, std::uint64_t textSize,
                        std::uint64_t binarySize);
    void Detach();

    IOstrelLibrary* m_library = nullptr;
    CommandQueue* m_commandQueue;
    ISignalObserver<MessageSignalData>* m_replyObserver;
    MessageSignalMap m_map;

    // Guards the two block maps and the sinks (GetMode and GetTextMode are asked from senders
    // on other threads).
    mutable std::mutex m_blockMutex;
    std::map<ConnectionHandle, std::shared_ptr<TextBlockReceiver>> m_textBlocks;
    std::map<ConnectionHandle, BinaryBlockReceiver> m_binaryBlocks;
    IRawTextSink* m_rawTextSink = nullptr;
    IRawBinarySink* m_rawBinarySink = nullptr;
    // Blocks announced in datagrams, which any peer can send without end, are logged once
    // and then counted, with a reminder now and then.
    std::mutex m_datagramBlocksMutex;
    Ombrel::RepeatedConditionReport::Clock m_clock;
    Ombrel::RepeatedConditionReport m_datagramBlocks;

    Signal<MessageSignalData> m_batchSignal;
    Signal<MessageSignalData> m_unrecognizedSignal;
    Signal<MessageSignalData> m_errorReplySignal;
    Signal<MessageSignalData> m_rebootSignal;
    Signal<MessageSignalData> m_setIPSignal;
    Signal<MessageSignalData> m_discoSignal;
    Signal<MessageSignalData> m_goodbyeSignal;

    bool m_started = false;
    Signal<IOstrelSignals::Packet>::Connection m_packetAttachment;
    Signal<IOstrelSignals::ConnectionResult>::Connection m_connectionAttachment;
    Signal<MessageSignalData>::Connection m_unrecognizedAttachment;
    Signal<MessageSignalData>::Connection m_goodbyeAttachment;
    Signal<MessageSignalData>::Connection m_batchAttachment;
};

} // namespace Ostrel3
