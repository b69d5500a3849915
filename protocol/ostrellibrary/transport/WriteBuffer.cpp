#include "ostrellibrary/transport/WriteBuffer.h"

namespace ostrellibrary {

void WriteBuffer::writeStarted(unsigned connection)
{
    _writing = true;
    _connection = connection;
}

void WriteBuffer::writeComplete(const boost::system::error_code& error, std::size_t count,
                                unsigned connection)
{
    if (!_writing || connection != _connection) {
        return;
    }
    _writing = false;
    if (error) {
        _bytesWritten = 0;
        return;
    }
    _bytesWritten += static_cast<std::uint32_t>(count);
    _complete = _bytesWritten >= _bytes.size();
}

void WriteBuffer::writeAbandoned()
{
    if (_writing) {
        _writing = false;
        _bytesWritten = 0;
    }
}

} // namespace ostrellibrary
