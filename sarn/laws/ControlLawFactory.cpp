/*
 * Builds the standard control laws and keeps them in two static maps, one owning the laws by class
 * id and one leading from a name to an id. A lookup by name first finds the id and then takes the
 * same path as a lookup by id. startup must run before the standard laws can be found, and
 * shutdown destroys every registered law. The maps have no lock, so registration and shutdown must
 * not overlap with lookups on other threads.
 */
#include "sarn/laws/ControlLawFactory.h"

#include "sarn/laws/DefaultControlLaws.h"
#include "sarn/laws/LogControlLaw.h"
#include "sarn/laws/PowerControlLaw.h"
#include "sarn/laws/UnitsFormatters.h"

namespace Sarn {

namespace {

// The value types in the order their generic laws are registered.
constexpr OstDataType DATA_TYPE_LAW_ORDER[] = {
    OstDataType::Byte,     OstDataType::UByte,   OstDataType::Word,    OstDataType::UWord,
    OstDataType::Long,     OstDataType::ULong,   OstDataType::Float32, OstDataType::Float64,
    OstDataType::Long64,   OstDataType::ULong64, OstDataType::String,  OstDataType::Block,
    OstDataType::BigBlock, OstDataType::Units,   OstDataType::Percent, OstDataType::Error,
};

// 1500 plus the code for codes 0 to 12; 1513 to 1515 for Units, Percent and Error.
unsigned short dataTypeLawId(OstDataType code)
{
    const auto number = static_cast<unsigned short>(code);
    // Subtracting the code of Units makes the last three ids follow 1512 directly, whatever that
    // code is: Units gives 1513. The sums are computed as int, hence the cast back.
    return static_cast<unsigned short>(number < static_cast<unsigned short>(OstDataType::Units)
                                           ? 1500 + number
                                           : 1513 + number - static_cast<unsigned short>(OstDataType::Units));
}

} // namespace

std::map<unsigned short, std::unique_ptr<ControlLawBase>>& ControlLawFactory::getIDMap()
{
    static std::map<unsigned short, std::unique_ptr<ControlLawBase>> controlLawsMap;
    return controlLawsMap;
}

std::map<OstString, unsigned short>& ControlLawFactory::getNameMap()
{
    static std::map<OstString, unsigned short> controlLawsNameMap;
    return controlLawsNameMap;
}

void ControlLawFactory::startup()
{
    for (const OstDataType code : DATA_TYPE_LAW_ORDER) {
        // The tag passed to the generic lambda carries the value type as a compile-time type, so
        // one body builds all the generic laws. Their names are put in upper case, while the names
        // registered further down keep their mixed case.
        dispatchDataType(
            code,
            [code](auto tag) {
                using T = typename decltype(tag)::type;
                OstString name(OstTypeTraits<T>::name);
                name.toUpper();
                addControlLaw(dataTypeLawId(code), makeDataTypeControlLaw<T>(), name);
            },
            [] {});
    }

    // The order of the texts matters: under the identity mapping, raw 0 selects "Off" and raw 1
    // selects "On". Each law is fully configured before std::move, which leaves the local pointer
    // null.
    auto onOff = std::make_unique<ControlLaw<signed char>>(unitsNone(), 0, 1);
    onOff->addEnum("Off");
    onOff->addEnum("On");
    addControlLaw(1600, std::move(onOff), "OnOff");

    auto linearGain = std::make_unique<ControlLaw<float>>(unitsDecibels(), -200.0f, 200.0f);
    linearGain->addScaleMarksInUnits({0, -50, 50, -20, 20, -10, 10});
    // Passing false keeps trailing zeros, so a gain of 10 is written as 10.0 and not as 10.
    linearGain->setDisplayPrecision(1, false);
    addControlLaw(1606, std::move(linearGain), "LinearGain");

    auto frequency = std::make_unique<LogControlLaw<float>>(unitsHertz(), 0.0f, 96000.0f);
    frequency->addScaleMarksInUnits({20, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200});
    // The precision affects more than the text here: it feeds getSmallestShownUnits, which
    // logarithmic mappings use for a bound without a logarithm, such as this minimum of 0.
    frequency->setDisplayPrecision(1);
    addControlLaw(1601, std::move(frequency), "FloatFrequency");

    // Same range and marks as the law above, but positions are linear in hertz: 48000 sits at 0.5.
    auto linearFrequency = std::make_unique<ControlLaw<float>>(unitsHertz(), 0.0f, 96000.0f);
    linearFrequency->addScaleMarksInUnits({20, 1000, 5000, 20000, 100, 2000, 10000, 50, 500, 200});
    linearFrequency->setDisplayPrecision(1);
    addControlLaw(1611, std::move(linearFrequency), "LinearFloatFrequency");

    // The bounds lie just inside the limits of single precision, so the range hardly restricts
    // finite values. Raw 50 stands for 50 percent, not 0.5, because the mapping stays the
    // identity.
    auto percent = std::make_unique<ControlLaw<float>>(unitsPercent(), -3.4e38f, 3.4e38f);
    percent->setDisplayPrecision(1);
    addControlLaw(1610, std::move(percent), "LinearPercent");

    auto time = std::make_unique<ControlLaw<float>>(unitsSeconds(), 0.0f, 3.4e38f);
    time->setDisplayPrecision(6);
    addControlLaw(1604, std::move(time), "Time");

    auto dBu = std::make_unique<ControlLaw<float>>(unitsDBu(), -1000.0f, 1000.0f);
    dBu->addScaleMarksInUnits({0, -50, 50, -20, 20, -10, 10});
    dBu->setDisplayPrecision(1, false);
    addControlLaw(1612, std::move(dBu), "LineardBu");

    auto celsius = std::make_unique<ControlLaw<float>>(unitsCelsius(), -1000.0f, 1000.0f);
    celsius->addScaleMarksInUnits({-100, 0, 100});
    celsius->setDisplayPrecision(1);
    addControlLaw(1613, std::move(celsius), "TempCelsius");

    // The minimum out value equals the raw minimum, -120, and the default OutValue leaves the
    // upper end without an out text.
    auto powerGain = std::make_unique<PowerControlLaw<float>>(
        unitsDecibels(), -120.0f, 200.0f, OutValue<float>("-inf", -120.0f), OutValue<float>(), 2.0);
    powerGain->setDisplayPrecision(1, false);
    addControlLaw(1614, std::move(powerGain), "PowerGain");
}

void ControlLawFactory::shutdown()
{
    // Deleted in ascending id order.
    for (auto& entry : getIDMap()) {
        // Resetting in a loop fixes the order of destruction, which clear alone does not promise.
        // Pointers obtained from getControlLaw dangle from here on.
        entry.second.reset();
    }
    getIDMap().clear();
    getNameMap().clear();
}

void ControlLawFactory::addControlLaw(unsigned short svClassId, std::unique_ptr<ControlLawBase> law)
{
    // Registering an id again destroys its previous law, so pointers to that law become invalid.
    // Names already leading to the id then find the new law.
    getIDMap()[svClassId] = std::move(law);
}

void ControlLawFactory::addControlLaw(unsigned short svClassId, std::unique_ptr<ControlLawBase> law,
                                      const OstString& name)
{
    addControlLaw(svClassId, std::move(law));
    getNameMap()[name] = svClassId;
}

ControlLawBase* ControlLawFactory::getControlLaw(unsigned short svClassId)
{
    const auto& laws = getIDMap();
    // find is used because operator[] would insert an empty entry for an unknown id, and
    // hasControlLaw would then report it as registered.
    const auto found = laws.find(svClassId);
    if (found == laws.end()) {
        throw BadSVTypeException(svClassId);
    }
    return found->second.get();
}

ControlLawBase* ControlLawFactory::getControlLaw(const OstString& name)
{
    return getControlLaw(getSVClassID(name));
}

unsigned short ControlLawFactory::getSVClassID(const OstString& name)
{
    const auto& names = getNameMap();
    const auto found = names.find(name);
    if (found == names.end()) {
        throw BadSVTypeException(name);
    }
    return found->second;
}

bool ControlLawFactory::hasControlLaw(unsigned short svClassId)
{
    return getIDMap().count(svClassId) != 0;
}

bool ControlLawFactory::hasControlLaw(const OstString& name)
{
    return getNameMap().count(name) != 0;
}

} // namespace Sarn
