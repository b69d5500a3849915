/*
 * Registers the platform's table of control laws with the factory. Small helpers each build one
 * common kind of law and end in add, which hands ownership over; laws with a coding of their own
 * are constructed in the table itself. Registration order matters where a name repeats, because
 * the later entry takes the name.
 */
#include "sarn/families/BrimelControlLaws.h"

#include "sarn/families/BrimelDelayControlLaw.h"
#include "sarn/families/BrimelGainControlLaw.h"
#include "sarn/families/BrimelHexControlLaw.h"
#include "sarn/families/BrimelIPAddressControlLaw.h"
#include "sarn/families/BrimelInputGainControlLaw.h"
#include "sarn/families/BrimelLevelPerSecControlLaw.h"
#include "sarn/families/BrimelLogControlLaw.h"
#include "sarn/families/BrimelPanControlLaw.h"
#include "sarn/families/BrimelPercentControlLaw.h"
#include "sarn/families/BrimelRatioControlLaw.h"
#include "sarn/families/BrimelRealTimeClockControlLaw.h"
#include "sarn/families/BrimelScalarControlLaw.h"
#include "sarn/families/BrimelSpeedControlLaw.h"
#include "sarn/families/BrimelTimeSpanControlLaw.h"
#include "sarn/families/BrimelUnsignedControlLaw.h"
#include "sarn/laws/ControlLawFactory.h"
#include "sarn/laws/UnitsFormatters.h"

#include <initializer_list>
#include <memory>

