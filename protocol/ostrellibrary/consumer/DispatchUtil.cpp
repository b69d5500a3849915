#include "ostrellibrary/consumer/DispatchUtil.h"

#include <boost/asio/post.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace ostrellibrary {

void DispatchUtil::runAndWait(const std::function<void()>& call) const
{
    if (isIoThread()) {
        call();
        return;
    }
    // Whoever claims the call runs it: the I/O thread, or this thread once the service has stopped.
    auto claimed = std::make_shared<std::atomic<bool>>(false);
    auto ran = std::make_shared<std::promise<void>>();
    std::future<void> done = ran->get_future();
    boost::asio::post(ioService, [claimed, ran, call] {
        if (!claimed->exchange(true)) {
            call();
        }
        ran->set_value();
    });
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (ioService.stopped() && !claimed->exchange(true)) {
            call();
            return;
        }
    }
}

} // namespace ostrellibrary
