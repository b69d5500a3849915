#pragma once

namespace Ostrel3 {

// Receives the values raised by a Signal<T> it is attached to.
template <typename T>
class ISignalObserver
{
public:
    virtual ~ISignalObserver() = default;
    virtual void SignalRaised(T& value) = 0;
};

} // namespace Ostrel3
