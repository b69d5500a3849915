#pragma once

#include "FakeMixer.h"

#include <QByteArray>

#include <iostream>

// The pipe words "silent" and "back" of ombrel-fake-mixer: the mixer's network goes silent with its
// connection open, as in a Wi-Fi outage, and comes back (FakeMixer::goSilent, comeBack). While it
// is silent, what either side writes on the open connection is held on the way and new connections
// are refused; lines typed are kept as the desk's own changes at once. At "back" what was held is
// delivered in its order: the mixer reads, runs and answers what the application wrote (printed as
// "< line" then), and the lines typed go out. When the connection goes meanwhile (the application's
// link drops it), what it held goes with it: each line the mixer never read is printed as
// "x line", keep-alives aside.
class FakeMixerSilence
{
public:
    explicit FakeMixerSilence(FakeMixer& mixer)
        : m_mixer(mixer)
    {
        mixer.lostWhileSilent = [](const QByteArray& bytes) { printLost(bytes); };
    }

    FakeMixerSilence(const FakeMixerSilence&) = delete;
    FakeMixerSilence& operator=(const FakeMixerSilence&) = delete;

    // Does what the pipe's line says when it is "silent" or "back"; false for any other line.
    bool take(const QByteArray& line)
    {
        if (line == "silent") {
            if (m_silent) {
                std::cout << "  (already silent)\n";
            } else {
                m_silent = true;
                m_mixer.goSilent();
                std::cout << "  (silent: the connection stays open, what is written on it is held on the "
                             "way, and new connections are refused until \"back\")\n";
            }
            return true;
        }
        if (line == "back") {
            if (!m_silent) {
                std::cout << "  (not silent)\n";
                return true;
            }
            m_silent = false;
            m_mixer.comeBack();
            if (m_mixer.back()) {
                std::cout << "  (back: what was held is delivered, and new connections are taken)\n";
            } else {
                std::cout << "  (back, but it cannot listen again: " << m_mixer.errorString().toStdString()
                          << ")\n";
            }
            return true;
        }
        return false;
    }

    bool silent() const { return m_silent; }

private:
    // What the connection held when it went: all of it, its unfinished last line too.
    static void printLost(const QByteArray& bytes)
    {
        for (const QByteArray& line : bytes.split('\n')) {
            if (line != "ALIVE" && line != "SNAPSHOTLIST^Default" && !line.isEmpty()) {
                std::cout << "x " << line.toStdString() << '\n';
            }
        }
    }

    FakeMixer& m_mixer;
    bool m_silent = false;
};
