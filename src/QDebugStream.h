#pragma once

#include <QtGlobal>

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

// Takes over a standard text stream (std::cout or std::cerr) for as long as it lives and
// hands every complete line written to it to the log message handler, with the given
// message type. Text after the last line end waits for its line end; what is still
// pending when the redirection ends is dropped. Safe when several threads write.
class QDebugStream : public std::streambuf
{
public:
    QDebugStream(std::ostream& stream, QtMsgType lineType);
    // Gives the stream its previous buffer back.
    ~QDebugStream() override;

    QDebugStream(const QDebugStream&) = delete;
    QDebugStream& operator=(const QDebugStream&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    // Appends text and logs every line it completes.
    void append(const char* text, std::size_t count);

    std::ostream& m_stream;
    std::streambuf* m_previousBuffer;
    const QtMsgType m_lineType;
    std::mutex m_mutex;
    std::string m_pending;
};
