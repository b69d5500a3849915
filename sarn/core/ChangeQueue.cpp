#include "sarn/core/ChangeQueue.h"

#include <deque>
#include <utility>

namespace Sarn {

namespace {

struct Delivery
{
    const OstObject* subject;
    std::function<void()> deliver;
};

struct QueueState
{
    bool delivering = false;
    std::deque<Delivery> waiting;
};

// The device model lives on one thread; each thread has its own queue.
QueueState& state()
{
    thread_local QueueState queue;
    return queue;
}

} // namespace

bool ChangeQueue::isDelivering()
{
    return state().delivering;
}

void ChangeQueue::enqueue(const OstObject* subject, std::function<void()> delivery)
{
    state().waiting.push_back(Delivery{subject, std::move(delivery)});
}

void ChangeQueue::forget(const OstObject* subject)
{
    auto& waiting = state().waiting;
    for (auto it = waiting.begin(); it != waiting.end();) {
        it = it->subject == subject ? waiting.erase(it) : std::next(it);
    }
}

void ChangeQueue::beginDelivery()
{
    state().delivering = true;
}

void ChangeQueue::finishDelivery(std::exception_ptr failure)
{
    QueueState& queue = state();
    while (!queue.waiting.empty()) {
        Delivery next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        try {
            next.deliver();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    queue.delivering = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Sarn
