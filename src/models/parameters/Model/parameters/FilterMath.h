#pragma once

#include "Model/parameters/EqBandCoefficients.h"
#include "Model/parameters/QtPEQ.h"

namespace Nestra {

// The conversions behind the equaliser graph: normalised knob values 0..1 to frequency, gain and
// Q, bandwidths, shelf slopes, and the analogue second-order section of one band. The sampling
// rate is 48 kHz; the frequency axis is logarithmic from 20 Hz to 20 kHz.
class FilterMath
{
public:
    // The analogue prototypes computeCoefficients designs. The values are the band types of the
    // loudspeaker's equaliser, in its order.
    enum Kind
    {
        Peaking = 0,
        LowShelf = 1,
        HighShelf = 2,
        LowPass6 = 3,  // first order, -6 dB per octave
        LowPass12 = 4, // second-order Butterworth, -12 dB per octave
        HighPass6 = 5,
        HighPass12 = 6,
    };

    static constexpr int m_numBands = 8;
    static constexpr double m_minGain = -24.0;
    static constexpr double m_maxGain = 24.0;
    static constexpr double m_minFreq = 20.0;
    static constexpr double m_maxFreq = 20000.0;
    static constexpr double m_minQ = 0.1;
    static constexpr double m_maxQ = 35.0;

    static constexpr double SampleRate = 48000.0;
    // 2 pi / 48000 in double arithmetic.
    static constexpr double TwoPiOverRate = 0.0001308996938995747;
    // The Q of the second-order high- and low-pass sections (Butterworth).
    static constexpr double PassQ = 0.7071067811865476;

    FilterMath() = delete;

    // Frequency in Hz of a position x on the 20 Hz..20 kHz logarithmic axis.
    static float freqFromNormFreq(double x);
    static float deNormalizeLinearValue(double x, double lo, double hi);
    static float deNormalizeLogValue(double x, double lo, double hi);
    // The inverses of the two above (positions outside 0..1 for values outside lo..hi).
    static double normalizeLinearValue(double value, double lo, double hi);
    static double normalizeLogValue(double value, double lo, double hi);

    // Bandwidth in octaves of a peaking band of quality q; 0 for q >= 35.
    static double qToOctaveBandwidth(double q);
    // The lower or upper band edge in Hz of a band of quality q centred on f.
    static float qToHz(float q, float f, bool lower);
    // The Q of a bandwidth of k octaves.
    static float kToQ(float k);
    // The steepest shelf slope (dB per octave) a shelf of this gain can have.
    static float maxSlope(float gainDb);
    static float slopeToQ(float slope, float gainDb);
    static float gainDBtoLinear(float gainDb);
    // Angular frequency in radians per sample at 48 kHz.
    static float computeOmega(float freq);

    // The section of one band of the given kind: analogue for the peaking band (of quality q)
    // and the shelves (which ignore q), digital for the low- and high-passes (which ignore the
    // gain and q). A kind outside Kind gives a zero section (no response) with w0 set.
    static EqBandCoefficients computeCoefficients(float gainDb, float freq, float q, int kind);

    // A biquad of QtPEQ's designs at 48 kHz in the digital form.
    static EqBandCoefficients biquad(QtPEQ::eFilterType type, float freq, float gainDb, float q);
    // The power form of a section in the digital form (designHPF), for magnitude().
    static EqBandCoefficients powerForm(const EqBandCoefficients& digital);

    // The magnitude of a section at w radians per sample; c and c2 are cos(w) and cos(2w), which
    // only the power and digital forms use.
    static float magnitude(const EqBandCoefficients& section, float w, double c, double c2);
};

} // namespace Nestra
