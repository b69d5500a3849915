// One command and its reply over loopback: through the transport library and the command
// queue (send, framing and dispatch of the reply on the I/O thread, the queue told, the
// sending thread woken from its wait for the answer), beside a bare blocking Asio client of
// the same echoing peer.

#include "ostrel3/transport/CommandQueue.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/StringProtocol.h"
#include "ostrel3/wire/CommandLineParser.h"
#include "ostrel3/wire/DeclaredMessage.h"
#include "ostrel3/wire/FixedOrderMessage.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/MessageHandlerService.h"
#include "ostrel3/wire/MessageSignalMap.h"

#include "benchmark/BaselineRatios.h"

#include <benchmark/benchmark.h>
#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <sys/resource.h>

using namespace Ostrel3;
using boost::asio::ip::tcp;

namespace {

const std::string command = "Set^Node/Gain^-3.5\n";

// The peer: a bare Asio server on 127.0.0.1 that answers every line with "@" and the line.
class EchoPeer
{
public:
    EchoPeer()
        : m_acceptor(m_io, tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), 0))
    {
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~EchoPeer()
    {
        m_io.stop();
        m_thread.join();
    }

    std::uint16_t Port() const { return m_acceptor.local_endpoint().port(); }

private:
    struct Session : std::enable_shared_from_this<Session>
    {
        explicit Session(tcp::socket s)
            : socket(std::move(s))
        {
            socket.set_option(tcp::no_delay(true));
        }

        void Read()
        {
            boost::asio::async_read_until(
                socket, input, '\n',
                [self = shared_from_this()](boost::system::error_code error, std::size_t n) {
                    if (error) {
                        return;
                    }
                    self->reply = "@";
                    self->reply.append(boost::asio::buffers_begin(self->input.data()),
                                       boost::asio::buffers_begin(self->input.data()) + n);
                    self->input.consume(n);
                    boost::asio::async_write(self->socket, boost::asio::buffer(self->reply),
                                             [self](boost::system::error_code writeError, std::size_t) {
                                                 if (!writeError) {
                                                     self->Read();
                                                 }
                                             });
                });
        }

        tcp::socket socket;
        boost::asio::streambuf input;
        std::string reply;
    };

    void Accept()
    {
        m_acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (!error) {
                std::make_shared<Session>(std::move(socket))->Read();
                Accept();
            }
        });
    }

    boost::asio::io_context m_io;
    tcp::acceptor m_acceptor;
    std::thread m_thread;
};

// The process's context switches and processor time (all its threads, the peer's included)
// over the timed loop, per iteration, as counters beside the times: the round trip's time is
// mostly the kernel handing over between threads, and these counts vary less than the times
// on a busy machine.
class ProcessCosts
{
public:
    ProcessCosts()
        : m_start(usage())
    {}

    void Report(benchmark::State& state) const
    {
        if (state.iterations() == 0) {
            return;
        }
        const rusage end = usage();
        const double iterations = static_cast<double>(state.iterations());
        state.counters["switches"] = static_cast<double>(end.ru_nvcsw - m_start.ru_nvcsw) / iterations;
        state.counters["preempted"] = static_cast<double>(end.ru_nivcsw - m_start.ru_nivcsw) / iterations;
        state.counters["cpu_us"] = (seconds(end) - seconds(m_start)) * 1e6 / iterations;
    }

private:
    static rusage usage()
    {
        rusage result{};
        getrusage(RUSAGE_SELF, &result);
        return result;
    }

    static double seconds(const rusage& u)
    {
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    }

    rusage m_start;
};

struct SetDeclaration
{
    static constexpr const char* commandWord = "Set";
    static constexpr const char* parameterNames[] = {"Path", "Value", "Format", nullptr};
};

