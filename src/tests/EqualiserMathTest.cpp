/*
 * Checks the equaliser's arithmetic without a loudspeaker or a bound model: axis and Q
 * conversions, limits, and the response of single bands. The response tests share one path: a
 * design function yields an EqBandCoefficients, sectionDb turns it into decibels at one frequency,
 * and the result is compared with fixed figures or with biquadDb on a QtPEQ design for 48 kHz.
 * Coefficients from FilterMath::computeCoefficients go to sectionDb directly, while those from
 * EqModel::designHPF must pass through powerForm first. The tests share no state, so their order
 * does not matter.
 */
#include "BiquadResponse.h"
#include "Model/parameters/CurveCalculator.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/FilterMath.h"
#include "Model/parameters/QtPEQ.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Nestra;

namespace {

double sectionDb(const EqBandCoefficients& section, double f)
{
    // Angle per sample in radians. The rate behind TwoPiOverRate has to match the 48000 given to
    // the reference biquads, or the two curves would be compared at different frequencies.
    const double w = f * FilterMath::TwoPiOverRate;
    return 20.0 * std::log10(FilterMath::magnitude(section, float(w), std::cos(w), std::cos(2.0 * w)));
}

} // namespace

TEST(FilterMathTest, AxisAndBandwidthConversions)
{
    // The axis is logarithmic over three decades, f = 20 * 1000^x, so the middle is 20 *
    // sqrt(1000) = 632.456 Hz and not the arithmetic mean.
    EXPECT_NEAR(FilterMath::freqFromNormFreq(0.5), 632.456, 1e-3);
    EXPECT_NEAR(FilterMath::freqFromNormFreq(EqModel::Norm1kHz), 1000.0, 1e-2);
    EXPECT_NEAR(FilterMath::freqFromNormFreq(0.0), 20.0, 1e-4);
    EXPECT_NEAR(FilterMath::freqFromNormFreq(1.0), 20000.0, 0.05);
    EXPECT_NEAR(FilterMath::deNormalizeLinearValue(0.75, -24.0, 24.0), 12.0, 1e-6);
    EXPECT_NEAR(FilterMath::normalizeLogValue(1000.0, 20.0, 20000.0), EqModel::Norm1kHz, 1e-8);

    // Bandwidth in octaves is 2 / ln 2 * asinh(1 / (2Q)); for Q 1 that is 2 * 0.481212 / 0.693147
    // = 1.38848.
    EXPECT_NEAR(FilterMath::qToOctaveBandwidth(1.0), 1.38848, 1e-5);
    EXPECT_NEAR(FilterMath::qToOctaveBandwidth(std::sqrt(2.0) / 2.0), 1.9, 0.01);
    // The top of the Q range is a special case: it gives exactly zero, where the formula would
    // still give about 0.041 octaves.
    EXPECT_EQ(FilterMath::qToOctaveBandwidth(35.0), 0.0);
    // The band edges of Q 1 lie 1.38848 octaves apart, symmetric about the centre.
    const float lower = FilterMath::qToHz(1.0f, 1000.0f, true);
    const float upper = FilterMath::qToHz(1.0f, 1000.0f, false);
    EXPECT_NEAR(std::log2(upper / lower), 1.38848, 1e-4);
    // Symmetric on the log axis means that the centre is the geometric mean of the edges, so their
    // product is 1000 squared.
    EXPECT_NEAR(lower * upper, 1e6, 1.0);
    EXPECT_NEAR(FilterMath::kToQ(1.0f), std::sqrt(2.0), 1e-6);
}

TEST(FilterMathTest, ShelfSlopeLimits)
{
    EXPECT_FLOAT_EQ(FilterMath::maxSlope(0.0f), 12.041f);
    // This result lies outside the 0.1 to 35 range that the other cases keep to, so a caller
    // cannot assume that range at 0 dB.
    EXPECT_EQ(FilterMath::slopeToQ(3.0f, 0.0f), 1000.0f); // no gain: no slope to speak of
    EXPECT_EQ(FilterMath::slopeToQ(100.0f, 6.0f), 35.0f); // steeper than the gain allows
    const float q = FilterMath::slopeToQ(3.0f, 6.0f);
    EXPECT_GE(q, 0.1f);
    EXPECT_LE(q, 35.0f);
}

