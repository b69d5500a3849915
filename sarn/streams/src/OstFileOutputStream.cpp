#include "sarn/streams/OstFileOutputStream.h"

#include "sarn/streams/SarnException.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>

namespace Sarn {

OstFileOutputStream::OstFileOutputStream(const char* fileName, const std::map<unsigned, unsigned>& properties)
    : m_writer(fileName)
    , m_exceptionsAtStart(std::uncaught_exceptions())
    , m_properties(properties)
{
    if (!m_writer.open()) {
        std::cout << "Can't open file for output " << fileName << " " << std::strerror(m_writer.error())
                  << std::endl;
        throw OstStreamWriteException();
    }
    // A header that cannot be written leaves nothing behind: the writer discards its file.
    m_properties.serialize(*this);
}

OstFileOutputStream::~OstFileOutputStream()
{
    if (m_closed) {
        return;
    }
    if (m_writer.error() != 0 || std::uncaught_exceptions() > m_exceptionsAtStart) {
        m_writer.discard();
    } else {
        close();
    }
}

void OstFileOutputStream::read(void*, unsigned)
{
    throw OstStreamReadException();
}

void OstFileOutputStream::write(const void* data, unsigned length)
{
    if (m_closed || !m_writer.write(data, length)) {
        throw OstStreamWriteException();
    }
    m_writeCounter += length;
}

void OstFileOutputStream::flush()
{
    if (m_closed || !m_writer.flush()) {
        throw OstStreamWriteException();
    }
}

unsigned OstFileOutputStream::getProperty(unsigned key) const
{
    return m_properties.resolve(key);
}

bool OstFileOutputStream::close()
{
    if (m_closed) {
        std::cout << "Can't close file " << std::strerror(EBADF) << std::endl;
        return false;
    }
    m_closed = true;
    if (!m_writer.commit()) {
        std::cout << "Can't close file " << std::strerror(m_writer.error()) << std::endl;
        return false;
    }
    return true;
}

} // namespace Sarn
