#pragma once

namespace ostrellibrary {

// A subscriber of the library's user. The library only stores and forwards pointers to it; the
// message handler decides what it hears.
class ConsumerEventSink
{
public:
    virtual ~ConsumerEventSink() = default;
};

} // namespace ostrellibrary
