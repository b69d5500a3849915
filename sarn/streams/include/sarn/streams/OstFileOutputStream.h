#pragma once

#include "common/AtomicFileWriter.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/OstStreamProperties.h"

#include <map>
#include <string>

namespace Sarn {

// A file written in binary, beginning with a header built from the given properties.
//
// The file is replaced atomically: the bytes go to a temporary file beside it, which close()
// syncs and renames onto the file's name, so a write that fails half-way never destroys the file
// that was there before. Destroying the stream without close() does the same, unless an
// exception is unwinding through the writer or a write failed: then the temporary file is
// removed and the old file stays as it was.
//
// A file that cannot be created prints "Can't open file for output " + name + " " + the system's
// description on standard output and throws OstStreamWriteException. Reading always throws
// OstStreamReadException.
class OstFileOutputStream : public OstStream
{
public:
    OstFileOutputStream(const char* fileName, const std::map<unsigned, unsigned>& properties);
    ~OstFileOutputStream() override;

    void read(void* data, unsigned length) override;
    // Failures throw OstStreamWriteException and are not counted; writes after close() fail.
    void write(const void* data, unsigned length) override;
    void flush() override;
    unsigned getProperty(unsigned key) const override;

    // Finishes the file. A failure (also closing twice) prints "Can't close file " and the
    // system's description on standard output; no exception leaves close(). The result says
    // whether the file now holds what was written: a caller that reports the file as saved
    // checks it (or saved()) first.
    virtual bool close();

    // True once close() has put the new file in place.
    bool saved() const { return m_writer.committed(); }

private:
    Ombrel::AtomicFileWriter m_writer;
    bool m_closed = false;
    int m_exceptionsAtStart = 0;
    OstStreamProperties m_properties;
};

} // namespace Sarn
