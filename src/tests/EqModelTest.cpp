#include "Model/parameters/EqModel.h"
#include "BiquadResponse.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/FilterMath.h"
#include "Model/parameters/QtPEQ.h"
#include "Model/parameters/SVLookup.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/SVBase.h"

#include <QSignalSpy>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

using namespace Nestra;

namespace {

constexpr double Norm1k = EqModel::Norm1kHz;
// The loudspeaker's frequency variable keeps frequencies in steps finer than this position.
constexpr double FreqStep = 1e-3;

// A position on the default gain axis (-24..+24 dB) and on the default Q axis (0.1..35).
double gainPos(double db)
{
    return (db + 24.0) / 48.0;
}

double qPos(double q)
{
    return (q - 0.1) / 34.9;
}

// An equaliser bound to the equaliser object of a loudspeaker built from the shipped designs.
// The loudspeaker system is being edited, so every change is written to the local device model.
class LoudspeakerEqTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<Nestra::DeviceSV*>();
        LoudspeakerDeviceFixture::SetUp();
        m_lookup = std::make_unique<SVLookup>();
    }

    void TearDown() override
    {
        m_models.clear();
        m_lookup.reset();
        LoudspeakerDeviceFixture::TearDown();
    }

    EqModel& bound(EqModel::EqBlock kind = EqModel::SpeakerBlock)
    {
        m_models.push_back(std::make_unique<EqModel>(kind, nullptr));
        m_models.back()->attachProperties(*m_lookup);
        m_lookup->setDevice(m_device.get(), false);
        return *m_models.back();
    }

    Sarn::SVBase& sv(const EqModel& eq, int band, EqParams::Parameter parameter)
    {
        Sarn::SVBase* found = eq.band(band)->sv(parameter).getSV();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    double units(const EqModel& eq, int band, EqParams::Parameter parameter)
    {
        return sv(eq, band, parameter).getValueAsUnits(Sarn::InternalAddress(), false);
    }

    std::unique_ptr<SVLookup> m_lookup;
    std::vector<std::unique_ptr<EqModel>> m_models;
};

} // namespace

TEST_F(LoudspeakerEqTest, BandsAreTheLoudspeakersStateVariables)
{
    EqModel& eq = bound();
    EXPECT_EQ(eq.numKnobs(), 8);
    EXPECT_EQ(eq.band(0)->sv(EqParams::Frequency).pathText(), QStringLiteral("\\\\Node\\Peq\\SV\\B_1_Freq"));
    EXPECT_EQ(eq.band(11)->sv(EqParams::Type).pathText(), QStringLiteral("\\\\Node\\Peq\\SV\\B_12_Type"));
    EXPECT_EQ(eq.bypassSV().pathText(), QStringLiteral("\\\\Node\\Peq\\SV\\Bypass"));

    // The designs' defaults: 1 kHz, 0 dB, Q 1, bell, the equaliser bypassed.
    EXPECT_NEAR(eq.getBandFreq(0), Norm1k, 1e-4);
    EXPECT_NEAR(eq.getBandGain(0), 0.5, 1e-6);
    EXPECT_NEAR(eq.getBandQ(0), qPos(1.0), 1e-5);
    EXPECT_EQ(eq.getBandFilterType(0), 0.0);
    EXPECT_TRUE(eq.isBypassed());
    EXPECT_TRUE(eq.isFlat());
    EXPECT_EQ(eq.getBandGain(8), 0.0f); // beyond the knobs
}

// The model's axes are wider than the state variables' ranges (+-24 dB against +-20 dB, Q up to
// 35 against 16): a position beyond the variable's range stops at its limit.
TEST_F(LoudspeakerEqTest, PositionsStopAtTheStateVariablesLimits)
{
    EqModel& eq = bound();
    struct Case
    {
        EqParams::Parameter parameter;
        double position;
        double units;    // what the loudspeaker's variable holds afterwards
        double readBack; // the position the model then reports
    };
    const Case cases[] = {
        {EqParams::Gain, gainPos(12.0), 12.0, gainPos(12.0)},
        {EqParams::Gain, 1.0, 20.0, gainPos(20.0)},
        {EqParams::Gain, 1.7, 20.0, gainPos(20.0)}, // limited to 1 first
        {EqParams::Gain, 0.0, -20.0, gainPos(-20.0)},
        {EqParams::Frequency, Norm1k, 1000.0, Norm1k},
        {EqParams::Frequency, 1.0, 20000.0, 1.0},
        {EqParams::Q, qPos(4.0), 4.0, qPos(4.0)},
        {EqParams::Q, 1.0, 16.0, qPos(16.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.parameter) + " at " + std::to_string(c.position));
        switch (c.parameter) {
        case EqParams::Gain:
            eq.setBandGain(2, c.position);
            EXPECT_NEAR(eq.getBandGain(2), c.readBack, 1e-4);
            break;
        case EqParams::Frequency:
            eq.setBandFreq(2, c.position);
            EXPECT_NEAR(eq.getBandFreq(2), c.readBack, FreqStep);
            break;
        default:
            eq.setBandQ(2, c.position);
            EXPECT_NEAR(eq.getBandQ(2), c.readBack, 1e-4);
            break;
        }
        EXPECT_NEAR(units(eq, 2, c.parameter), c.units, std::fabs(c.units) * 1e-4);
    }
}

