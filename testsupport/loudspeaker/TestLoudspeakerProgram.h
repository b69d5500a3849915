#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace OmbrelTest {

// The test loudspeaker program (ombrel-test-loudspeaker) run as a child process on a loopback
// address: its first line names it once it listens, its standard input takes commands and its
// output answers each with one line. Waits give up later in the sanitizer builds. Ended (and
// waited for) when destroyed.
class TestLoudspeakerProgram
{
public:
    TestLoudspeakerProgram();
    ~TestLoudspeakerProgram();

    TestLoudspeakerProgram(const TestLoudspeakerProgram&) = delete;
    TestLoudspeakerProgram& operator=(const TestLoudspeakerProgram&) = delete;

    // Starts it for the application listening on `port` and returns its first line, e.g.
    // `TarnF1 "name" (firmware 1.0.0) {uuid} on 127.0.30.2 ..., upload N)`; empty when it did not
    // start or name itself in time. A firmware port of 0 lets it choose one. More arguments
    // (`--identity FILE`) follow the others.
    QString start(const QString& address, quint16 port, quint16 firmwarePort, const QString& design,
                  const QStringList& more = QStringList());

    // One command and its one-line answer; with no command, the next line of the answer before.
    QString ask(const QString& command);

    // Asks it to end without waiting, so that several can end side by side before they are
    // destroyed.
    void requestEnd();

private:
    QString readLine(int ms);

    QProcess m_process;
};

} // namespace OmbrelTest
