#pragma once

#include <QtGlobal>

namespace Nestra {

// How the system files stand with the commands a Load or a Send handed to the link and the
// echoes the link hands back. The mixer model owns the one its Load and its Send go through; it
// lives on the models' thread.
class SystemFileWrites
{
public:
    // How the system files stand with what the strips hold.
    enum class State
    {
        // The strips hold the system's own values (its Load's and every change since): a save
        // writes them.
        Writable,
        // A Load applies the system's files.
        Loading,
        // A Send applies them and its commands drain for a while; a save asked meanwhile is due
        // once it is over.
        Sending,
        SendingSaveDue,
        // The link still hands back what was sent up to the end of the Load: the echoes of
        // the reset and of the system before may change the strips meanwhile. A save writes
        // the files as the Load left the strips (once: a new system gets its first files) and
        // is made again from the strips once the last echo is in.
        Echoing,
        EchoingSaveDue,
    };

    // What the end of the echoes a Load or a Send waited for means for the files.
    enum class EchoesIn
    {
        NotAwaited, // another mark (one given up on): nothing changes
        Writable,   // the files may be written from the strips again
        SaveDue,    // and the save asked for meanwhile is to be made now
    };

    State state() const { return m_state; }
    // A save does not write the strips as they stand: a Load or a Send applies the files, or
    // their echoes are on their way.
    bool systemBusy() const { return m_state != State::Writable; }
    void beginLoad() { m_state = State::Loading; }
    void beginSend() { m_state = State::Sending; }
    // The Load's (or Send's) commands are all handed to the link: the files wait for their
    // echoes when a mark is awaited. True when a save asked meanwhile is to be made now.
    bool endLoad();
    // Whether the files may be written from the strips now; while echoes are on their way the
    // save asked for is due once they are in.
    bool systemFilesWritable();
    // The mark to queue behind the commands handed to the link so far; awaited from now on.
    quint64 awaitEchoes();
    EchoesIn echoesIn(quint64 mark);
    // The system follows the mixer from now on: no echo is awaited, and the files may be
    // written once the Load is over.
    void followMixer();

private:
    State m_state = State::Writable;
    // The last mark asked of the link behind a Load's commands; 0 once its echoes are all in.
    quint64 m_echoMark = 0;
    quint64 m_awaitedEcho = 0;
};

} // namespace Nestra
