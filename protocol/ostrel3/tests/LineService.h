#pragma once

#include "ostrel3/services/IReportInterface.h"
#include "ostrel3/transport/CommandQueue.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/MessageSignalMap.h"

#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3Test {

// A small owner of a transport, the way the library's owner uses the core: it frames every
// packet, dispatches each line, answers "Get^path" commands with "@Get^path^1", records the
// other lines and hands every reply to the command queue, if it has one.
class LineService : public Ostrel3::StringProtocol,
                    public Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::Packet>,
                    public Ostrel3::ISignalObserver<Ostrel3::MessageSignalData>,
                    public Ostrel3::IReportInterface
{
public:
    explicit LineService(Ostrel3::IOstrelLibrary& library, Ostrel3::CommandQueue* queue = nullptr);
    ~LineService() override;

    void MessageReceived(Ostrel3::ConnectionHandle connection, bool reliable,
                         const std::string& text) override;
    void BinaryReceived(Ostrel3::ConnectionHandle, const Ostrel3::ByteVector&) override {}
    void SignalRaised(Ostrel3::IOstrelSignals::Packet& packet) override;
    void SignalRaised(Ostrel3::MessageSignalData& data) override;
    void* Implements(const char*) const override { return nullptr; }

    // Commands other than Get, and every reply, as received.
    std::vector<std::string> Lines() const;
    std::vector<std::string> Replies() const;
    // The most the framing held for any connection after a packet.
    std::size_t PeakBufferedBytes() const;

private:
    Ostrel3::IOstrelLibrary& m_library;
    Ostrel3::CommandQueue* m_queue;
    Ostrel3::CommandLineParser m_parser;
    Ostrel3::MessageSignalMap m_map;
    Ostrel3::Signal<Ostrel3::MessageSignalData> m_get;
    Ostrel3::Signal<Ostrel3::MessageSignalData> m_set;
    Ostrel3::Signal<Ostrel3::MessageSignalData> m_unrecognized;
    Ostrel3::Signal<Ostrel3::IOstrelSignals::Packet>::Connection m_packetAttachment;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_replies;
    std::size_t m_peakBufferedBytes = 0;
};

} // namespace Ostrel3Test
