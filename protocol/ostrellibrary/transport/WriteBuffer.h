#pragma once

#include "ostrellibrary/codec/ByteVector.h"

#include <boost/system/error_code.hpp>

#include <cstddef>
#include <cstdint>

namespace ostrellibrary {

// One message waiting in a TCP socket's write queue. It is written whole, once per connection
// attempt: a write that fails is started again from the first byte on the next connection.
class WriteBuffer
{
public:
    explicit WriteBuffer(ByteVector bytes)
        : _bytes(std::move(bytes))
    {}

    const ByteVector& getBytes() const { return _bytes; }
    bool isWriting() const { return _writing; }
    bool isComplete() const { return _complete; }
    std::uint32_t getBytesWritten() const { return _bytesWritten; }

    // A write of the buffer starts on the connection numbered connection.
    void writeStarted(unsigned connection);
    // The write started on connection ended: on success the bytes count as written, on failure the
    // buffer is to be written again. A completion of an older write changes nothing.
    void writeComplete(const boost::system::error_code& error, std::size_t count, unsigned connection);
    // The connection closed while the buffer was being written: it is written again in full.
    void writeAbandoned();

private:
    ByteVector _bytes;
    bool _writing = false;
    bool _complete = false;
    std::uint32_t _bytesWritten = 0;
    unsigned _connection = 0;
};

} // namespace ostrellibrary
