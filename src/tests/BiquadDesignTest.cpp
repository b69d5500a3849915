/*
 * Designs second-order filter sections and checks their gain in dB against biquadDb, which
 * evaluates the coefficients exactly on the unit circle. The first group calls the free design
 * functions directly, while the second goes through CurveCalculator, where a mode and a band type
 * select the filter family. A band is written through the reference that band() returns, then
 * passed to prep, and only then is its curve read with gainForFreq. Frequencies are in Hz
 * throughout.
 */
#include "BiquadResponse.h"
#include "Model/parameters/CurveCalculator.h"
#include "Model/parameters/QtPEQ.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

using namespace QtPEQ;

namespace {

// The coefficients carry no sample rate, so designing and evaluating must use the same one.
// CurveCalculator is given none here, yet its curves are compared with designs at this rate.
constexpr float Rate = 72000.0f;

// Pass known types only: for an unknown one FilterDesign writes nothing, and c would come back as
// it was constructed.
sBiquadCoefs design(eFilterType type, float f, float g, float q)
{
    sBiquadCoefs c;
    FilterDesign(f, g, q, Rate, type, &c);
    return c;
}

} // namespace

TEST(BiquadDesignTest, FilterNames)
{
    struct Case
    {
        int type;
        const char* name;
    };
    // The last two rows lie on either side of the named types and must give the placeholder text.
    for (const Case& c : {Case{0, "Peaking"}, Case{1, "Peaking NESTRA"}, Case{9, "Highpass Resonant"},
                          Case{12, "Low Shelf NESTRA"}, Case{19, "Flat"}, Case{23, "High Shelf Zulen"},
                          Case{24, "NEEDS NAME"}, Case{-1, "NEEDS NAME"}}) {
        EXPECT_EQ(GetFilterName(static_cast<eFilterType>(c.type)), QString::fromLatin1(c.name)) << c.type;
    }
}

