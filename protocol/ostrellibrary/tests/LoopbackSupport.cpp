#include "LoopbackSupport.h"

#include "Patience.h"

#include "ostrellibrary/messages/MessageHeader.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

namespace OstrelTest {

namespace asio = boost::asio;

IoThread::IoThread()
    : _work(asio::make_work_guard(_io))
    , _thread([this] { _io.run(); })
{}

IoThread::~IoThread()
{
    _work.reset();
    _io.stop();
    _thread.join();
}

namespace {

bool bindable(asio::io_context& io, unsigned short port)
{
    boost::system::error_code error;
    for (const char* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
        asio::ip::tcp::acceptor acceptor(io);
        acceptor.open(asio::ip::tcp::v4(), error);
        acceptor.bind({asio::ip::make_address(address), port}, error);
        if (error) {
            return false;
        }
    }
    asio::ip::udp::socket udp(io);
    udp.open(asio::ip::udp::v4(), error);
    udp.bind({asio::ip::address_v4::any(), port}, error);
    return !error;
}

} // namespace

unsigned short freePort()
{
    asio::io_context io;
    for (int attempt = 0; attempt < 50; ++attempt) {
        asio::ip::tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
        const unsigned short port = probe.local_endpoint().port();
        probe.close();
        if (bindable(io, port)) {
            return port;
        }
    }
    throw std::runtime_error("no free port on loopback");
}

ostrellibrary::Settings loopbackSettings(unsigned short port)
{
    ostrellibrary::Settings settings;
    settings.port = port;
    settings.broadcastAddress = "127.255.255.255";
    settings.retryDelayMs = 50;
    settings.peerTimeoutMs = 2000;
    settings.searchPauseMs = 10;
    settings.startupSearchPeriodMs = 100;
    settings.rediscoveryPeriodMs = 60000;
    settings.announcePeriodMs = 50;
    return settings;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + OmbrelTest::patient(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return condition();
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void RecordingHandler::dataMessageReceived(const ostrellibrary::ByteVector& message)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _data.push_back(message);
}

void RecordingHandler::record(const char* what, unsigned short nodeAddress)
{
    const std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back({what, nodeAddress});
}

std::vector<RecordingHandler::Event> RecordingHandler::events() const
{
    const std::lock_guard<std::mutex> lock(_mutex);
    return _events;
}

bool RecordingHandler::hasEvent(const std::string& what, unsigned short nodeAddress) const
{
    const auto all = events();
    return std::find(all.begin(), all.end(), Event{what, nodeAddress}) != all.end();
}

std::vector<ostrellibrary::ByteVector> RecordingHandler::dataMessages() const
{
    const std::lock_guard<std::mutex> lock(_mutex);
    return _data;
}

ostrellibrary::ByteVector RecordingHandler::waitForData(unsigned short messageId,
                                                        std::chrono::milliseconds timeout) const
{
    ostrellibrary::ByteVector found;
    waitUntil(
        [&] {
            for (const auto& message : dataMessages()) {
                if (messageIdOf(message) == messageId) {
                    found = message;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

unsigned short messageIdOf(const ostrellibrary::ByteVector& message)
{
    return ostrellibrary::MessageHeader(message).getMessageId();
}

} // namespace OstrelTest
