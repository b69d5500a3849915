#include "sarn/families/TesraControlLaws.h"

#include "sarn/families/TesraControlLaw.h"
#include "sarn/families/TesraGainControlLaw.h"
#include "sarn/families/TesraGainReductionControlLaw.h"
#include "sarn/families/TesraSignedByteControlLaw.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/LogControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

#include <initializer_list>
#include <memory>

namespace Sarn {

namespace {

using Texts = std::initializer_list<const char*>;

constexpr float FLOAT_LIMIT = 3.4e38f;

void add(unsigned short id, const char* name, std::unique_ptr<ControlLawBase> law)
{
    ControlLawFactory::addControlLaw(id, std::move(law), name);
}

// One text per raw value, from first up. The texts are indexed by the units value, so a range
// that starts above 0 is shown as raw - first: raw first shows the first text.
void enumerated(unsigned short id, const char* name, Texts texts, unsigned char first = 0)
{
    const auto last = static_cast<unsigned char>(first + texts.size() - 1);
    auto law = std::make_unique<TesraControlLaw>(unitsNone(), first, last);
    for (const char* text : texts) {
        law->addEnum(text);
    }
    if (first != 0) {
        law->setLinearMappingMC(1.0, -static_cast<double>(first));
    }
    add(id, name, std::move(law));
}

void gain(unsigned short id, const char* name)
{
    add(id, name, std::make_unique<TesraGainControlLaw>());
}

template <typename T>
void plain(unsigned short id, const char* name, T min, T max, const UnitsFormatter& units = unitsNone())
{
    add(id, name, std::make_unique<ControlLaw<T>>(units, min, max));
}

void u8(unsigned short id, const char* name, unsigned char min, unsigned char max,
        const UnitsFormatter& units = unitsNone())
{
    plain<unsigned char>(id, name, min, max, units);
}

// A level in dB held as a signed byte; the bounds are the bytes (176 is -80 dB).
void signedDecibels(unsigned short id, const char* name, unsigned char min, unsigned char max)
{
    add(id, name, std::make_unique<TesraSignedByteControlLaw>(unitsDecibels(), min, max));
}

void u16(unsigned short id, const char* name, unsigned short max)
{
    plain<unsigned short>(id, name, 0, max);
}

void u32(unsigned short id, const char* name, unsigned int min, unsigned int max)
{
    plain<unsigned int>(id, name, min, max);
}

void f(unsigned short id, const char* name, float min, float max)
{
    plain<float>(id, name, min, max);
}

void text(unsigned short id, const char* name)
{
    add(id, name, std::make_unique<ControlLaw<OstString>>(unitsNone(), OstString(), OstString()));
}

} // namespace

void addTesraControlLaws()
{
    gain(581, "TesraGain");
    gain(692, "TesraLevel");
    enumerated(512, "SVGenericOnOff", {"Off", "On"});
    enumerated(513, "SVStereoMono", {"Dual", "Bridge-Mono", "Parallel-Mono"}, 1);
    u8(514, "SVPowerUpAttenRampRate", 0, 255);
    enumerated(515, "SVFrontPanelLockout", {"Unlocked", "Locked"});
    u8(516, "SVDisplayContrast", 0, 100);
    text(517, "SVString32");
    enumerated(519, "SVAnalogInputRate", {"48 kHz", "96 kHz"});
    u16(520, "SVLineVoltageMonitor", 270);
    f(522, "SCClassLineVoltageCompressThreshold", 0.0f, 277.8f);
    f(523, "SCClassLineVoltageCompressSlope", 0.0f, 10.0f);
    u8(524, "SVPSCurrentMonitor", 0, 255);
    f(525, "SVPSCurrentCompressThreshold", 0.0f, 50.0f);
    f(526, "SVPSCurrentCompressSlope", 0.0f, 10.0f);
    u8(527, "SVPSTempMonitor", 0, 255);
    f(528, "SVPSTempCompressThreshold", 0.0f, 150.0f);
    f(529, "SVPSTempCompressSlope", 0.0f, 10.0f);
    u8(530, "SVPresetNr", 0, 50);
    u8(531, "SVGenericBinarySensor", 0, 1);
    signedDecibels(532, "SVGenericLevelSensordB1", 176, 0);
    u8(533, "SVGenericLevelSensorByte", 0, 255);
    u16(534, "SVGenericLevelSensorWord", 65535);
    f(535, "SVGenericLevelSensorFloat", -FLOAT_LIMIT, FLOAT_LIMIT);
    f(536, "SVGenericLevelControlSmall1", -10.0f, 10.0f);
    f(537, "SVGenericLevelControlSmall2", -20.0f, 10.0f);
    f(538, "SVGenericLevelControlSmall3", -20.0f, 20.0f);
    f(539, "SVGenericLevelControlMed1", -40.0f, 10.0f);
    f(540, "SVGenericLevelControlMed2", -40.0f, 20.0f);
    f(541, "SVGenericLevelControlMed3", -60.0f, 20.0f);
    f(543, "SVGenericLevelControlBig2", -100.0f, 20.0f);
    f(544, "SVGenericLevelControlBig3", -120.0f, 20.0f);
    f(545, "SVAnalogInputFader", -100.0f, 12.0f);
    gain(546, "SVDigitalInputFader");
    u8(550, "SVIOCErrorCount", 0, 255);
    u8(553, "SVThermalErrorLevel", 0, 255);
    enumerated(554, "SVDigitalSource", {"None", "CobraNet", "AES3"});
    enumerated(555, "SVInputMode",
               {"Analog", "CobraNet", "CobraNet with Analog Backup", "CobraNet with Analog Override"});
    enumerated(556, "SVAnalogSource", {"Analog Input 1", "Analog Input 2"});
    signedDecibels(557, "SVAnalogSignalDetectorThreshold", 196, 0);
    f(561, "SVSignalDelayFine", 0.0f, 10.0f);
    f(562, "SVSignalDelayCourse", 0.0f, 1000.0f);
    signedDecibels(563, "SVCompressorThreshold", 176, 0);
    f(564, "SVCompressorRatio", 1.0f, 40.0f);
    f(565, "SVCompressorAttackTime", 0.001f, 0.1f);
    f(566, "SVCompressorReleaseTime", 0.01f, 10.0f);
    u8(567, "SVCompressorSoftKneeWidth", 0, 20, unitsDecibels());
    u8(568, "SVCompressorHysterisis", 0, 12, unitsDecibels());
    f(569, "SVCompressorRecoveryTime", 0.01f, 10.0f);
    f(570, "SVCompressorMakeupGain", 0.0f, 20.0f);
    enumerated(571, "SVCompressorSignalStatus", {"Disabled", "Below Knee", "In Knee", "Above Knee"});
    enumerated(572, "SVSignalGeneratorMode", {"White Noise", "Pink Noise", "Sinewave"});
    f(574, "SVThermalCompressionThreshold", 0.0f, 150.0f);
    u8(576, "SVPeakOutputLimiterThreshold", 0, 30, unitsDecibels());
    u16(577, "SVPowerLimitThreshold", 5000);
    f(578, "SVPowerLimitAttackRelease", 0.001f, 10.0f);
    signedDecibels(579, "SVOutputAttenuator", 156, 0);
    f(580, "SVOutputTrim", -12.0f, 12.0f);
    signedDecibels(582, "SVAmpVoltageLevelMeter", 196, 0);
    u8(583, "SVNominalLoadImpedance", 0, 255);
    u8(584, "SVSLSZLimit", 0, 255);
    enumerated(585, "SVSLSLoadStatus", {"Unknown", "Normal", "Open", "Shorted"});
    {
        auto law = std::make_unique<LogControlLaw<float>>(unitsHertz(), 20.0f, 20000.0f);
        law->addScaleMarksInUnits({20, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200});
        law->setDisplayPrecision(1);
        add(587, "SVFrequency", std::move(law));
    }
    f(588, "SVQ", 0.1f, 20.0f);
    f(589, "SVFilterGain", -15.0f, 15.0f);
    enumerated(591, "SVFilterSlotAssign",
               {"None", "Channel 1 Pre-Compressor", "Channel 2 Pre-Compressor", "Channel 1 Post-Compressor",
                "Channel 2 Post-Compressor", "Channel 1 Post-Signal Generator",
                "Channel 2 Post-Signal Generator", "Channel 1 Post-Signal Generator Mix",
                "Channel 2 Post-Signal Generator Mix", "Channel 1 Post-Sinewave Generator Mix",
                "Channel 2 Post-Sinewave Generator Mix"});
    u8(592, "SVGenericPercent", 0, 100);
    f(593, "SVGenericAttackTime1", 0.001f, 0.1f);
    f(594, "SVGenericAttackTime2", 0.0001f, 1.0f);
    f(596, "SVGenericReleaseTime1", 0.01f, 10.0f);
    f(597, "SVGenericReleaseTime2", 0.1f, 30.0f);
    f(599, "SVGenericHoldTime1", 0.0f, 1.0f);
    f(601, "SVGenericHoldTime3", 0.0f, 5.0f);
    f(602, "SVGenericHoldTime4", 0.0f, 10.0f);
    f(603, "SVGenericHoldTime5", 0.0f, 60.0f);
    f(604, "SVTLCCompressorRatio", 1.0f, 20.0f);
    u8(605, "SVStoreRecallPreset", 0, 50);
    u8(607, "SVGenericLevelControlByte", 0, 255);
    u16(608, "SVGenericLevelControlWord", 65535);
    u16(610, "SVGenericLevelSensorDWord", 65535);
    u32(609, "SVGenericLevelControlDWord", 0, 4294967295u);
    enumerated(611, "SVListenBusSelector",
               {"None", "Channel 1 Input", "Channel 2 Input", "Channel 1 Output", "Channel 2 Output"});
    u16(612, "SVNominalLineVoltage", 277);
    enumerated(613, "SVAuxInputModeSLM", {"Auxiliary Input", "Sound Level Meter"});
    enumerated(614, "SVAuxOutputMode", {"Disabled", "Line Output", "Listen Bus"});
    signedDecibels(615, "SVAutoStandbyThreshold", 216, 16);
    u8(616, "SVGenericEnumeratedByte", 0, 255);
    enumerated(617, "SVOutputMode", {"Low-Z", "70V", "100V"}, 1);
    enumerated(618, "SVThermalLimiterStepSize", {"1 dB", "2 dB", "3 dB", "4 dB"}, 1);
    enumerated(620, "SVInputSensitivity", {"0.775 V", "1.4 V", "26 dB"});
    enumerated(621, "SVOutputSensitivity", {"Low", "Medium", "High"});
    enumerated(622, "SVSLMAcquireMode", {"Off", "Continuous", "Single"});
    enumerated(623, "SVSLMSweepRes", {"1/3 Octave", "1/6 Octave", "1/12 Octave"});
    u8(624, "SVSLMFreqTestTol", 0, 12, unitsDecibels());
    enumerated(625, "SVSLMPassFail", {"Not Tested", "Pass", "Fail"});
    enumerated(626, "SVCobraNetBitResolution", {"0", "16", "20", "24"});
    enumerated(627, "SVCobraNetSourceSelect", {"Off", "CobraNet Channel 1", "CobraNet Channel 2"});
    u32(628, "SVCobraNetErrorIndicator", 0, 4294967295u);
    enumerated(629, "SVCobraNetEthernetStatus", {"Link Down", "Link Up"});
    u32(630, "SVCobranetSNMPVarChange", 0, 4294967295u);
    enumerated(631, "SVCobranetCnetInput", {"Disabled", "Enabled"});
    u8(635, "SVPresetNr20", 0, 20);
    signedDecibels(639, "SVGenericThresholddB", 196, 20);
    enumerated(641, "SVFilterType",
               {"AllPass 1", "LowShelf 1", "HighShelf 1", "LowPass B1", "HighPass B1", "AllPass 2",
                "Parametric EQ2", "LowShelf 2", "HighShelf 2", "LowPass EQ2", "HighPass EQ2", "LowPass B2",
                "LowPass Be2", "HighPass B2", "HighPass Be2"});
    for (const auto& [id, name] : {std::pair<unsigned short, const char*>{642, "SVFilterType45A"},
                                   std::pair<unsigned short, const char*>{643, "SVFilterType45B"}}) {
        enumerated(id, name,
                   {"AllPass 1",    "LowShelf 1",     "HighShelf 1", "LowPass B1",   "HighPass B1",
                    "AllPass 2",    "Parametric EQ2", "LowShelf 2",  "HighShelf 2",  "LowPass EQ2",
                    "HighPass EQ2", "LowPass B2",     "LowPass Be2", "HighPass B2",  "HighPass Be2",
                    "LowPass B3",   "LowPass Be3",    "HighPass B3", "HighPass Be3", "LowPass B4",
                    "LowPass Be4",  "LowPass LR4",    "HighPass B4", "HighPass Be4", "HighPass LR4",
                    "LowPass B5",   "LowPass Be5",    "HighPass B5", "HighPass Be5", "LowPass B6",
                    "LowPass Be6",  "LowPass LR6",    "HighPass B6", "HighPass Be6", "HighPass LR6",
                    "LowPass B7",   "LowPass Be7",    "HighPass B7", "HighPass Be7", "LowPass B8",
                    "LowPass Be8",  "LowPass LR8",    "HighPass B8", "HighPass Be8", "HighPass LR8"});
    }
    u8(645, "SVLineVoltagePct", 0, 200);
    add(646, "SVGainReduction", std::make_unique<TesraGainReductionControlLaw>());
    u8(647, "SLSZMonitor", 0, 255);
    enumerated(650, "SVSwitchedOutputChannel2",
               {"No Output", "Analog Input 1", "Analog Input 2", "Amplifier Output 1", "Amplifier Output 2"});
    enumerated(651, "SVCobraNetSourceSelect8",
               {"None", "CobraNet Channel 1", "CobraNet Channel 2", "CobraNet Channel 3",
                "CobraNet Channel 4", "CobraNet Channel 5", "CobraNet Channel 6", "CobraNet Channel 7",
                "CobraNet Channel 8"});
    enumerated(652, "SVAnalogSourceSelect8",
               {"None", "Analog Input 1", "Analog Input 2", "Analog Input 3", "Analog Input 4",
                "Analog Input 5", "Analog Input 6", "Analog Input 7", "Analog Input 8"});
    enumerated(653, "SVAuxInputMode8", {"Off", "Mix", "Priority", "Mix and Priority"});
    text(654, "SVString18");
    enumerated(655, "SVCobraNetLatency", {"5.33 ms", "2.67 ms", "1.33 ms"});
    enumerated(656, "SVCobranetBitResolution", {"48", "96"});
    enumerated(657, "SVListenBusSelect8",
               {"None", "Channel 1", "Channel 2", "Channel 3", "Channel 4", "Channel 5", "Channel 6",
                "Channel 7", "Channel 8"});
    u8(658, "SVPresetSensor10", 0, 10);
    enumerated(659, "SVMixMode", {"Separate", "Mixed"});
    enumerated(660, "SVSwitchedOutputChannel",
               {"No Output", "Analog Input 1", "Analog Input 2", "Analog Input 3", "Analog Input 4",
                "Analog Input 5", "Analog Input 6", "Analog Input 7", "Analog Input 8"});
    u16(661, "SVGenericWord", 65535);
    u8(662, "SVCobraNetRcvChannel", 0, 8);
    u32(663, "SVCobraNetGenericULong", 0, 4294967295u);
    u16(664, "SVCobraNetBundle", 65279);
    enumerated(665, "SVFilterTypeEQ",
               {"Parametric EQ2", "LowShelf 1", "HighShelf 1", "LowShelf 2", "HighShelf 2", "AllPass 1",
                "AllPass 2"});
    enumerated(666, "SVFilterTypeLP",
               {"LowPass B1", "LowPass B2", "LowPass Be2", "LowPass B3", "LowPass Be3", "LowPass B4",
                "LowPass Be4", "LowPass LR4"});
    enumerated(667, "SVFilterTypeHP",
               {"HighPass B1", "HighPass B2", "HighPass Be2", "HighPass B3", "HighPass Be3", "HighPass B4",
                "HighPass Be4", "HighPass LR4"});
    f(668, "SVFilterSlope", 6.0f, 48.0f);
    enumerated(669, "SVOutputModeMC", {"Independent", "Bridged Pairs"});
    enumerated(671, "SVCobraNetChannelInfo",
               {"0_0_0", "48_16_133", "48_16_267", "48_16_533", "48_20_133", "48_20_267", "48_20_533",
                "48_24_133", "48_24_267", "48_24_533", "96_16_133", "96_16_267", "96_16_533", "96_20_133",
                "96_20_267", "96_20_533", "96_24_133", "96_24_267", "96_24_533"});
    enumerated(672, "SVOutputModeZENTRA", {"Low-Z", "70V", "100V"});
    enumerated(673, "SVFilterTypeEQZENTRA", {"Off", "Parametric", "Low Shelf", "High Shelf"});
    enumerated(674, "SVFilterTypeLPFZENTRA",
               {"Off", "Butterworth 12 dB", "Butterworth 24 dB", "Linkwitz-Riley 24 dB"});
    enumerated(675, "SVLimiterLevel", {"Off", "Low", "Medium", "High"});
    enumerated(676, "SVLimiterSpeed", {"Slow", "Medium", "Fast"});
    enumerated(677, "SVInputSelect", {"Analog", "Digital"});
    enumerated(678, "SVCobranetInput4", {"None", "Channel 1", "Channel 2", "Channel 3", "Channel 4"});
    enumerated(
        679, "SVCobraNetSourceSelect4",
        {"None", "CobraNet Channel 1", "CobraNet Channel 2", "CobraNet Channel 3", "CobraNet Channel 4"});
    enumerated(680, "SVAnalogSourceSelect4",
               {"None", "Analog Input 1", "Analog Input 2", "Analog Input 3", "Analog Input 4"});
    enumerated(681, "SVSwitchedOutputChannel4",
               {"No Output", "Analog Input 1", "Analog Input 2", "Analog Input 3", "Analog Input 4"});
    enumerated(682, "SVListenBusSelect4", {"None", "Channel 1", "Channel 2", "Channel 3", "Channel 4"});
    enumerated(683, "SVFilterTypeHPFZENTRA",
               {"Off", "Butterworth 12 dB", "Butterworth 24 dB", "Linkwitz-Riley 24 dB"});
    u32(684, "SVIPAddressClass", 0, 4294967295u);
    signedDecibels(685, "SVFilterGainZentra", 241, 15);
    f(687, "ZENTRASignalDelay", 0.0f, 100.0f);
    u8(688, "SVSynthGain2Zentra", 0, 24, unitsDecibels());
    f(689, "SVBandPassGainZentra", -15.0f, 15.0f);
    signedDecibels(690, "SVFaderAttn", 176, 0);
    enumerated(691, "SVOutputModeZentra", {"Stereo", "Bridged"});
    enumerated(697, "SVSwitchedOutputChannelNr",
               {"No Output", "Analog Input", "Amplifier Output 1", "Amplifier Output 2"});
    enumerated(
        698, "SVSwitchedOutputChannelNrDp",
        {"No Output", "Analog Input", "Amplifier Output 1", "Amplifier Output 2", "Amplifier Output 3"});
    enumerated(699, "SVStereoMonoSovra", {"Dual", "Bridge-Mono"}, 1);
    enumerated(700, "SVInputModeSovra", {"Analog", "Digital", "Analog with Digital Backup"});
    signedDecibels(703, "SVGainReductionLite", 176, 20);
    enumerated(704, "SVAuxInputMode", {"Off", "Mix", "Priority"});
    f(733, "SVGenericFloat", -FLOAT_LIMIT, FLOAT_LIMIT);
    enumerated(737, "SVSigGenMode", {"White Noise", "Pink Noise", "Sinewave"});
    enumerated(743, "SVDisplayBarMeterType", {"Output Level", "Input Level", "Gain Reduction"});
    enumerated(746, "SVFixedGainMode", {"Variable", "Fixed"});
    u16(750, "SVTempSenseWord", 65535);
    enumerated(756, "SVDisableProtocol", {"Enable Both", "Disable TCP/Wexa", "Disable Ostrel"});
    u8(757, "SVLimiterMode", 0, 3);
    enumerated(788, "SVPriorityInputStatus", {"Inactive", "Active"});
    enumerated(800, "SVSumToMonoDetectorMode", {"Off", "On"});
    enumerated(801, "SVAmpOnlineStatus", {"Offline", "Online"});
    f(806, "SVLimiterThreshold", -40.0f, 20.0f);
    enumerated(811, "SVPriorityInputSource", {"None", "Analog Input 1", "Analog Input 2", "Aux Input"});
    enumerated(812, "SVAmpModel",
               {"Tesra 1100", "Tesra 1200", "Tesra 2200", "Tesra 2400", "Tesra 4200", "Tesra 4400",
                "Tesra 2125 CV", "Tesra 4125 CV", "Tesra 8125 CV", "Tesra 8250 CV"});
    enumerated(813, "SVPortOutputMode", {"Off", "Fault", "Standby", "Priority Active"});
    enumerated(814, "SVPortInputMode", {"Off", "Standby", "Mute", "Priority"});
    enumerated(815, "SVAutoStandbyInputSelector", {"Analog Input 1", "Analog Input 2", "Both"});
    enumerated(816, "SVFrontPanelBlackout", {"Off", "On"});
    text(1000, "SVAvbConfiguration");
    text(1001, "SVAvbPtpGrandMasterId");
    enumerated(1050, "SVAvbTalkerState", {"Idle", "Advertising", "Streaming"});
    enumerated(1060, "SVAvbListenerState", {"Unbound", "Bound", "Receiving"});
    u32(1051, "SVAvbPresentationOffset", 500000, 2000000);
    u8(1085, "SVAvbPtpPriority", 0, 255);
    enumerated(1087, "SVAvbSyncRatePrimary", {"48 kHz", "96 kHz"});
    u16(1091, "SVDacLevel", 4095);
}

} // namespace Sarn