namespace Sarn {

namespace {

using Out = OutValue<int>;

// These aliases let the helpers' default arguments and the table name the limits without the class
// prefix.
constexpr int FULL_MIN = BrimelControlLaw::FULL_MIN;
constexpr int FULL_MAX = BrimelControlLaw::FULL_MAX;

void add(unsigned short id, const char* name, std::unique_ptr<ControlLawBase> law)
{
    // The factory takes the law before the name, the reverse of the helpers here. After the move
    // this function no longer owns the law.
    ControlLawFactory::addControlLaw(id, std::move(law), name);
}

// A raw law without unit over the full range.
void plain(unsigned short id, const char* name, const UnitsFormatter& units = unitsNone())
{
    add(id, name, std::make_unique<BrimelControlLaw>(units, FULL_MIN, FULL_MAX));
}

// One text per raw value from 0 up.
void enumerated(unsigned short id, const char* name, std::initializer_list<const char*> texts)
{
    // The highest raw value is one less than the number of texts: the three texts of
    // "BrimelOnline" give the range 0 to 2, with "Pending" at 1.
    auto law = std::make_unique<BrimelControlLaw>(unitsNone(), 0, static_cast<int>(texts.size()) - 1);
    for (const char* text : texts) {
        law->addEnum(text);
    }
    // The law must have all its texts by now, since the pointer is null after the move.
    add(id, name, std::move(law));
}

void scalar(unsigned short id, const char* name, const UnitsFormatter& units, int min = FULL_MIN,
            int max = FULL_MAX, Out minOut = Out(), Out maxOut = Out())
{
    add(id, name, std::make_unique<BrimelScalarControlLaw>(units, min, max, minOut, maxOut));
}

void text(unsigned short id, const char* name)
{
    // These laws hold strings instead of raw numbers, so both limits are strings too, and the
    // integer ranges and out values of the other helpers have no place here.
    add(id, name, std::make_unique<ControlLaw<OstString>>(unitsNone(), OstString(), OstString()));
}

} // namespace

// Each row states its own id, so rows need not be in numerical order, and a new one can go
// anywhere in this table unless it shares a name with another.
void addBrimelControlLaws()
{
    plain(105, "BrimelDiscrete");
    // The out value is a raw value inside the law's range of -800000 to 300000, not one beyond its
    // end. It is what fromUnits of this law gives for -80 dB, so the two must change together.
    add(106, "BrimelGain", std::make_unique<BrimelGainControlLaw>(Out("-inf", -280617)));
    scalar(107, "BrimelDecibels", unitsDecibels());
    // The out value is raw 0, well inside the full range, unlike the one for the notch, which sits
    // just below its minimum.
    scalar(109, "BrimelDecibelsOut", unitsDecibels(), FULL_MIN, FULL_MAX, Out("out", 0));
    scalar(110, "BrimelLevel", unitsDecibels());
    enumerated(111, "BrimelMute", {"Unmuted", "Muted"});
    enumerated(112, "BrimelPolarity", {"Normal", "Inverted"});
    enumerated(113, "BrimelSwitch", {"Off", "On"});
    enumerated(114, "BrimelGate", {"Closed", "Open"});
    enumerated(115, "BrimelOnline", {"Offline", "Pending", "Online"});
    enumerated(116, "BrimelYesNo", {"No", "Yes"});
    add(117, "BrimelDelay", std::make_unique<BrimelDelayControlLaw>());
    // The empty first out value is needed to reach the second. "inf" shares raw 200000 with the
    // top of the range, so it takes up no value beyond it.
    scalar(118, "BrimelCompressorThreshold", unitsDBu(), FULL_MIN, 200000, Out(), Out("inf", 200000));
    add(119, "BrimelRatio", std::make_unique<BrimelRatioControlLaw>());
    plain(120, "BrimelFilterShape");
    // In this coding raw 0 is 1 Hz, and negative raw values are frequencies below that: -1000000
    // is 0.1 Hz.
    add(121, "BrimelFrequency", std::make_unique<BrimelLogControlLaw>(unitsHertz(), FULL_MIN, FULL_MAX));
    add(122, "BrimelPercentage", std::make_unique<BrimelPercentControlLaw>());
    plain(123, "BrimelPEQFilter");
    plain(124, "BrimelFilterSlope");
    scalar(125, "BrimelFilterWidth", unitsOctaves());
    // "Notch" is one raw unit below the minimum, so it does not take the place of the lowest
    // numeric setting.
    scalar(126, "BrimelNotch", unitsDecibels(), -150000, 150000, Out("Notch", -150001));
    scalar(127, "BrimelPhase", unitsDegrees());
    plain(128, "BrimelSource");
    plain(129, "BrimelNoiseType");
    plain(130, "BrimelExpanderRatio");
    add(131, "BrimelSpeed", std::make_unique<BrimelSpeedControlLaw>());
    plain(132, "BrimelCrossoverFilter");
    scalar(133, "BrimelMatrixGain", unitsDecibels());
    add(134, "BrimelPan", std::make_unique<BrimelPanControlLaw>());
    plain(135, "BrimelRangedPercentage");
    add(136, "BrimelIPAddress", std::make_unique<BrimelIPAddressControlLaw>());
    // Raw 3 stands for 18 in this law's units.
    add(138, "BrimelCardInputGain", std::make_unique<BrimelInputGainControlLaw>());
    plain(900, "BrimelSeconds", unitsSeconds());
    plain(902, "BrimelSignedByte");
    plain(903, "BrimelSignedWord");
    plain(905, "BrimelLong");
    // The byte, word and unsigned long laws are constructed alike, so the law itself does not tell
    // the three widths apart; any narrower limit has to come from elsewhere.
    add(901, "BrimelByte", std::make_unique<BrimelUnsignedControlLaw>());
    add(904, "BrimelWord", std::make_unique<BrimelUnsignedControlLaw>());
    add(906, "BrimelUnsignedLong", std::make_unique<BrimelUnsignedControlLaw>());
    text(908, "BrimelString");
    text(918, "BrimelSignalNaming");
    text(919, "BrimelNamingOverride");
    text(920, "BrimelChannelSignalName");
    // Width 0 adds no filling, so raw 31 reads "0x1f" here and "0x0000001f" under the next law.
    add(909, "BrimelHex", std::make_unique<BrimelHexControlLaw>(0));
    add(910, "BrimelHex8", std::make_unique<BrimelHexControlLaw>(8));
    plain(911, "BrimelCM1FreeCycles");
    plain(912, "BrimelFreeMemory");
    add(913, "BrimelTimeSpan", std::make_unique<BrimelTimeSpanControlLaw>());
    plain(914, "BrimelPercentageControl");
    plain(915, "BrimelTemperature");
    add(916, "BrimelLevelPerSec", std::make_unique<BrimelLevelPerSecControlLaw>());
    add(137, "BrimelRealTimeClock", std::make_unique<BrimelRealTimeClockControlLaw>());
    // The platform names these free-memory readings alike; the name leads to the last, 917.
    plain(139, "BrimelFreeMemory");
    plain(140, "BrimelFreeMemory");
    plain(907, "BrimelFreeMemory");
    // This row has to stay below the other four of its name, or a look-up by that name would find
    // a different id.
    plain(917, "BrimelFreeMemory");
}

} // namespace Sarn
