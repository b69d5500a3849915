#pragma once

#include <QByteArray>
#include <QList>
#include <Qt>

#include <atomic>

namespace Nestra {

// The commands one Load or Send of a system makes, gathered on the thread that applies it and
// handed on when it ends, so that the mixer is sent each control's final value once and opens
// nothing that ends muted:
//  - a value (a "SETD" or "SETS" line) takes the place of what was gathered for its path: the
//    last value goes, where the last one was made;
//  - a mute that ends on (a path whose last element is "mute", or the mute-group mask, which
//    holds the master's mute, with a value other than 0) goes before everything else, and one
//    that ends off after everything else: every level it guards is set while it is on;
//  - any other command (a preset asked for or written) goes as it was made, in its place among
//    the values;
//  - the echo marks asked for meanwhile go behind all of it, so that each still follows the
//    commands it covers.
// Only the commands of the thread that began the gathering are gathered; a gathering begun
// inside another ends with it. begin and end are called on the gathering thread; take and
// takeMark on any thread, and they answer false on any other.
class CommandGathering
{
public:
    struct Command
    {
        QByteArray line;
        quint64 session = 0;
    };
    // What a gathering hands on: its commands in the order they go, then its marks.
    struct Batch
    {
        QList<Command> commands;
        QList<quint64> marks;
    };

    // Gathers the calling thread's commands until the matching end.
    void begin();
    // Keeps a command made for the session on the gathering thread; false on any other thread
    // or while nothing is gathered: the caller sends it itself.
    bool take(const QByteArray& line, quint64 session);
    bool takeMark(quint64 mark);
    // Ends one gathering; the outermost end answers what was gathered, in the order it goes,
    // and the gathering is empty again.
    Batch end();

    // The order a batch of commands goes in, as above (also for tests).
    static QList<Command> ordered(const QList<Command>& made);

private:
    bool onGatheringThread() const;

    // The thread whose commands are gathered, null while none is.
    std::atomic<Qt::HANDLE> m_thread{nullptr};
    int m_depth = 0;
    QList<Command> m_made;
    QList<quint64> m_marks;
};

} // namespace Nestra
