/*
 * Looks up the number last sent for a word; without one, the reported number is returned
 * unchanged.
 */
#include "Model/mixer/SentNumbers.h"

#include "MixerLink/MixerLine.h"

namespace Nestra {

double SentNumbers::inFull(const QByteArray& word, double reported) const
{
    const auto sent = m_sent.constFind(word);
    return sent == m_sent.constEnd() ? reported : MixerLine::reportedValue(*sent, reported);
}

} // namespace Nestra
