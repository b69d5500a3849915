#include "sarn/streams/OstFileInputStream.h"

#include "sarn/streams/SarnException.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sys/stat.h>

namespace Sarn {

OstFileInputStream::OstFileInputStream(const char* fileName)
{
    m_file = std::fopen(fileName, "rb");
    int error = errno;
    struct stat info = {};
    if (m_file != nullptr) {
        if (fstat(fileno(m_file), &info) != 0) {
            error = errno;
        } else if (!S_ISREG(info.st_mode)) {
            error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL; // only plain files have a known end
        } else {
            error = 0;
        }
        if (error != 0) {
            std::fclose(m_file);
            m_file = nullptr;
        }
    }
    if (m_file == nullptr) {
        std::cout << "Can't open file for input " << fileName << " " << std::strerror(error) << std::endl;
        throw OstStreamReadException();
    }
    m_size = static_cast<std::uint64_t>(info.st_size);
    try {
        m_properties.deserialize(*this);
    } catch (...) {
        std::fclose(m_file);
        m_file = nullptr;
        throw;
    }
}

OstFileInputStream::~OstFileInputStream()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

void OstFileInputStream::read(void* data, unsigned length)
{
    if (length == 0) {
        return;
    }
    if (std::fread(data, 1, length, m_file) != length) {
        // Put the file back where it was, so the counter and the position keep agreeing.
        std::clearerr(m_file);
        std::fseek(m_file, static_cast<long>(m_position), SEEK_SET);
        throw OstStreamReadException();
    }
    m_position += length;
    m_readCounter += length;
}

void OstFileInputStream::write(const void*, unsigned)
{
    throw OstStreamWriteException();
}

unsigned OstFileInputStream::getProperty(unsigned key) const
{
    return m_properties.resolve(key);
}

std::uint64_t OstFileInputStream::available() const
{
    return m_position < m_size ? m_size - m_position : 0;
}

} // namespace Sarn
