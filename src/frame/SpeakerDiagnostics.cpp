/*
 * Keeps one latency record for QML and turns its maximum into a quality word. Each property setter
 * stores and signals only a value that differs, so a binding that writes the same value back ends
 * there. setSystem() instead fills all five properties before its first signal, so a slot on any
 * of them sees the complete new record.
 */
#include "SpeakerDiagnostics.h"

#include <cmath>
#include <limits>

namespace Nestra {

namespace {

constexpr int goodLimitMs = 150;
constexpr int fairLimitMs = 300;

// Whole milliseconds from a number written from QML; NaN and values beyond the int range
// (which a plain conversion would leave undefined) become 0 and the nearest limit.
int truncatedMs(double value)
{
    // NaN has to be caught first: both comparisons below are false for it, and it would reach the
    // cast.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // The cast drops the fraction toward zero: 149.9 gives 149 and -0.5 gives 0.
    return static_cast<int>(value);
}

} // namespace

SpeakerDiagnostics::SpeakerDiagnostics(QObject* parent)
    : QObject(parent)
{}

SpeakerDiagnostics::SpeakerDiagnostics(int number, const QString& speaker, int median, int max,
                                       QObject* parent)
    : QObject(parent)
    , m_number(number)
    , m_speaker(speaker)
    , m_median(median)
    , m_max(max)
    , m_quality(calcQuality(max))
{}

// Both limits are inclusive: 150 is "Good", 151 and 300 are "Fair", 301 is "Poor". Zero and
// negative values count as "Good".
QString SpeakerDiagnostics::calcQuality(int value)
{
    if (value <= goodLimitMs)
        return QStringLiteral("Good");
    if (value <= fairLimitMs)
        return QStringLiteral("Fair");
    return QStringLiteral("Poor");
}

void SpeakerDiagnostics::setNumber(int number)
{
    if (m_number == number)
        return;
    m_number = number;
    emit numberChanged();
}

void SpeakerDiagnostics::setSpeaker(const QString& speaker)
{
    if (m_speaker == speaker)
        return;
    m_speaker = speaker;
    emit speakerChanged();
}

void SpeakerDiagnostics::setMedian(double median)
{
    // Compared after truncation, so going from 20.2 to 20.9 stays at 20 and emits nothing.
    const int value = truncatedMs(median);
    if (m_median == value)
        return;
    m_median = value;
    emit medianChanged();
}

void SpeakerDiagnostics::setLmax(double max)
{
    const int value = truncatedMs(max);
    if (m_max == value)
        return;
    m_max = value;
    emit maxChanged();
}

void SpeakerDiagnostics::setQuality(const QString& quality)
{
    if (m_quality == quality)
        return;
    m_quality = quality;
    emit qualityChanged();
}

void SpeakerDiagnostics::clear()
{
    m_number = 0;
    m_speaker.clear();
    // The screens blank the system figures when the name goes.
    emit numberChanged();
    emit speakerChanged();
}

void SpeakerDiagnostics::setSystem(int median, int max)
{
    m_number = 0;
    m_speaker = QStringLiteral("system");
    m_median = median;
    m_max = max;
    m_quality = calcQuality(max);
    emit numberChanged();
    emit speakerChanged();
    emit medianChanged();
    emit maxChanged();
    emit qualityChanged();
}

} // namespace Nestra
