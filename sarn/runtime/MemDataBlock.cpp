#include "sarn/runtime/MemDataBlock.h"

#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <cstring>

namespace Sarn {

namespace {

[[noreturn]] void endOfBlock()
{
    throw SarnException("End of block");
}

} // namespace

MemDataBlock::MemDataBlock(std::shared_ptr<DataBlockProvider::Link> provider, const OstString& name,
                           std::shared_ptr<Bytes> data, bool writing)
    : m_provider(std::move(provider))
    , m_name(name)
    , m_data(std::move(data))
    , m_writing(writing)
{}

MemDataBlock::~MemDataBlock()
{
    if (m_writing && m_provider && m_provider->provider != nullptr) {
        m_provider->provider->fireBlockWrite(m_name);
    }
}

unsigned MemDataBlock::getSize()
{
    return static_cast<unsigned>(m_data->size());
}

unsigned MemDataBlock::readData(unsigned char* buffer, unsigned length)
{
    // The bytes may have been emptied by a later writing request on the same block.
    if (m_position >= m_data->size()) {
        endOfBlock();
    }
    const unsigned count = std::min<std::size_t>(length, m_data->size() - m_position);
    if (count == 0) {
        endOfBlock();
    }
    std::memcpy(buffer, m_data->data() + m_position, count);
    m_position += count;
    return count;
}

void MemDataBlock::writeData(const unsigned char* buffer, unsigned length)
{
    if (m_data->size() + length > 0xFFFFFFFFu) {
        throw SarnException("Block too large");
    }
    m_data->insert(m_data->end(), buffer, buffer + length);
}

void MemDataBlock::seek(unsigned position)
{
    if (position > m_data->size()) {
        endOfBlock();
    }
    m_position = position;
}

} // namespace Sarn
