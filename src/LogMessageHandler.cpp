/*
 * Turns a Qt message into one line of text, converts it to the local 8-bit encoding and writes it
 * straight to a file descriptor, with no buffer in between.
 */
#include "LogMessageHandler.h"

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace Nestra {

namespace {

// Atomic because messages can arrive on several threads while the descriptor is being changed.
std::atomic<int> logDescriptor{STDOUT_FILENO};

void writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // A write may take only part of the line: if 60 of 100 bytes go out, the next pass sends the
    // remaining 40.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // nowhere to report to; the line is lost
        }
        data += written;
        left -= written;
    }
}

} // namespace

QString logLevelWord(QtMsgType type)
{
    switch (type) {
    case QtInfoMsg:
        return QStringLiteral("Info   ");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Error  ");
    case QtFatalMsg:
        return QStringLiteral("Fatal  ");
    case QtDebugMsg:
    default:
        return QStringLiteral("Debug  ");
    }
}

QString formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& text,
                      const QTime& time)
{
    // All values go into a single arg call, so a "%1" inside the message text stays as it is
    // instead of being replaced by a later substitution.
    return QStringLiteral("%1: %2: %3: %4 [%5]\n")
        .arg(time.toString(QStringLiteral("hh:mm:ss:zzz")), logLevelWord(type),
             QString::fromLocal8Bit(context.file ? context.file : ""), QString::number(context.line), text);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    writeAll(logDescriptor.load(), formatLogLine(type, context, text, QTime::currentTime()).toLocal8Bit());
}

void setLogOutputDescriptor(int fd)
{
    logDescriptor.store(fd);
}

} // namespace Nestra