TEST(FilterMathTest, MixerQLawAndDeEsserScale)
{
    struct Case
    {
        double norm;
        double q;
    };
    for (const Case& c : {Case{0.0, 0.05}, Case{0.5, 1.0}, Case{0.75, 3.6213}, Case{1.0, 15.0}}) {
        SCOPED_TRACE(c.norm);
        EXPECT_NEAR(EqModel::rivoNormToQ(c.norm), c.q, 1e-4);
        // The two directions must stay exact inverses; changing the law in one alone breaks this
        // round trip.
        EXPECT_NEAR(EqModel::rivoQtoNorm(EqModel::rivoNormToQ(c.norm)), c.norm, 1e-9);
    }
    EXPECT_NEAR(EqModel::rivoQtoNorm(15.0), 1.0, 1e-9);

    EXPECT_EQ(EqModel::dsNormFreqFromNormFreq(EqModel::Norm2kHz), 0.0);
    EXPECT_EQ(EqModel::dsNormFreqFromNormFreq(0.1), 0.0);
    // Between the 2 kHz and 15 kHz positions the de-esser scale is linear in the axis position:
    // 0.233333 / 0.291687 is about 0.8. Positions below that span stop at 0.
    EXPECT_NEAR(EqModel::dsNormFreqFromNormFreq(0.9), (0.9 - 0.666666667) / (0.958353754 - 0.666666667),
                1e-12);
    EXPECT_EQ(EqModel::dsNormFreqFromNormFreq(EqModel::Norm15kHz), 1.0);
}

TEST(FilterMathTest, PeakingBandResponse)
{
    const EqBandCoefficients boost =
        FilterMath::computeCoefficients(12.0f, 1000.0f, 1.0f, FilterMath::Peaking);
    struct Case
    {
        double freq;
        double db;
    };
    // With a linear gain of 3.981 and Q 1, half the centre frequency gives a power ratio of
    // (0.75^2 + (0.5 * 3.981)^2) / (0.75^2 + 0.5^2) = 4.525 / 0.8125 = 5.57, which is 7.458 dB.
    // Twice the centre gives the same by symmetry.
    for (const Case& c :
         {Case{1000.0, 12.000}, Case{500.0, 7.458}, Case{2000.0, 7.458}, Case{100.0, 0.607}}) {
        SCOPED_TRACE(c.freq);
        EXPECT_NEAR(sectionDb(boost, c.freq), c.db, 1e-3);
    }
    // A cut is the mirror image of the boost; 0 dB is no response at all.
    const EqBandCoefficients cut =
        FilterMath::computeCoefficients(-12.0f, 1000.0f, 1.0f, FilterMath::Peaking);
    const EqBandCoefficients flat = FilterMath::computeCoefficients(0.0f, 1000.0f, 1.0f, FilterMath::Peaking);
    for (double f : {50.0, 500.0, 1000.0, 3000.0, 15000.0}) {
        SCOPED_TRACE(f);
        // Putting a gain below 1 into the boost's formula would not mirror it: at 500 Hz it gives
        // about -1.5 dB instead of -7.458. A cut has to exchange numerator and denominator.
        EXPECT_NEAR(sectionDb(cut, f), -sectionDb(boost, f), 1e-3);
        EXPECT_NEAR(sectionDb(flat, f), 0.0, 1e-5);
    }
}

