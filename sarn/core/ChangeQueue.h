#pragma once

#include <exception>
#include <functional>

namespace Sarn {

class OstObject;

// The order in which change notifications reach callbacks. A change announced while another one
// is being delivered on the same thread (a callback that sets a value, a listener that changes an
// attribute) waits here and is delivered after the running delivery, and every callback in it, has
// finished; waiting changes follow in the order they were made, and none is merged with another,
// so every callback hears of every change, in order, and the last change it hears of is the
// latest. Outside a delivery a change is delivered at once.
//
// A failure of one delivery does not stop the ones queued behind it; the first failure leaves
// the outermost announcement after the queue is empty.
class ChangeQueue
{
public:
    ChangeQueue() = delete;

    static bool isDelivering();

    // Runs the delivery now, then everything queued meanwhile.
    template <typename Deliver>
    static void deliverNow(Deliver deliver)
    {
        beginDelivery();
        std::exception_ptr failure;
        try {
            deliver();
        } catch (...) {
            failure = std::current_exception();
        }
        finishDelivery(failure);
    }

    // Queues a delivery behind the running one; subject is the object where the change happened.
    static void enqueue(const OstObject* subject, std::function<void()> delivery);
    // Drops the queued deliveries of an object that goes away (or loses its state variables).
    static void forget(const OstObject* subject);

private:
    static void beginDelivery();
    // Delivers the queue, ends the delivery and rethrows the first failure.
    static void finishDelivery(std::exception_ptr failure);
};

} // namespace Sarn