TEST(BiquadDesignTest, AnUnknownTypeWritesNothing)
{
    // Five different values make an untouched field recognisable. They are exact in binary, so
    // plain equality holds.
    sBiquadCoefs c{1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    FilterDesign(1000.0f, 6.0f, 1.0f, Rate, static_cast<eFilterType>(24), &c);
    EXPECT_EQ(c.b0, 1.5f);
    EXPECT_EQ(c.na2, 5.5f);
    FilterDesign(1000.0f, 6.0f, 1.0f, Rate, Peaking, nullptr); // no target, no crash
}

// Characteristic points of every type: the gain at the corner or centre, and far below and far
// above it. Values in dB at 1 kHz, 20 Hz and 15 kHz.
TEST(BiquadDesignTest, EveryTypeHasItsShape)
{
    struct Case
    {
        eFilterType type;
        float gain;
        float q;
        double atCentre;
        double low;
        double high;
        double tolerance;
    };
    // A pass filter's corner sits at 20*log10(1/sqrt(2)) = -3.01 dB, and a resonant one's at
    // 20*log10(q), so q 4 gives 12.04 dB. Lowpass2 and Highpass2 stay at -3.01 dB although q is 1.
    // Most shelves reach half their 6 dB at the corner, but the Zulen ones pass 3.23 dB there.
    // All-passes are checked in magnitude only, not in phase, and Flat must ignore its 12 dB.
    const Case cases[] = {
        {Peaking, 12.0f, 1.0f, 12.0, 0.0, 0.0, 0.25},
        {PeakingNestra, 12.0f, 1.0f, 12.0, 0.0, 0.0, 0.25},
        {PeakingNestra, -12.0f, 1.0f, -12.0, 0.0, 0.0, 0.25},
        {PeakingRemba, 12.0f, 1.0f, 12.0, 0.0, 0.0, 0.25},
        {PeakingZulen, 12.0f, 1.0f, 12.0, 0.0, 0.0, 0.25},
        {PeakingTesra, 12.0f, 1.0f, 12.0, 0.0, 0.0, 0.25},
        {PeakingTesra, -12.0f, 1.0f, -12.0, 0.0, 0.0, 0.25},
        {Lowpass1, 0.0f, 1.0f, -3.0103, 0.0, -24.91, 0.02},
        {Lowpass2, 0.0f, 1.0f, -3.0103, 0.0, -49.80, 0.02},
        {LowpassResonant, 0.0f, 4.0f, 12.04, 0.0, -49.78, 0.1},
        {Highpass1, 0.0f, 1.0f, -3.0103, -33.99, 0.0, 0.02},
        {Highpass2, 0.0f, 1.0f, -3.0103, -67.97, 0.0, 0.02},
        {HighpassResonant, 0.0f, 0.70710677f, -3.0103, -67.97, 0.0, 0.02},
        {LowShelf1, 6.0f, 1.0f, 3.0, 6.0, 0.0, 0.1},
        {LowShelf2, 6.0f, 1.0f, 3.0, 6.0, 0.0, 0.1},
        {LowShelfNestra, 6.0f, 10.0f, 3.0, 6.0, 0.0, 0.1},
        {LowShelfZulen, 6.0f, 10.0f, 3.23, 6.0, 0.0, 0.1},
        {HighShelf1, 6.0f, 1.0f, 3.0, 0.0, 6.0, 0.1},
        {HighShelf2, 6.0f, 1.0f, 3.0, 0.0, 6.0, 0.1},
        {HighShelfNestra, 6.0f, 10.0f, 3.0, 0.0, 6.0, 0.1},
        {HighShelfZulen, 6.0f, 10.0f, 3.23, 0.0, 6.0, 0.1},
        {Allpass1, 0.0f, 1.0f, 0.0, 0.0, 0.0, 0.01},
        {Allpass2, 0.0f, 1.0f, 0.0, 0.0, 0.0, 0.01},
        {Flat, 12.0f, 1.0f, 0.0, 0.0, 0.0, 1e-6},
    };
    for (const Case& c : cases) {
        // The gain tells apart the rows that share a type, such as PeakingNestra at +12 and -12
        // dB.
        SCOPED_TRACE(GetFilterName(c.type).toStdString() + " gain " + std::to_string(c.gain));
        const sBiquadCoefs coefs = design(c.type, 1000.0f, c.gain, c.q);
        EXPECT_NEAR(biquadDb(coefs, 1000.0, Rate), c.atCentre, c.tolerance);
        EXPECT_NEAR(biquadDb(coefs, 20.0, Rate), c.low, c.tolerance);
        EXPECT_NEAR(biquadDb(coefs, 15000.0, Rate), c.high, c.tolerance);
    }
}

TEST(BiquadDesignTest, BandpassAndNotchCentreOnTheirFrequency)
{
    const sBiquadCoefs band = design(Bandpass, 1000.0f, 6.0f, 2.0f);
    EXPECT_NEAR(biquadDb(band, 1000.0, Rate), 6.0, 0.01);
    // 250 Hz and 4 kHz are two octaves from the centre. A textbook band-pass with Q 2 loses about
    // 17.6 dB there, leaving roughly -11.6 dB of the 6 dB peak.
    EXPECT_LT(biquadDb(band, 250.0, Rate), -10.0);
    EXPECT_LT(biquadDb(band, 4000.0, Rate), -10.0);
    const sBiquadCoefs notch = design(Notch, 1000.0f, 0.0f, 1.0f);
    // An ideal notch reaches minus infinity here and float coefficients leave a small remainder,
    // so only an upper limit can be tested.
    EXPECT_LT(biquadDb(notch, 1000.0, Rate), -60.0);
    EXPECT_NEAR(biquadDb(notch, 20.0, Rate), 0.0, 0.01);
}

// The resonant low-pass is the bilinear transform of the analogue second-order low-pass.
TEST(BiquadDesignTest, BilinearTransformOfAnAnalogueSection)
{
    const float w = 6.2831855f * 1000.0f;
    const float q = 2.0f;
    sBiquadCoefs transformed;
    // The numerator comes first, then the denominator, each from the s squared term down to the
    // constant: w*w / (s*s + s*w/q + w*w).
    BilinearTx2nd(0.0f, 0.0f, w * w, 1.0f, w / q, w * w, Rate, &transformed);
    const sBiquadCoefs designed = design(LowpassResonant, 1000.0f, 0.0f, q);
    EXPECT_NEAR(transformed.b0, designed.b0, 1e-6);
    EXPECT_NEAR(transformed.b1, designed.b1, 1e-6);
    EXPECT_NEAR(transformed.b2, designed.b2, 1e-6);
    // na1 and na2 hold the negated denominator terms, which biquadDb subtracts, so both routes
    // must agree on the sign too.
    EXPECT_NEAR(transformed.na1, designed.na1, 1e-6);
    EXPECT_NEAR(transformed.na2, designed.na2, 1e-6);

    sBiquadCoefs unity;
    // A constant 1/1 has no s terms at all, so the transform must cope with a zero leading
    // denominator coefficient.
    BilinearTx2nd(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, Rate, &unity);
    for (double f : {20.0, 1000.0, 30000.0}) {
        EXPECT_NEAR(biquadDb(unity, f, Rate), 0.0, 1e-6);
    }
}

TEST(CurveCalculatorTest, ModesPickTheirFamilies)
{
    struct Case
    {
        int mode;
        std::array<eFilterType, 6> types; // band types 0..5
    };
    // Only mode 1 has real low-pass and high-pass bands; the others use their peaking filter for
    // types 3 and 4. Mode 3 does so even for the shelves, and mode 0 joins Tesra peaks with Nestra
    // shelves. Type 5 gives the peaking filter in each mode.
    const Case cases[] = {
        {1, {PeakingNestra, LowShelfNestra, HighShelfNestra, Lowpass2, Highpass2, PeakingNestra}},
        {2, {PeakingZulen, LowShelfZulen, HighShelfZulen, PeakingZulen, PeakingZulen, PeakingZulen}},
        {3, {PeakingRemba, PeakingRemba, PeakingRemba, PeakingRemba, PeakingRemba, PeakingRemba}},
        {0, {PeakingTesra, LowShelfNestra, HighShelfNestra, PeakingTesra, PeakingTesra, PeakingTesra}},
    };
    for (const Case& c : cases) {
        const CurveCalculator calculator(c.mode);
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(calculator.filterType(t), c.types[t]) << "mode " << c.mode << " type " << t;
        }
    }
}