TEST_F(LoudspeakerEqTest, BandSettersSignalByOrigin)
{
    EqModel& eq = bound();
    QSignalSpy gain(&eq, &EqModel::bandGainChanged);
    QSignalSpy devGain(&eq, &EqModel::devEqGainChanged);
    QSignalSpy freq(&eq, &EqModel::bandFreqChanged);
    QSignalSpy devQ(&eq, &EqModel::devEqQChanged);

    eq.setBandGain(1, 0.50005); // less than 1e-4 away from 0 dB: unchanged
    EXPECT_EQ(gain.count(), 0);
    eq.setBandGain(1, 0.6);
    ASSERT_EQ(gain.count(), 1);
    EXPECT_EQ(gain.takeFirst().at(0).toInt(), 1);
    eq.setBandGain(1, 0.7, true);
    EXPECT_EQ(devGain.count(), 1);
    eq.setBandQ(3, qPos(2.0), true);
    EXPECT_EQ(devQ.count(), 1);
    eq.setBandFreq(4, 0.2);
    EXPECT_EQ(freq.count(), 1);

    for (int outside : {-1, 8, 12}) {
        eq.setBandGain(outside, 0.9);
        eq.setBandFreq(outside, 0.9);
        eq.setBandQ(outside, 0.9);
    }
    EXPECT_EQ(gain.count() + freq.count(), 1);
    EXPECT_NEAR(units(eq, 8, EqParams::Gain), 0.0, 1e-9); // band 9 exists on the loudspeaker, untouched
}

TEST_F(LoudspeakerEqTest, SelectingAFlatBandMovesItHome)
{
    EqModel& eq = bound();
    QSignalSpy selected(&eq, &EqModel::selectedBandChanged);
    eq.setBandFreq(7, 0.3);
    eq.setBandFreq(0, 0.3);
    eq.setBandGain(0, gainPos(6.0));

    eq.setSelectedBand(7); // flat: back to its home, the middle of the last eighth
    EXPECT_NEAR(eq.getBandFreq(7), 0.9375, FreqStep);
    EXPECT_NEAR(eq.selectedFreq(), 0.9375, FreqStep);
    eq.setSelectedBand(0); // boosted: stays
    EXPECT_NEAR(eq.getBandFreq(0), 0.3, FreqStep);
    EXPECT_NEAR(eq.selectedGain(), gainPos(6.0), 1e-4);
    eq.setSelectedBand(0);
    EXPECT_EQ(selected.count(), 2);
    EXPECT_FALSE(eq.curQString().isEmpty());
    eq.setSelectedBand(-1);
    EXPECT_TRUE(eq.curQString().isEmpty());
    EXPECT_EQ(eq.selectedFreq(), 0.0);
}

// A value the loudspeaker reports for the selected band reaches the screens as a device change.
TEST_F(LoudspeakerEqTest, ReportedValuesOfTheSelectedBand)
{
    EqModel& eq = bound();
    m_speakers->setEditSpeakers(false);
    eq.setSelectedBand(2);
    QSignalSpy devGain(&eq, &EqModel::devEqGainChanged);
    QSignalSpy devFreq(&eq, &EqModel::devEqFreqChanged);
    QSignalSpy band(&eq, &EqModel::eqBandChanged);

    sv(eq, 2, EqParams::Gain).setValueFromUnits(-6.0, Sarn::InternalAddress(), true);
    ASSERT_EQ(devGain.count(), 1);
    EXPECT_EQ(devGain.at(0).at(0).toInt(), 2);
    EXPECT_NEAR(eq.getBandGain(2), gainPos(-6.0), 1e-5);
    ASSERT_EQ(band.count(), 1);
    EXPECT_EQ(band.at(0).at(0).toInt(), 2);

    sv(eq, 5, EqParams::Frequency).setValueFromUnits(250.0, Sarn::InternalAddress(), true);
    EXPECT_EQ(devFreq.count(), 0); // not the selected band
    EXPECT_EQ(band.count(), 2);
}

