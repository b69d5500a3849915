#pragma once

#include <QByteArray>
#include <QHash>

namespace Nestra {

// The numbers a strip last sent the mixer, in full, by the word of their path ("mix",
// "aux.2.value"). The line carries six figures, so a value held with more (one a system file
// keeps, say) goes out shortened, and its echo comes back so after the echoes of whatever was
// sent there before (a Load's reset). A number the mixer reports that the line writes as the one
// last sent there stands for that one: the strip keeps it whole, and a file stores it back as it
// was. Any other report is what it says.
class SentNumbers
{
public:
    void note(const QByteArray& word, double value) { m_sent.insert(word, value); }
    // What a number the mixer reported for word stands for.
    double received(const QByteArray& word, double reported) const;

private:
    QHash<QByteArray, double> m_sent;
};

} // namespace Nestra
