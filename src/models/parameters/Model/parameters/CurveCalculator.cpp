/*
 * Turns one band at a time into a gain curve. prep picks a filter type from the mode and the band
 * type and overwrites the one shared coefficient set, which the magnitude functions then read. So
 * prep must run for a band before its curve is read, and again after its values or the mode
 * change.
 */
#include "Model/parameters/CurveCalculator.h"

#include <cmath>
#include <cstdint>
#include <cstring>

QtPEQ::eFilterType CurveCalculator::filterType(int bandType) const
{
    using namespace QtPEQ;
    switch (m_mode) {
    case 1: {
        // Indexed by band type, so the entries must stay in the order of BandType.
        static const eFilterType types[] = {PeakingNestra, LowShelfNestra, HighShelfNestra, Lowpass2,
                                            Highpass2};
        return bandType >= 0 && bandType <= HighPass ? types[bandType] : PeakingNestra;
    }
    case 2:
        return bandType == LowShelf ? LowShelfZulen : bandType == HighShelf ? HighShelfZulen : PeakingZulen;
    case 3:
        return PeakingRemba;
    default:
        return bandType == LowShelf ? LowShelfNestra : bandType == HighShelf ? HighShelfNestra : PeakingTesra;
    }
}

void CurveCalculator::prep(int i)
{
    m_inverseSampleRate = 1.0f / SampleRate;
    const Band& b = band(i);
    const double shape = b.type == Peaking ? b.q : b.slope;
    const double gain = shape == 0.0 ? 0.0 : b.gain;
    QtPEQ::FilterDesign(static_cast<float>(b.freq), static_cast<float>(gain), static_cast<float>(shape),
                        SampleRate, filterType(b.type), &m_coefficients);
}

float CurveCalculator::fastLog10(float x)
{
    int exponent = -32;
    float mantissa = 0.5f;
    if (x != 0.0f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        // For positive normal x this gives x = mantissa * 2^exponent with the mantissa in [0.5,
        // 1): 1.0 becomes 0.5 and exponent 1, and the cubic then yields a log2 of about 0.001.
        exponent = static_cast<int>((bits >> 23) & 0xffu) - 126;
        bits = (bits & 0x807fffffu) | (126u << 23);
        std::memcpy(&mantissa, &bits, sizeof mantissa);
    }
    const float log2 =
        exponent + ((1.2313379f * mantissa - 4.1180587f) * mantissa + 6.021541f) * mantissa - 3.1338398f;
    return 0.30103f * log2;
}

float CurveCalculator::magnitudeDbForFreq(float f) const
{
    const double b0 = m_coefficients.b0;
    const double b1 = m_coefficients.b1;
    const double b2 = m_coefficients.b2;
    const double a1 = m_coefficients.na1;
    const double a2 = m_coefficients.na2;
    const double s = std::sin(3.141592653589793 * f * double(m_inverseSampleRate));
    const double ss = s * s;
    const double phi = 4.0 * ss;
    const float numerator =
        static_cast<float>((b0 + b1 + b2) * (b0 + b1 + b2) - (b0 * b1 + 4.0 * b0 * b2 + b1 * b2) * phi +
                           16.0 * ss * ss * b0 * b2);
    // The feedback coefficients enter with a minus sign: at f = 0, phi is 0 and this is (1 - a1 -
    // a2) squared.
    const float denominator = static_cast<float>((1.0 - a1 - a2) * (1.0 - a1 - a2) -
                                                 phi * (a1 * a2 - 4.0 * a2 - a1) - 16.0 * ss * ss * a2);
    // Both terms are squared magnitudes, hence the factor 10 and not 20.
    return 10.0f * (fastLog10(numerator) - fastLog10(denominator));
}
