#pragma once

#include <QString>
#include <QTime>
#include <QtGlobal>

namespace Nestra {

// The level word of a message type, seven characters wide: "Debug  ", "Info   ",
// "Warning", "Error  " (critical) and "Fatal  "; any other type reads "Debug  ".
QString logLevelWord(QtMsgType type);

// One log line: "hh:mm:ss:zzz: <level>: <file>: <line> [<text>]" and a line end.
QString formatLogLine(QtMsgType type, const QMessageLogContext& context, const QString& text,
                      const QTime& time);

// The process-wide message handler: writes each message as one line, in one write, to the
// log output (standard output unless redirected). A fatal message is written too; Qt then
// aborts the process.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// The file descriptor the handler writes to; standard output by default.
void setLogOutputDescriptor(int fd);

} // namespace Nestra
