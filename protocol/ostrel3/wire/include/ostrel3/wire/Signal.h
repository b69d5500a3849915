#pragma once

#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/SignalConnection.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace Ostrel3 {

// A thread-safe multicast signal whose observers receive a reference to the raised value.
// Raise calls, on the calling thread, every observer attached when the raise began and not
// detached since, in attach order; an exception from an observer ends that raise and
// reaches the caller. Attach, Detach and Raise may run on different threads at once: the
// observer list is replaced, never changed in place, and each raise walks the list it began
// with.
template <typename T>
class Signal
{
public:
    using Connection = SignalConnection;

    Signal()
        : m_slots(std::make_shared<const Slots>())
    {}

    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Connects the observer (twice when attached twice) and returns the attachment.
    Connection Attach(ISignalObserver<T>* observer)
    {
        Slot slot{observer, std::make_shared<std::atomic<bool>>(true)};
        std::lock_guard<std::mutex> lock(m_mutex);
        auto list = std::make_shared<Slots>(*m_slots);
        list->push_back(slot);
        m_slots = std::move(list);
        return Connection(slot.connected);
    }

    void Detach(const Connection& connection)
    {
        connection.disconnect();
        std::lock_guard<std::mutex> lock(m_mutex);
        auto list = std::make_shared<Slots>(*m_slots);
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&connection](const Slot& slot) {
                                       return slot.connected == connection.m_state ||
                                              !slot.connected->load(std::memory_order_acquire);
                                   }),
                    list->end());
        m_slots = std::move(list);
    }

    void Raise(T& value)
    {
        std::shared_ptr<const Slots> list;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            list = m_slots;
        }
        for (const Slot& slot : *list) {
            if (slot.connected->load(std::memory_order_acquire)) {
                slot.observer->SignalRaised(value);
            }
        }
    }

private:
    struct Slot
    {
        ISignalObserver<T>* observer;
        std::shared_ptr<std::atomic<bool>> connected;
    };
    using Slots = std::vector<Slot>;

    std::mutex m_mutex;
    std::shared_ptr<const Slots> m_slots;
};

} // namespace Ostrel3
