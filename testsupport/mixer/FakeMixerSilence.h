#pragma once

#include "FakeMixer.h"

#include <QByteArray>

#include <iostream>

// The pipe words "silent" and "back" of ombrel-fake-mixer: the mixer's network goes silent with its
// connection open, as in a Wi-Fi outage, and comes back (FakeMixer::goSilent, comeBack). While it
// is silent, what the application sends is lost (never run nor answered; each line is printed as
// "x line", keep-alives aside), nothing goes to the application, and new connections are refused;
// lines typed are kept as the desk's own changes, which it reports at its next connection.
class FakeMixerSilence
{
public:
    explicit FakeMixerSilence(FakeMixer& mixer)
        : m_mixer(mixer)
    {
        mixer.lostWhileSilent = [this](const QByteArray& bytes) { printLost(bytes); };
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
                std::cout << "  (silent: the connection stays open, nothing is read or answered, and new "
                             "connections are refused until \"back\")\n";
            }
            return true;
        }
        if (line == "back") {
            if (!m_silent) {
                std::cout << "  (not silent)\n";
                return true;
            }
            m_silent = false;
            m_lost.clear();
            m_mixer.comeBack();
            if (m_mixer.back()) {
                std::cout << "  (back: reading and answering again)\n";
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
    void printLost(const QByteArray& bytes)
    {
        m_lost.append(bytes);
        for (int end = m_lost.indexOf('\n'); end >= 0; end = m_lost.indexOf('\n')) {
            const QByteArray line = m_lost.left(end);
            m_lost.remove(0, end + 1);
            if (line != "ALIVE" && line != "SNAPSHOTLIST^Default" && !line.isEmpty()) {
                std::cout << "x " << line.toStdString() << '\n';
            }
        }
    }

    FakeMixer& m_mixer;
    bool m_silent = false;
    QByteArray m_lost; // the unfinished last line lost
};