// While the loudspeakers are set up nothing is sent: a value written for the selected band is
// stored locally and comes back at once as a device change, so the screens follow it.
TEST_F(LoudspeakerEqTest, LocalWritesOfTheSelectedBandComeBackAtOnce)
{
    EqModel& eq = bound();
    m_speakers->setEditSpeakers(true);
    eq.setSelectedBand(2);
    QSignalSpy devGain(&eq, &EqModel::devEqGainChanged);
    QSignalSpy devFreq(&eq, &EqModel::devEqFreqChanged);

    eq.setBandGain(2, gainPos(6.0));
    ASSERT_GE(devGain.count(), 1);
    EXPECT_EQ(devGain.last().at(0).toInt(), 2);
    eq.setBandFreq(2, 0.25);
    ASSERT_GE(devFreq.count(), 1);
    EXPECT_EQ(devFreq.last().at(0).toInt(), 2);

    // Another band's write, and a band no longer selected, are not reported.
    devGain.clear();
    eq.setBandGain(4, gainPos(3.0));
    eq.setSelectedBand(4);
    eq.setBandGain(2, gainPos(-3.0));
    EXPECT_EQ(devGain.count(), 0);
}

TEST_F(LoudspeakerEqTest, FlattenWrittenOfflineClearsEveryBand)
{
    EqModel& eq = bound();
    eq.setBypassed(false);
    eq.setBandGain(2, gainPos(9.0));
    eq.setBandFilterType(3, 0.2);
    eq.setSelectedBand(2);
    EXPECT_FALSE(eq.isFlat());
    QSignalSpy all(&eq, &EqModel::flattenAll);

    eq.setFlattened(true);

    EXPECT_EQ(all.count(), 1);
    EXPECT_FALSE(eq.isFlattened());
    EXPECT_TRUE(eq.isBypassed());
    EXPECT_EQ(eq.selectedBand(), -1);
    EXPECT_TRUE(eq.isFlat());
    for (int b = 0; b < 8; ++b) {
        EXPECT_TRUE(eq.isBandDefault(b)) << b;
    }
}

TEST_F(LoudspeakerEqTest, ResetBandAndBandDefaults)
{
    EqModel& eq = bound();
    eq.setBandGain(5, gainPos(-3.0));
    eq.setBandQ(5, qPos(6.0));
    EXPECT_FALSE(eq.isBandDefault(5));
    eq.resetBandToDefault(5);
    EXPECT_NEAR(eq.getBandGain(5), 0.5, 1e-6);
    EXPECT_NEAR(eq.getBandFreq(5), eq.defaultBandFreq(5), 1e-3);
    EXPECT_TRUE(eq.isBandDefault(5));
    EXPECT_FALSE(eq.isBandDefault(9));

    EXPECT_TRUE(eq.isFlat());
    eq.setBandGain(7, gainPos(0.5)); // one band a little off 0 dB makes the curve not flat
    EXPECT_FALSE(eq.isFlat());
}

