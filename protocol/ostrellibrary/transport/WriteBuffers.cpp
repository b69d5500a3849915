#include "ostrellibrary/transport/WriteBuffers.h"

#include <algorithm>

namespace ostrellibrary {

void WriteBuffers::removeComplete()
{
    _buffers.erase(std::remove_if(_buffers.begin(), _buffers.end(),
                                  [](const Buffer& buffer) { return buffer->isComplete(); }),
                   _buffers.end());
}

WriteBuffers::Buffer WriteBuffers::nextToWrite() const
{
    for (const Buffer& buffer : _buffers) {
        if (buffer->isWriting()) {
            return nullptr;
        }
        if (!buffer->isComplete()) {
            return buffer;
        }
    }
    return nullptr;
}

void WriteBuffers::abandonWrites()
{
    for (const Buffer& buffer : _buffers) {
        buffer->writeAbandoned();
    }
}

} // namespace ostrellibrary
