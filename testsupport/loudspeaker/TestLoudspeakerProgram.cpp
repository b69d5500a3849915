/*
 * Drives the loudspeaker executable as a child process, one line at a time. start() launches it
 * and returns its first line, ask() sends a command, and both read through readLine(), which
 * bounds the wait. Nothing can be asked before start() has succeeded.
 */
#include "TestLoudspeakerProgram.h"

#include "Patience.h"

#include <QDeadlineTimer>
#include <QStringList>

namespace OmbrelTest {

TestLoudspeakerProgram::TestLoudspeakerProgram()
{
    // Error output stays on its own channel, so it is not read as an answer.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
}

TestLoudspeakerProgram::~TestLoudspeakerProgram()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    // The polite end gets 3 seconds; after that the child is killed.
    requestEnd();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QString TestLoudspeakerProgram::start(const QString& address, quint16 port, quint16 firmwarePort,
                                      const QString& design, const QStringList& more)
{
    m_process.start(QStringLiteral(OMBREL_TEST_LOUDSPEAKER),
                    QStringList{QStringLiteral("--address"), address, QStringLiteral("--port"),
                                QString::number(port), QStringLiteral("--firmware-port"),
                                QString::number(firmwarePort), QStringLiteral("--design"), design} +
                        more);
    // A sanitizer build on a busy machine takes seconds to print its first line.
    if (!m_process.waitForStarted(patientMs(5000))) {
        return QString();
    }
    return readLine(patientMs(5000));
}

QString TestLoudspeakerProgram::ask(const QString& command)
{
    // Leftover output is dropped first, so the next line answers this command; an empty command
    // keeps it and reads on.
    if (!command.isEmpty()) {
        m_process.readAll();
        m_process.write(command.toUtf8() + '\n');
        m_process.waitForBytesWritten(1000);
    }
    return readLine(patientMs(3000));
}

void TestLoudspeakerProgram::requestEnd()
{
    m_process.closeWriteChannel();
    m_process.terminate();
}

QString TestLoudspeakerProgram::readLine(int ms)
{
    QDeadlineTimer deadline(ms);
    // On timeout, readLine() gives whatever part of a line has come, or nothing.
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        m_process.waitForReadyRead(50);
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

} // namespace OmbrelTest
