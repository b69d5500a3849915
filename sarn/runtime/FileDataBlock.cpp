/*
 * Reads or writes one file through a std::fstream that the constructor opens for a single
 * direction. Each transfer continues where the last one ended, and getSize seeks to the end and
 * back so that this position is kept.
 */
#include "sarn/runtime/FileDataBlock.h"

#include "sarn/streams/SarnException.h"

namespace Sarn {

FileDataBlock::FileDataBlock(std::shared_ptr<DataBlockProvider::Link> provider, const OstString& name,
                             const std::string& path, bool writing)
    : m_provider(std::move(provider))
    , m_name(name)
    , m_path(path)
    , m_writing(writing)
{
    m_file.open(path, std::ios::binary | (writing ? std::ios::out | std::ios::trunc : std::ios::in));
}

FileDataBlock::~FileDataBlock()
{
    // Closing comes before the notification, so a listener that opens the file finds the complete
    // content.
    if (m_file.is_open()) {
        m_file.flush();
        m_file.close();
    }
    if (m_writing && m_provider && m_provider->provider != nullptr) {
        m_provider->provider->fireBlockWrite(m_name);
    }
}

unsigned FileDataBlock::getSize()
{
    if (!m_file.is_open()) {
        return 0;
    }
    // A read that hits the end sets the fail state, in which tellg returns -1; clearing it first
    // keeps getSize usable after a short read.
    m_file.clear();
    if (m_writing) {
        const auto position = m_file.tellp();
        m_file.seekp(0, std::ios::end);
        const auto end = m_file.tellp();
        m_file.seekp(position);
        return static_cast<unsigned>(end);
    }
    const auto position = m_file.tellg();
    m_file.seekg(0, std::ios::end);
    const auto end = m_file.tellg();
    m_file.seekg(position);
    return static_cast<unsigned>(end);
}

unsigned FileDataBlock::readData(unsigned char* buffer, unsigned length)
{
    if (!m_file.is_open()) {
        throw SarnException("End of block");
    }
    m_file.read(reinterpret_cast<char*>(buffer), length);
    // At the end of the file this is a short count or 0; just an unopened file throws.
    return static_cast<unsigned>(m_file.gcount());
}

void FileDataBlock::writeData(const unsigned char* buffer, unsigned length)
{
    if (m_file.is_open()) {
        m_file.write(reinterpret_cast<const char*>(buffer), length);
    }
}

void FileDataBlock::flush()
{
    m_file.flush();
}

} // namespace Sarn
