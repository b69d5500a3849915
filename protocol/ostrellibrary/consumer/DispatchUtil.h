#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>
#include <thread>

namespace ostrellibrary {

// The library user's I/O service and the one thread that runs it, filled before a consumer is
// made. Consumer calls made on that thread run at once; calls from other threads are queued to it.
struct DispatchUtil
{
    DispatchUtil(boost::asio::io_context& io, std::thread::id thread)
        : ioService(io)
        , ioThread(thread)
    {}

    boost::asio::io_context& ioService;
    std::thread::id ioThread;

    bool isIoThread() const { return std::this_thread::get_id() == ioThread; }
    // Runs call on the I/O thread and returns when it has run: at once on the I/O thread, otherwise
    // queued and waited for; when the I/O service stops before running it, it runs on the calling
    // thread instead (nothing runs on the I/O thread then).
    void runAndWait(const std::function<void()>& call) const;
};

} // namespace ostrellibrary
