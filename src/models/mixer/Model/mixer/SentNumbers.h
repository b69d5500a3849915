#pragma once

#include <QByteArray>
#include <QHash>

namespace Nestra {

// The numbers a model last sent, by the word of their path ("mix", "aux.2.value"). The line
// carries six figures of a number, so its echo, or the mixer's report of the number it runs,
// reads as those six figures: a report the line writes as the number last sent there stands for
// that number in full, and a number held with more figures than the line carries (one a system
// file keeps, say) stays whole. Which reports a model takes is the echo rule's (EchoRule).
class SentNumbers
{
public:
    // A number handed to the link for word.
    void note(const QByteArray& word, double value) { m_sent.insert(word, value); }
    // What a number reported for word stands for: the one last sent there when the line writes
    // both alike, else itself.
    double inFull(const QByteArray& word, double reported) const;

private:
    QHash<QByteArray, double> m_sent;
};

} // namespace Nestra
