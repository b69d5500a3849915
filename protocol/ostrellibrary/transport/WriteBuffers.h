#pragma once

#include "ostrellibrary/transport/WriteBuffer.h"

#include <deque>
#include <memory>

namespace ostrellibrary {

// A TCP socket's write queue, first in, first out. A buffer whose write is under way is shared
// with that write, so it outlives the queue until the write completes.
class WriteBuffers
{
public:
    using Buffer = std::shared_ptr<WriteBuffer>;

    void append(ByteVector bytes) { _buffers.push_back(std::make_shared<WriteBuffer>(std::move(bytes))); }
    // Removes every buffer that is completely written.
    void removeComplete();
    // The buffer to write next: the first one that is not complete, unless a write is under way.
    Buffer nextToWrite() const;
    // Every write under way is abandoned (its connection closed).
    void abandonWrites();
    void clear() { _buffers.clear(); }

    std::size_t size() const { return _buffers.size(); }
    const WriteBuffer& at(std::size_t index) const { return *_buffers.at(index); }

private:
    std::deque<Buffer> _buffers;
};

} // namespace ostrellibrary
