#pragma once

#include "ostrel3/core/ISignalObserver.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <map>

namespace Ostrel3 {

// A thread-safe multicast signal whose observers receive a reference to the raised value.
// Raise calls, on the calling thread, every observer attached when the raise began, in
// attach order; an exception from an observer ends that raise and reaches the caller.
// Attach and Detach on one signal must not run at the same time (the raise itself may run
// on another thread meanwhile).
template <typename T>
class Signal
{
public:
    using Connection = boost::signals2::connection;

    // Connects the observer (twice when attached twice) and returns the attachment.
    Connection Attach(ISignalObserver<T>* observer)
    {
        Connection connection = m_signal.connect([observer](T& value) { observer->SignalRaised(value); });
        m_observers[connection] = observer;
        return connection;
    }

    void Detach(const Connection& connection)
    {
        connection.disconnect();
        m_observers.erase(connection);
    }

    void Raise(T& value) { m_signal(value); }

private:
    boost::signals2::signal<void(T&)> m_signal;
    std::map<Connection, ISignalObserver<T>*> m_observers;
};

} // namespace Ostrel3
