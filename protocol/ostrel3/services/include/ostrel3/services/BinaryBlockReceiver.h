#pragma once

#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"

#include <cstdint>

namespace Ostrel3 {

// The binary block a connection is collecting.
class BinaryBlockReceiver
{
public:
    BinaryBlockReceiver(ConnectionHandle connection, std::uint64_t size)
        : m_connection(connection)
        , m_rawBinarySize(size)
    {}

    ConnectionHandle Connection() const { return m_connection; }
    ByteVector& GetBinaryBlock() { return m_binaryBlock; }
    std::uint64_t GetRawBinarySize() const { return m_rawBinarySize; }

private:
    ConnectionHandle m_connection;
    ByteVector m_binaryBlock;
    std::uint64_t m_rawBinarySize;
};

} // namespace Ostrel3