// The fast response agrees with the exact one to a few hundredths of a dB, and a band without Q
// or slope is designed flat.
TEST(CurveCalculatorTest, ResponseOfAPreparedBand)
{
    CurveCalculator calculator(1);
    CurveCalculator::Band& band = calculator.band(3);
    // The values are Q, slope, gain in dB, frequency and band type, in that order.
    band = {1.0, 10.0, 9.0, 2000.0, CurveCalculator::Peaking};
    calculator.prep(3);
    const sBiquadCoefs exact = design(PeakingNestra, 2000.0f, 9.0f, 1.0f);
    for (float f : {20.0f, 300.0f, 2000.0f, 5000.0f, 20000.0f}) {
        SCOPED_TRACE(f);
        // gainForFreq takes no band number. Only band 3 has been prepared, and its curve alone
        // must come out.
        EXPECT_NEAR(calculator.gainForFreq(f), biquadDb(exact, f, Rate), 0.05);
    }

    band = {0.0, 10.0, 9.0, 2000.0, CurveCalculator::Peaking}; // Q 0: designed at 0 dB
    calculator.prep(3);
    EXPECT_NEAR(calculator.gainForFreq(2000.0f), 0.0, 0.02);
    band = {1.0, 0.0, 9.0, 100.0, CurveCalculator::LowShelf}; // slope 0: likewise
    calculator.prep(3);
    EXPECT_NEAR(calculator.gainForFreq(20.0f), 0.0, 0.02);
    band = {1.0, 10.0, 9.0, 100.0, CurveCalculator::LowShelf};
    calculator.prep(3);
    // The same shelf as before but with a slope, so the slope alone had flattened it. 20 Hz is
    // little more than two octaves below the corner, hence the wider tolerance.
    EXPECT_NEAR(calculator.gainForFreq(20.0f), 9.0, 0.3);
}

TEST(CurveCalculatorTest, FastLogarithm)
{
    for (float x : {0.001f, 0.5f, 1.0f, 3.0f, 1000.0f, 123456.0f}) {
        // An error of 2e-3 in the logarithm becomes 0.04 dB once multiplied by 20.
        EXPECT_NEAR(CurveCalculator::fastLog10(x), std::log10(x), 2e-3) << x;
    }
    // Zero is taken as 2^-33 instead of minus infinity.
    EXPECT_NEAR(CurveCalculator::fastLog10(0.0f), -33.0 * 0.30103, 2e-3);
}
