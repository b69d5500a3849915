#pragma once

#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

#include <cstdio>
#include <string>

namespace Sarn {

// A file opened for binary reading; its header is read when the stream is constructed.
//
// A file that cannot be opened prints "Can't open file for input " + name + " " + the system's
// description on standard output and throws OstStreamReadException; a file shorter than its header
// throws OstStreamReadException, an unsupported version OstStreamVersionException. Writing always
// throws OstStreamWriteException.
class OstFileInputStream : public OstStream
{
public:
    explicit OstFileInputStream(const char* fileName);
    ~OstFileInputStream() override;

    // Reads exactly length bytes; when the file ends first or cannot be read, throws
    // OstStreamReadException and the read counter stays as it was.
    void read(void* data, unsigned length) override;
    void write(const void* data, unsigned length) override;
    unsigned getProperty(unsigned key) const override;
    std::uint64_t available() const override;

private:
    std::FILE* m_file = nullptr;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
    OstStreamProperties m_properties;
};

} // namespace Sarn
