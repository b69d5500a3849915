#include "sarn/runtime/OstFileOutputStream.h"

#include "sarn/core/SarnException.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace Sarn {

namespace {

// Creates a new, empty file beside fileName with the permissions a fresh file (or the existing
// file) would have; returns its descriptor, or -1 with errno set.
int createTemporary(const std::string& fileName, std::string& temporaryName)
{
    static std::atomic<unsigned> counter{0};
    struct stat existing = {};
    const bool exists = ::stat(fileName.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (exists && ::access(fileName.c_str(), W_OK) != 0) {
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = fileName + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (exists) {
                ::fchmod(fd, existing.st_mode & 07777);
            }
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

} // namespace

OstFileOutputStream::OstFileOutputStream(const char* fileName, const std::map<unsigned, unsigned>& properties)
    : m_fileName(fileName)
    , m_exceptionsAtStart(std::uncaught_exceptions())
    , m_properties(properties)
{
    const int fd = createTemporary(m_fileName, m_temporaryName);
    if (fd >= 0) {
        m_file = ::fdopen(fd, "wb");
        if (m_file == nullptr) {
            const int error = errno;
            ::close(fd);
            ::unlink(m_temporaryName.c_str());
            errno = error;
        }
    }
    if (m_file == nullptr) {
        std::cout << "Can't open file for output " << m_fileName << " " << std::strerror(errno) << std::endl;
        throw OstStreamWriteException();
    }
    try {
        m_properties.serialize(*this);
    } catch (...) {
        abandon();
        throw;
    }
}

OstFileOutputStream::~OstFileOutputStream()
{
    if (m_file == nullptr) {
        return;
    }
    if (m_failed || std::uncaught_exceptions() > m_exceptionsAtStart) {
        abandon();
    } else {
        close();
    }
}

void OstFileOutputStream::abandon()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
        ::unlink(m_temporaryName.c_str());
    }
}

void OstFileOutputStream::read(void*, unsigned)
{
    throw OstStreamReadException();
}

void OstFileOutputStream::write(const void* data, unsigned length)
{
    if (m_file == nullptr) {
        throw OstStreamWriteException();
    }
    if (length > 0 && std::fwrite(data, 1, length, m_file) != length) {
        m_failed = true;
        throw OstStreamWriteException();
    }
    m_writeCounter += length;
}

void OstFileOutputStream::flush()
{
    if (m_file == nullptr || std::fflush(m_file) != 0) {
        m_failed = true;
        throw OstStreamWriteException();
    }
}

unsigned OstFileOutputStream::getProperty(unsigned key) const
{
    return m_properties.resolve(key);
}

void OstFileOutputStream::close()
{
    if (m_file == nullptr) {
        std::cout << "Can't close file " << std::strerror(EBADF) << std::endl;
        return;
    }
    int error = m_failed ? EIO : 0;
    if (error == 0 && (std::fflush(m_file) != 0 || ::fsync(fileno(m_file)) != 0)) {
        error = errno;
    }
    if (std::fclose(m_file) != 0 && error == 0) {
        error = errno;
    }
    m_file = nullptr;
    if (error == 0 && std::rename(m_temporaryName.c_str(), m_fileName.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(m_temporaryName.c_str());
        std::cout << "Can't close file " << std::strerror(error) << std::endl;
    }
}

} // namespace Sarn
