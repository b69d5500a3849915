#pragma once

#include <atomic>
#include <memory>

namespace Ostrel3 {

// One attachment of an observer to a signal, as a value: copies name the same attachment.
// Holding it neither keeps the attachment alive nor detaches it on destruction; a
// default-constructed connection names none and is never connected.
class SignalConnection
{
public:
    SignalConnection() = default;

    bool connected() const { return m_state && m_state->load(std::memory_order_acquire); }
    // The observer is not called again, also not later in a raise that is under way.
    void disconnect() const
    {
        if (m_state) {
            m_state->store(false, std::memory_order_release);
        }
    }

    bool operator==(const SignalConnection& other) const { return m_state == other.m_state; }
    bool operator!=(const SignalConnection& other) const { return m_state != other.m_state; }

private:
    template <typename T>
    friend class Signal;

    explicit SignalConnection(std::shared_ptr<std::atomic<bool>> state)
        : m_state(std::move(state))
    {}

    std::shared_ptr<std::atomic<bool>> m_state;
};

} // namespace Ostrel3