// The receiving side of the application: frames and dispatches every packet and tells the
// command queue about each reply, as the runtime does.
class ReplyReceiver : public StringProtocol,
                      public ISignalObserver<IOstrelSignals::Packet>,
                      public ISignalObserver<IOstrelSignals::ConnectionResult>,
                      public ISignalObserver<MessageSignalData>
{
public:
    ReplyReceiver(IOstrelLibrary& library, CommandQueue& queue)
        : m_library(library)
        , m_queue(queue)
    {
        m_map.SetMessageSignalFactory(
            MessageSignalFactory("Set", &m_set, DeclaredMessage<FixedOrderMessage, SetDeclaration>::Create));
        m_set.Attach(static_cast<ISignalObserver<MessageSignalData>*>(this));
        m_packets = library.GetMessageReceivedSignal().Attach(this);
        m_connections = library.GetConnectionSignal().Attach(this);
    }

    ~ReplyReceiver() override
    {
        m_library.GetMessageReceivedSignal().Detach(m_packets);
        m_library.GetConnectionSignal().Detach(m_connections);
    }

    void SignalRaised(IOstrelSignals::Packet& packet) override { ReceiveMessage(packet); }

    void SignalRaised(IOstrelSignals::ConnectionResult& result) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_connected = result.connected;
        m_changed.notify_all();
    }

    void MessageReceived(ConnectionHandle connection, bool reliable, const std::string& text) override
    {
        MessageHandlerArgs args(connection, reliable, text, m_parser);
        MessageHandlerService(m_map, nullptr).RaiseSignal(args);
    }
    void BinaryReceived(ConnectionHandle, const ByteVector&) override {}

    void SignalRaised(MessageSignalData& data) override
    {
        if (!data.Command()->GetIsReply()) {
            return;
        }
        // Dispatched: the time is taken before the queue is told, which wakes the waiting sender.
        m_lastDispatch = std::chrono::steady_clock::now();
        m_replies.fetch_add(1, std::memory_order_release);
        m_queue.ReplyArrived(data.Source());
    }

    void WaitConnected()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_connected; });
    }

    // After the queue's wait: the time the count-th reply was dispatched.
    std::chrono::steady_clock::time_point DispatchTime(std::uint64_t count)
    {
        while (m_replies.load(std::memory_order_acquire) < count) {
            std::this_thread::yield(); // not reached: the time is taken before the queue is told
        }
        return m_lastDispatch;
    }

private:
    IOstrelLibrary& m_library;
    CommandQueue& m_queue;
    CommandLineParser m_parser;
    MessageSignalMap m_map;
    Signal<MessageSignalData> m_set;
    Signal<IOstrelSignals::Packet>::Connection m_packets;
    Signal<IOstrelSignals::ConnectionResult>::Connection m_connections;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_connected = false;
    // Written on the I/O thread before the count is raised.
    std::chrono::steady_clock::time_point m_lastDispatch;
    std::atomic<std::uint64_t> m_replies{0};
};

// Through the command queue: the time until the caller holds the reply (manual time
// false), or from the send until the reply is dispatched on the I/O thread (true).
void commandQueueRoundTrip(benchmark::State& state, bool untilDispatch)
{
    EchoPeer peer;
    IOstrelLibrary* library = GetOstrelLibrary();
    library->Start(NetworkInfo(IPv4FromString("127.0.0.1"), 0), TRANSPORT_TCP);
    {
        CommandQueue queue(library);
        ReplyReceiver receiver(*library, queue);
        const ConnectionHandle connection = library->Connect("127.0.0.1", peer.Port());
        receiver.WaitConnected();
        const ByteVector bytes(command.begin(), command.end());
        std::uint64_t sent = 0;
        const ProcessCosts costs;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            queue.SendReadyCommand(connection, bytes);
            if (!queue.WaitAnswered(connection, std::chrono::seconds(10))) {
                state.SkipWithError("no reply");
                break;
            }
            if (untilDispatch) {
                const auto dispatched = receiver.DispatchTime(++sent);
                state.SetIterationTime(std::chrono::duration<double>(dispatched - start).count());
            }
        }
        costs.Report(state);
        library->Stop();
        queue.ConnectionClosed(connection);
    }
    library->Destroy();
    state.SetItemsProcessed(state.iterations());
}
void BM_CommandQueueRoundTrip(benchmark::State& state)
{
    commandQueueRoundTrip(state, false);
}
BENCHMARK(BM_CommandQueueRoundTrip)->UseRealTime();

void BM_CommandQueueSendToDispatch(benchmark::State& state)
{
    commandQueueRoundTrip(state, true);
}
BENCHMARK(BM_CommandQueueSendToDispatch)->UseManualTime();

void BM_BareAsioEcho(benchmark::State& state)
{
    EchoPeer peer;
    boost::asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), peer.Port()));
    socket.set_option(tcp::no_delay(true));
    boost::asio::streambuf input;
    const ProcessCosts costs;
    for (auto _ : state) {
        boost::asio::write(socket, boost::asio::buffer(command));
        const std::size_t n = boost::asio::read_until(socket, input, '\n');
        input.consume(n);
    }
    costs.Report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareAsioEcho)->UseRealTime();

} // namespace

OMBREL_BENCHMARK_MAIN({"BM_CommandQueueRoundTrip", "BM_BareAsioEcho", 1.5},
                      {"BM_CommandQueueSendToDispatch", "BM_BareAsioEcho", 1.3})
