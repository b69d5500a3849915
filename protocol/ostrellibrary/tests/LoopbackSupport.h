#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/config/Settings.h"
#include "ostrellibrary/consumer/DispatchUtil.h"
#include "ostrellibrary/nodes/MessageHandler.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace OstrelTest {

using namespace std::chrono_literals;

// An I/O service and the one thread that runs it, as the library's user provides them.
class IoThread
{
public:
    IoThread();
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& io() { return _io; }
    ostrellibrary::DispatchUtil dispatch() { return {_io, _thread.get_id()}; }

    // Runs f on the I/O thread and returns its result.
    template <class F>
    auto call(F f) -> decltype(f())
    {
        auto task = std::make_shared<std::packaged_task<decltype(f())()>>(std::move(f));
        auto result = task->get_future();
        boost::asio::post(_io, [task] { (*task)(); });
        return result.get();
    }

private:
    boost::asio::io_context _io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> _work;
    std::thread _thread;
};

// A port that the TCP and UDP sockets of loopback tests can bind on every loopback address (the
// tests of one run share one network namespace and run side by side).
unsigned short freePort();

// Settings that keep a library instance on loopback: the given port, broadcasts to
// 127.255.255.255, and timers short enough for tests.
ostrellibrary::Settings loopbackSettings(unsigned short port);

// Polls condition until it holds or timeout passes; the result is the last value.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s);

// A message handler that records what the library tells it; read from the test thread.
class RecordingHandler : public ostrellibrary::MessageHandler
{
public:
    struct Event
    {
        std::string what;
        unsigned short nodeAddress;
        bool operator==(const Event& other) const
        {
            return what == other.what && nodeAddress == other.nodeAddress;
        }
    };

    void subscribe(ostrellibrary::ConsumerEventSink*) override {}
    void unsubscribe(ostrellibrary::ConsumerEventSink*) override {}
    void nodeAdded(unsigned short nodeAddress) override { record("nodeAdded", nodeAddress); }
    void nodeConnected(unsigned short nodeAddress) override { record("nodeConnected", nodeAddress); }
    void socketClosed(unsigned short nodeAddress) override { record("socketClosed", nodeAddress); }
    void nodeRemoved(unsigned short nodeAddress) override { record("nodeRemoved", nodeAddress); }
    void dataMessageReceived(const ostrellibrary::ByteVector& message) override;

    std::vector<Event> events() const;
    bool hasEvent(const std::string& what, unsigned short nodeAddress) const;
    std::vector<ostrellibrary::ByteVector> dataMessages() const;
    // Waits for a data message with the message id, and returns it (empty on time-out).
    ostrellibrary::ByteVector waitForData(unsigned short messageId,
                                          std::chrono::milliseconds timeout = 5s) const;

private:
    void record(const char* what, unsigned short nodeAddress);

    mutable std::mutex _mutex;
    std::vector<Event> _events;
    std::vector<ostrellibrary::ByteVector> _data;
};

// The message id of received bytes.
unsigned short messageIdOf(const ostrellibrary::ByteVector& message);

} // namespace OstrelTest