TEST(FilterMathTest, MixerHighPassDesign)
{
    const EqBandCoefficients hpf = EqModel::designHPF(1000.0);
    // The indices run opposite to the usual biquad naming: b2 holds the undelayed term and a0 the
    // twice delayed one. The numerator is 1, -2, 1 times a common factor, which puts the zeros at
    // 0 Hz.
    EXPECT_NEAR(hpf.b2, 0.911587, 1e-6); // B0
    EXPECT_NEAR(hpf.b0, 0.911587, 1e-6); // B2
    EXPECT_NEAR(hpf.b1, -2.0 * 0.911587, 1e-6);
    EXPECT_NEAR(hpf.a1, -1.815341, 1e-6);
    EXPECT_NEAR(hpf.a0, 0.831006, 1e-6);

    // Below 20.1 Hz it passes everything.
    const EqBandCoefficients open = FilterMath::powerForm(EqModel::designHPF(20.0));
    for (double f : {20.0, 1000.0, 20000.0}) {
        EXPECT_NEAR(sectionDb(open, f), 0.0, 1e-6);
    }
}

// The curves the graph draws against the filters the equaliser runs, evaluated independently. A
// loudspeaker band of type index 3..6 runs QtPEQ type {4, 5, 7, 8}[t - 3]; the mixer's high-pass
// is the Butterworth high-pass.
TEST(FilterMathTest, DrawnCurvesFollowTheFiltersTheDevicesRun)
{
    struct Case
    {
        int kind;
        QtPEQ::eFilterType design;
        float gain;
        float freq;
    };
    const Case cases[] = {
        {FilterMath::LowPass6, QtPEQ::Lowpass1, 0.0f, 1000.0f},
        {FilterMath::LowPass12, QtPEQ::Lowpass2, 0.0f, 1000.0f},
        {FilterMath::HighPass6, QtPEQ::Highpass1, 0.0f, 1000.0f},
        {FilterMath::HighPass12, QtPEQ::Highpass2, 0.0f, 1000.0f},
        {FilterMath::LowPass12, QtPEQ::Lowpass2, 0.0f, 200.0f},
        {FilterMath::HighPass12, QtPEQ::Highpass2, 0.0f, 5000.0f},
    };
    // The list spans both sides of the corners, so passband, corner and slope are all compared.
    const double freqs[] = {20, 50, 100, 200, 400, 700, 1000, 1500, 2000, 3000, 5000, 8000};
    for (const Case& c : cases) {
        SCOPED_TRACE(QtPEQ::GetFilterName(c.design).toStdString() + " at " + std::to_string(c.freq));
        const EqBandCoefficients drawn = FilterMath::computeCoefficients(c.gain, c.freq, 1.0f, c.kind);
        QtPEQ::sBiquadCoefs run;
        QtPEQ::FilterDesign(c.freq, c.gain, 1.0f, 48000.0f, c.design, &run);
        for (double f : freqs) {
            SCOPED_TRACE(f);
            EXPECT_NEAR(sectionDb(drawn, f), biquadDb(run, f, 48000.0), 1e-3);
        }
        // Half power is 10 * log10(0.5) = -3.0103 dB. A second-order section with a real Q of 1
        // would sit at 0 dB here, so the 1.0f passed above must not act as resonance for these
        // types.
        EXPECT_NEAR(sectionDb(drawn, c.freq), -3.0103, 2e-3); // every one is 3 dB down at its corner
    }

    // The mixer's high-pass: the drawn magnitude is |H|, not |H| squared.
    for (float fc : {40.0f, 150.0f, 1000.0f}) {
        // Skipping powerForm here would hand sectionDb the plain biquad coefficients, which are
        // not the form it evaluates.
        const EqBandCoefficients drawn = FilterMath::powerForm(EqModel::designHPF(fc));
        QtPEQ::sBiquadCoefs run;
        QtPEQ::FilterDesign(fc, 0.0f, 1.0f, 48000.0f, QtPEQ::Highpass2, &run);
        for (double f : freqs) {
            SCOPED_TRACE(f);
            EXPECT_NEAR(sectionDb(drawn, f), biquadDb(run, f, 48000.0), 0.01); // the design is in float
        }
        EXPECT_NEAR(sectionDb(drawn, fc), -3.0103, 2e-3);
    }
}
