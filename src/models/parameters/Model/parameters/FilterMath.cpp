/*
 * Turns knob positions and band settings into filter sections and evaluates their response.
 * Normalised values are first mapped to Hz, dB and Q; computeCoefficients or biquad then builds a
 * section tagged with its form, and magnitude picks its formula by that tag. A digital section can
 * pass through powerForm in between, which moves the frequency-independent work out of magnitude.
 * The functions share no mutable state.
 */
#include "Model/parameters/FilterMath.h"

#include <cmath>

namespace Nestra {

namespace {

constexpr float TwoPiF = 6.2831855f;

float powerOfTen(float exponent)
{
    return std::pow(10.0f, exponent);
}

// Bandwidth in octaves of quality q, without the limit of qToOctaveBandwidth.
double octaves(double q)
{
    // The return value is 2/ln 2 times asinh(e), so q = 1.414 gives one octave. q must be above 0,
    // since it divides.
    const double e = 1.0 / (2.0 * q);
    return 2.88539 * std::log(std::sqrt(e * e + 1.0) + e);
}

} // namespace

float FilterMath::freqFromNormFreq(double x)
{
    return deNormalizeLogValue(x, m_minFreq, m_maxFreq);
}

float FilterMath::deNormalizeLinearValue(double x, double lo, double hi)
{
    return static_cast<float>((hi - lo) * x + lo);
}

float FilterMath::deNormalizeLogValue(double x, double lo, double hi)
{
    // Interpolates between the logarithms, so lo and hi must be positive. On the 20..20000 axis x
    // = 0.5 gives 10^2.801, about 632 Hz, the geometric middle.
    const float logLo = std::log10(static_cast<float>(lo));
    const float logHi = std::log10(static_cast<float>(hi));
    return powerOfTen((logHi - logLo) * static_cast<float>(x) + logLo);
}

double FilterMath::normalizeLinearValue(double value, double lo, double hi)
{
    return hi == lo ? 0.0 : (value - lo) / (hi - lo);
}

double FilterMath::normalizeLogValue(double value, double lo, double hi)
{
    // Keeps the logarithms finite and the divisor nonzero; such input lands on position 0.
    // Otherwise 200 Hz on 20..20000 gives 1/3.
    if (value <= 0.0 || lo <= 0.0 || hi <= 0.0 || hi == lo) {
        return 0.0;
    }
    return (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
}

double FilterMath::qToOctaveBandwidth(double q)
{
    return q >= m_maxQ ? 0.0 : octaves(q);
}

float FilterMath::qToHz(float q, float f, bool lower)
{
    const double n = q >= m_maxQ ? 0.0 : octaves(q);
    // Half the bandwidth lies on each side of f in octaves: q = 1.414 at 1000 Hz gives k = 1.414
    // and edges near 707 and 1414 Hz. From m_maxQ upwards k is 1 and both edges equal f.
    const float k = static_cast<float>(std::sqrt(std::pow(2.0, n)));
    return lower ? f / k : f * k;
}

float FilterMath::kToQ(float k)
{
    // The formula takes the bandwidth as 1/k octave: k = 1 gives 1.414, k = 2 (half an octave)
    // gives about 2.87.
    return std::pow(2.0f, 1.0f / (2.0f * k)) / (std::pow(2.0f, 1.0f / k) - 1.0f);
}

float FilterMath::maxSlope(float gainDb)
{
    // At 0 dB a is 1 and the quotient below would be 0/0.
    if (gainDb == 0.0f) {
        return 12.041f;
    }
    const float a = powerOfTen(std::fabs(gainDb) / 20.0f);
    return (a - 1.0f) * 12.0412f / (a - 2.0f * std::sqrt(a) + 1.0f);
}

float FilterMath::slopeToQ(float slope, float gainDb)
{
    if (slope == 0.0f) {
        slope = 0.001f;
    }
    // maxSlope is the slope at which d below reaches zero, so q grows without bound towards it. At
    // 12 dB the limit is about 36.2, and a slope of 12 gives q near 1.41.
    if (slope > maxSlope(gainDb)) {
        return static_cast<float>(m_maxQ);
    }
    const float a = powerOfTen(std::fabs(gainDb) / 20.0f);
    // With a = 1 the divisor d is 0. This result leaves before the clamp, so it may exceed m_maxQ.
    if (a == 1.0f) {
        return 1000.0f;
    }
    const float p = std::pow(a, 1.5f);
    const float s = std::fabs(slope);
    const float n = s * (a + a * a + 2.0f * p);
    const float d = 12.0412f * (1.0f + 2.0f * std::sqrt(a) - 2.0f * p - a * a) + s * (a - 1.0f) * (a - 1.0f);
    const float q = std::sqrt(std::fabs(n)) / std::sqrt(std::fabs(d));
    // Has to precede the clamp, because fmax drops a NaN and would return m_minQ instead.
    if (std::isnan(q)) {
        return 4.0f;
    }
    return std::fmin(std::fmax(q, static_cast<float>(m_minQ)), static_cast<float>(m_maxQ));
}

float FilterMath::gainDBtoLinear(float gainDb)
{
    return powerOfTen(gainDb / 20.0f);
}

float FilterMath::computeOmega(float freq)
{
    // The rate is written out here and in computeCoefficients, so a change of SampleRate must
    // reach both. 1000 Hz gives about 0.1309.
    return freq * TwoPiF / 48000.0f;
}

EqBandCoefficients FilterMath::computeCoefficients(float gainDb, float freq, float q, int kind)
{
    const float a = powerOfTen(gainDb / 20.0f);
    EqBandCoefficients r;
    r.w0 = freq * TwoPiF / 48000.0f;
    switch (kind) {
    case Peaking:
        // At w0 the outer terms cancel and the gain is b1 / a1, which is a in both branches.
        // Putting a into the denominator for a cut makes it the mirror image of the equal boost:
        // with q = 1, a = 2 gives 2/1 and a = 0.5 gives 1/2.
        r.b2 = r.b0 = r.a2 = r.a0 = 1.0;
        if (a >= 1.0f) {
            r.b1 = a / q;
            r.a1 = 1.0 / q;
        } else {
            r.b1 = 1.0 / q;
            r.a1 = 1.0 / (q * a);
        }
        break;
    case LowShelf: // (s + A) / (s + 1), or its inverse for a cut
        r.b1 = r.a1 = 1.0;
        if (a >= 1.0f) {
            r.b0 = a;
            r.a0 = 1.0;
        } else {
            r.b0 = 1.0;
            r.a0 = 1.0 / a;
        }
        break;
    case HighShelf: // (A s + 1) / (s + 1), or its inverse for a cut
        r.b0 = r.a0 = 1.0;
        if (a >= 1.0f) {
            r.b1 = a;
            r.a1 = 1.0;
        } else {
            r.b1 = 1.0;
            r.a1 = 1.0 / a;
        }
        break;
    case LowPass6:
    case LowPass12:
    case HighPass6:
    case HighPass12: {
        // The low- and high-passes are drawn from the very biquads the loudspeaker runs.
        static const QtPEQ::eFilterType designs[] = {QtPEQ::Lowpass1, QtPEQ::Lowpass2, QtPEQ::Highpass1,
                                                     QtPEQ::Highpass2};
        // designs must list its entries in the order of Kind from LowPass6 on; HighPass6, for
        // instance, picks index 2.
        return biquad(designs[kind - LowPass6], freq, 0.0f, q);
    }
    default:
        break;
    }
    return r;
}

EqBandCoefficients FilterMath::biquad(QtPEQ::eFilterType type, float freq, float gainDb, float q)
{
    QtPEQ::sBiquadCoefs c;
    QtPEQ::FilterDesign(freq, gainDb, q, static_cast<float>(SampleRate), type, &c);
    EqBandCoefficients r;
    r.form = EqBandCoefficients::Form::Digital;
    r.w0 = computeOmega(freq);
    // Indices are reversed because the section counts powers of z upwards while the design counts
    // delays. The feedback terms change sign, as na1 and na2 are held negated.
    r.b2 = c.b0;
    r.b1 = c.b1;
    r.b0 = c.b2;
    r.a2 = 1.0;
    r.a1 = -c.na1;
    r.a0 = -c.na2;
    return r;
}

EqBandCoefficients FilterMath::powerForm(const EqBandCoefficients& d)
{
    EqBandCoefficients r;
    r.form = EqBandCoefficients::Form::Power;
    r.w0 = d.w0;
    // Expands the squared magnitude into a constant, a cos(w) and a cos(2w) term, the same sums as
    // the Digital case of magnitude. Numerator coefficients 1, 2, 1 become 6, 8, 2, which add up
    // to 16 = 4² at w = 0. The argument must be in digital form; this is not checked.
    r.b0 = d.b2 * d.b2 + d.b1 * d.b1 + d.b0 * d.b0;
    r.b1 = 2.0 * d.b1 * (d.b2 + d.b0);
    r.b2 = 2.0 * d.b2 * d.b0;
    r.a0 = d.a2 * d.a2 + d.a1 * d.a1 + d.a0 * d.a0;
    r.a1 = 2.0 * d.a1 * (d.a2 + d.a0);
    r.a2 = 2.0 * d.a2 * d.a0;
    return r;
}

float FilterMath::magnitude(const EqBandCoefficients& s, float w, double c, double c2)
{
    switch (s.form) {
    case EqBandCoefficients::Form::Analog: {
        // Evaluates the section at s = jw/w0 with both halves multiplied by w0², which avoids
        // dividing by w0.
        const double ww = static_cast<double>(s.w0) * s.w0;
        const double w2 = static_cast<double>(w) * w;
        const float re = static_cast<float>(s.b0 * ww - s.b2 * w2);
        const float im = static_cast<float>(s.b1 * s.w0 * w);
        const float dre = static_cast<float>(s.a0 * ww - s.a2 * w2);
        const float dim = static_cast<float>(s.a1 * s.w0 * w);
        const float den = std::sqrt(dre * dre + dim * dim);
        if (den == 0.0f) {
            return 1.0f; // a zero section: no response of its own
        }
        return std::sqrt(re * re + im * im) / den;
    }
    case EqBandCoefficients::Form::Power: {
        const double den = s.a0 + s.a1 * c + s.a2 * c2;
        // fabs keeps the root real when rounding pushes a response close to zero slightly
        // negative.
        return den == 0.0 ? 1.0f
                          : static_cast<float>(std::sqrt(std::fabs((s.b0 + s.b1 * c + s.b2 * c2) / den)));
    }
    case EqBandCoefficients::Form::Digital: {
        const double num =
            s.b2 * s.b2 + s.b1 * s.b1 + s.b0 * s.b0 + 2.0 * s.b1 * (s.b2 + s.b0) * c + 2.0 * s.b2 * s.b0 * c2;
        const double den =
            s.a2 * s.a2 + s.a1 * s.a1 + s.a0 * s.a0 + 2.0 * s.a1 * (s.a2 + s.a0) * c + 2.0 * s.a2 * s.a0 * c2;
        return den == 0.0 ? 1.0f : static_cast<float>(std::sqrt(std::fabs(num / den)));
    }
    }
    return 1.0f;
}

} // namespace Nestra