// The drawn response of a band against the filter the loudspeaker runs for its type, through
// the model (type, frequency and gain set as the screens set them).
TEST_F(LoudspeakerEqTest, CurvesComeFromEachBandTypesFilter)
{
    EqModel& eq = bound();
    eq.setBandFreq(0, Norm1k);
    eq.setBandGain(0, gainPos(12.0));
    eq.setBandQ(0, qPos(1.0));
    eq.computeCoefficients(0);
    struct Point
    {
        float freq;
        double db;
    };
    for (const Point& p :
         {Point{1000.0f, 12.000}, Point{500.0f, 7.458}, Point{2000.0f, 7.458}, Point{100.0f, 0.607}}) {
        SCOPED_TRACE(p.freq);
        EXPECT_NEAR(20.0 * eq.computeGain(p.freq), p.db, 2e-3);
    }

    // Every type follows the biquad the loudspeaker runs for it (its design's type list
    // {21, 12, 15, 4, 5, 7, 8}); each type change redesigns the band. The peaking band is drawn as
    // the analogue section the loudspeaker's bandwidth-matched peaking filter follows up to a few
    // kHz.
    sv(eq, 0, EqParams::Slope).setValueFromUnits(6.0, Sarn::InternalAddress(), true);
    struct Case
    {
        int type;
        QtPEQ::eFilterType design;
        float third; // Q or shelf slope
        float upTo;  // highest frequency compared
        double tolerance;
    };
    const Case cases[] = {
        {0, QtPEQ::PeakingTesra, 1.0f, 2000.0f, 0.03},     {1, QtPEQ::LowShelfNestra, 6.0f, 20000.0f, 0.01},
        {2, QtPEQ::HighShelfNestra, 6.0f, 20000.0f, 0.01}, {3, QtPEQ::Lowpass1, 1.0f, 20000.0f, 0.01},
        {4, QtPEQ::Lowpass2, 1.0f, 20000.0f, 0.01},        {5, QtPEQ::Highpass1, 1.0f, 20000.0f, 0.01},
        {6, QtPEQ::Highpass2, 1.0f, 20000.0f, 0.01},       {1, QtPEQ::LowShelfNestra, 6.0f, 20000.0f, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QtPEQ::GetFilterName(c.design).toStdString());
        eq.setBandFilterType(0, c.type / 10.0);
        ASSERT_NEAR(eq.getBandFilterType(0), c.type / 10.0, 1e-9);
        eq.computeCoefficients(0);
        QtPEQ::sBiquadCoefs run;
        QtPEQ::FilterDesign(1000.0f, 12.0f, c.third, 48000.0f, c.design, &run);
        for (float f : {20.0f, 200.0f, 700.0f, 1000.0f, 1400.0f, 2000.0f, 5000.0f, 15000.0f}) {
            if (f <= c.upTo) {
                EXPECT_NEAR(20.0 * eq.computeGain(f), biquadDb(run, f, 48000.0), c.tolerance) << f;
            }
        }
    }

    // Two bands multiply; the column form is limited to +-20 dB.
    eq.setBandFilterType(0, 0.0);
    eq.setBandFreq(1, Norm1k);
    eq.setBandGain(1, gainPos(12.0));
    eq.computeCoefficients(0);
    eq.computeCoefficients(1);
    EXPECT_NEAR(20.0 * eq.computeGain(1000.0f), 24.0, 4e-3);
    EXPECT_NEAR(20.0 * eq.bandLog(1), 12.0, 2e-3);
    EXPECT_EQ(eq.computeGain(1699, 3000), 1.0f); // the column at 1 kHz
}

// The mixer's last band is its high-pass; the graph draws 20 * log10 of each band's magnitude.
TEST_F(LoudspeakerEqTest, MixerHighPassIsDrawnAtItsOwnLevel)
{
    EqModel& eq = bound(EqModel::MixerBlock);
    eq.setBandFreq(4, Norm1k);
    const int columns = 300;
    eq.computeRivoCoeff(columns);
    for (int b = 0; b < 5; ++b) {
        eq.computeCoefficients(b);
    }
    QtPEQ::sBiquadCoefs run;
    QtPEQ::FilterDesign(1000.0f, 0.0f, 1.0f, 48000.0f, QtPEQ::Highpass2, &run);
    for (int column : {0, 50, 100, 160, 200, 299}) {
        SCOPED_TRACE(column);
        const double f = 20.0 * std::pow(1000.0, double(column) / columns);
        eq.computeGain(column, columns);
        EXPECT_NEAR(20.0 * eq.bandLog(4), biquadDb(run, f, 48000.0), 0.01);
    }
}

TEST(EqModelTest, KindsAndRanges)
{
    struct Case
    {
        EqModel::EqBlock kind;
        int knobs;
        int bandpass;
        bool mixer;
        double maxGain;
        double maxQ;
    };
    for (const Case& c : {Case{EqModel::MixerBlock, 5, 4, true, 20.0, 15.0},
                          Case{EqModel::FourBandBlock, 4, 4, false, 24.0, 35.0},
                          Case{EqModel::SpeakerBlock, 8, 8, false, 24.0, 35.0},
                          Case{EqModel::NoBlock, 0, 0, false, 24.0, 35.0}}) {
        SCOPED_TRACE(c.kind);
        const EqModel eq(c.kind, nullptr);
        EXPECT_EQ(eq.numKnobs(), c.knobs);
        EXPECT_EQ(eq.numBandpass(), c.bandpass);
        EXPECT_EQ(eq.isMixerEq(), c.mixer);
        EXPECT_EQ(eq.maxGain(), c.maxGain);
        EXPECT_EQ(eq.minGain(), -c.maxGain);
        EXPECT_EQ(eq.maxQ(), c.maxQ);
        EXPECT_EQ(eq.selectedBand(), -1);
    }
    // An unbound (mixer) equaliser: the band values are not there.
    EqModel mixer(EqModel::MixerBlock, nullptr);
    mixer.setBandGain(1, 0.8);
    EXPECT_EQ(mixer.getBandGain(1), 0.0f);
    EXPECT_EQ(mixer.defaultFilterType(4), 0.3);
    EXPECT_EQ(mixer.defaultBandFreq(0), 0.1f);

    EqModel plain;
    plain.setEqBlock(EqModel::MixerBlock);
    EXPECT_EQ(plain.numKnobs(), 5);
    EXPECT_THROW(plain.setEqBlock(EqModel::SpeakerBlock), InvalidUseOfEqModelException);
    EXPECT_THROW(mixer.setEqBlock(EqModel::MixerBlock), InvalidUseOfEqModelException);
}

