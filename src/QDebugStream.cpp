/*
 * Replaces a stream's buffer and turns its characters into log lines. No put area is set up, so
 * text arrives through overflow or xsputn, and both pass it to append.
 */
#include "QDebugStream.h"

#include <QMessageLogContext>
#include <QString>

#include <vector>

QDebugStream::QDebugStream(std::ostream& stream, QtMsgType lineType)
    : m_stream(stream)
    , m_previousBuffer(stream.rdbuf())
    , m_lineType(lineType)
{
    m_stream.rdbuf(this);
    m_stream.clear();
}

QDebugStream::~QDebugStream()
{
    // Puts back the buffer found at construction, so nested redirections of one stream must end in
    // reverse order.
    m_stream.rdbuf(m_previousBuffer);
    m_stream.clear();
}

QDebugStream::int_type QDebugStream::overflow(int_type c)
{
    // An end-of-file argument carries no character; not_eof gives a value that signals success.
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char character = traits_type::to_char_type(c);
    append(&character, 1);
    return c;
}

std::streamsize QDebugStream::xsputn(const char* text, std::streamsize count)
{
    if (count > 0) {
        append(text, static_cast<std::size_t>(count));
    }
    return count;
}

void QDebugStream::append(const char* text, std::size_t count)
{
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.append(text, count);
        std::string::size_type end;
        // Writing "ab" and then "c\nd" logs "abc" and leaves "d" pending; "\n\n" gives two empty
        // lines.
        while ((end = m_pending.find('\n')) != std::string::npos) {
            lines.push_back(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
        }
    }
    // Logged outside the lock: the handler never writes to this stream, but a line may be
    // long and other writers need not wait for it.
    for (const std::string& line : lines) {
        qt_message_output(m_lineType, QMessageLogContext(),
                          QString::fromLocal8Bit(line.data(), int(line.size())));
    }
}