TEST(EqModelTest, DeEsserSignalsByOrigin)
{
    EqModel eq(EqModel::MixerBlock, nullptr);
    EXPECT_DOUBLE_EQ(eq.getDSFreq(), 0.7733099817514842);
    QSignalSpy enabled(&eq, &EqModel::dsEnabledChanged);
    QSignalSpy devEnabled(&eq, &EqModel::devDSEnabledChanged);
    QSignalSpy freq(&eq, &EqModel::dsFreqChanged);
    QSignalSpy devThreshold(&eq, &EqModel::devDSThresholdChanged);

    eq.setDSEnabled(true);
    eq.setDSEnabled(true);
    eq.setDSEnabled(false, true);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(devEnabled.count(), 1);

    eq.setDSFreq(0.7733099817514842 * (1.0 + 1e-14)); // equal by the relative test
    EXPECT_EQ(freq.count(), 0);
    EXPECT_TRUE(eq.setProperty("dsFreq", 0.5));
    EXPECT_EQ(freq.count(), 1);
    eq.setDSThreshold(0.1, true);
    EXPECT_EQ(devThreshold.count(), 1);
    EXPECT_EQ(eq.getDSThreshold(), 0.1);
}

TEST_F(LoudspeakerEqTest, SavedFormRoundTrip)
{
    EqModel& eq = bound();
    eq.setBypassed(false);
    eq.setDSEnabled(true);
    eq.setDSRatio(0.25);
    eq.setBandGain(0, gainPos(6.0));
    eq.setBandFreq(1, 0.25);
    eq.setBandFilterType(2, 0.6);
    const QVariantMap saved = eq.serialize().toMap();
    EXPECT_EQ(saved.keys(), (QStringList{"Bands", "dsEnabled", "dsFreq", "dsRatio", "dsThreshold",
                                         "isBypassed", "isFlattened", "selectedBand"}));
    ASSERT_EQ(saved.value("Bands").toList().size(), 8);
    EXPECT_EQ(saved.value("Bands").toList().at(0).toMap().keys(),
              (QStringList{"freq", "gain", "q", "slope", "type"}));

    EqModel& other = bound();
    other.deserialize(saved);
    EXPECT_FALSE(other.isBypassed()); // a saved false is restored
    EXPECT_TRUE(other.getDSEnabled());
    EXPECT_EQ(other.getDSRatio(), 0.25);
    EXPECT_NEAR(other.getBandGain(0), gainPos(6.0), 1e-5);
    EXPECT_NEAR(other.getBandFreq(1), 0.25, FreqStep);
    EXPECT_NEAR(other.getBandFilterType(2), 0.6, 1e-9);

    // A shorter list leaves the other bands cleared; a band saved at the top of the range
    // returns to its default frequency.
    QVariantMap shorter = saved;
    QVariantList bands = saved.value("Bands").toList().mid(0, 1);
    QVariantMap top = bands[0].toMap();
    top["freq"] = 1.0;
    bands[0] = top;
    shorter["Bands"] = bands;
    other.deserialize(shorter);
    EXPECT_NEAR(other.getBandGain(0), gainPos(6.0), 1e-5);
    EXPECT_NEAR(units(other, 0, EqParams::Frequency), 1000.0, 0.1);
    EXPECT_TRUE(other.isBandDefault(1));
    EXPECT_TRUE(other.isBandDefault(2));

    other.deserialize(saved, 1); // at most one band
    EXPECT_TRUE(other.isBandDefault(1));
}
