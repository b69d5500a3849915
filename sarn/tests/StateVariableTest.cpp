#include "ObjectTree.h"
#include "RegisteredLaws.h"
#include "StreamBytes.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/laws/ControlLawStringFormat.h"
#include "sarn/laws/DefaultControlLaws.h"
#include "sarn/typed/SV.h"
#include "sarn/typed/SVDefinition.h"

#include "FailureText.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Sarn;
using namespace SarnTest;

namespace {

using Log = std::vector<std::string>;

// State variables of one definition each, on objects under a root, with the generic and the
// signal-processing laws registered.
class StateVariable : public RootedTree
{
protected:
    // A new object "Obj" whose class has the one definition, with the state variable of id 3
    // made from it; it replaces the object made before.
    template <typename T>
    SV<T>& make(std::unique_ptr<SVDefinition<T>> definition, bool named = true)
    {
        if (object != nullptr) {
            root->removeChildPO(object->getObjectId());
        }
        OstObjectStructure structure;
        structure.addMember(std::move(definition));
        object = &addObject(*root, ++lastId, "Obj", structure);
        SVDefinitionBase& own = svDefinition(*object, 1);
        if (named) {
            object->addSV(own.createSV(3, "Level", ""), "Level");
        } else {
            object->addSV(own.createSV(3));
        }
        return static_cast<SV<T>&>(*object->findSV(3, internal()));
    }

    template <typename T>
    static std::unique_ptr<SVDefinition<T>> definition(unsigned short classId, T min, T max, T defaultValue)
    {
        return std::make_unique<SVDefinition<T>>(3, classId, "Level", "", 0x10000, 7, min, max, defaultValue);
    }

    // 0..100, default 50, under the generic "LONG" law, with a recording callback filed under it.
    SV<int>& longSV()
    {
        SV<int>& sv = make(definition<int>(1504, 0, 100, 50));
        callback = std::make_unique<RecordingCallback>("cb", log, 1, 3);
        object->addCallback(callback.get());
        return sv;
    }

    OstObject* object = nullptr;
    unsigned lastId = 0;
    Log log;
    std::unique_ptr<RecordingCallback> callback;
};

} // namespace

TEST_F(StateVariable, SetsClampsAndReportsTheLongValue)
{
    SV<int>& sv = longSV();
    EXPECT_EQ(sv.getValue(internal(), false), 50);
    EXPECT_TRUE(sv.isDefault());

    const struct
    {
        const char* what;
        std::function<void()> act;
        int expected;
        Log heard;
    } steps[] = {
        {"150 is clamped to the maximum",
         [&] { sv.setValue(150, internal(), true); },
         100,
         {"cb: Obj sv 3 changed to 100"}},
        {"the same value is still reported",
         [&] { sv.setValue(100, internal(), true); },
         100,
         {"cb: Obj sv 3 same at 100"}},
        {"without notify nothing is reported, but the law clamps",
         [&] { sv.setValue(-7, internal(), false); },
         0,
         {}},
        {"a disabled state variable ignores a set while validation is on",
         [&] {
             object->enableValidation(true);
             sv.setEnabled(false, internal());
             sv.setValue(70, internal(), true);
         },
         0,
         {"cb: Obj sv 3 attribute 65535"}},
        {"with validation off it takes the set",
         [&] {
             object->enableValidation(false);
             sv.setValue(70, internal(), true);
         },
         70,
         {"cb: Obj sv 3 changed to 70"}},
    };
    for (const auto& step : steps) {
        log.clear();
        step.act();
        EXPECT_EQ(sv.getValue(internal(), false), step.expected) << step.what;
        EXPECT_EQ(log, step.heard) << step.what;
    }
    EXPECT_EQ(root->events.back(), "sv Obj 3 changed");
}

TEST_F(StateVariable, ConvertsThroughItsLaw)
{
    SV<int>& sv = longSV();
    const struct
    {
        const char* what;
        std::function<void()> act;
        int expected;
    } steps[] = {
        {"units", [&] { sv.setValueFromUnits(12.5, internal(), true); }, 13},
        {"bump by units", [&] { sv.bumpValueFromUnits(-3, internal(), true); }, 10},
        {"position", [&] { sv.setValueFromNormalized(0.25, internal(), true); }, 25},
        {"bump by position beyond the end", [&] { sv.bumpValueFromNormalized(2.0, internal(), true); }, 100},
        {"steps", [&] { sv.bumpValueFromSteps(-5, internal(), true); }, 95},
        {"text", [&] { sv.setValueFromString("42", internal(), true); }, 42},
        {"bump by text", [&] { sv.bumpValueFromString("8", internal(), true); }, 50},
        {"a Percent value is a position",
         [&] { sv.setValueFromOstValue(OstValue(OstPercent{30}), internal(), true); }, 30},
        {"a Units value is units", [&] { sv.setValueFromOstValue(OstValue(OstUnits{3}), internal(), true); },
         3},
        {"another type goes through its text",
         [&] { sv.setValueFromOstValue(OstValue(short(7)), internal(), true); }, 7},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(sv.getValue(internal(), false), step.expected) << step.what;
    }
    EXPECT_DOUBLE_EQ(sv.getValueAsNormalized(internal(), true), 0.07);
    EXPECT_EQ(sv.getOstValueFromNormalized(0.5), OstValue(50));
    EXPECT_DOUBLE_EQ(sv.getNormalizedFromOstValue(OstValue(20)), 0.2);
    EXPECT_DOUBLE_EQ(sv.getNormalizedFromOstValue(OstValue(20u)), 0.0);
    EXPECT_EQ(sv.getStringFromOstValue(OstValue(20u), ControlLawStringFormat()), "");
}

TEST_F(StateVariable, AttributesByIdAndByName)
{
    SV<int>& sv = longSV();
    const struct
    {
        unsigned short id;
        OstValue expected;
    } reads[] = {
        {0, OstValue(static_cast<unsigned char>(4))},
        {1, OstValue(OstString("Level"))},
        {2, OstValue(0)},
        {3, OstValue(100)},
        {4, OstValue(static_cast<unsigned short>(1504))},
        {6, OstValue(50)},
        {7, OstValue(static_cast<unsigned char>(0))},
        {10, OstValue(static_cast<unsigned char>(0))},
        {0xFFFF, OstValue(static_cast<unsigned short>(7))},
    };
    for (const auto& read : reads) {
        EXPECT_EQ(sv.getAttributeAsOstValue(read.id), read.expected) << read.id;
    }
    for (unsigned short missing : {8, 9, 11}) {
        EXPECT_EQ(failureOf([&] { sv.getAttributeAsOstValue(missing); }),
                  "Attribute not found. Attrib id = " + std::to_string(missing));
    }
    EXPECT_EQ(failureOf([&] {
                  sv.setAttributeFromOstValue(static_cast<unsigned short>(0), OstValue(1), internal());
              }),
              "Attribute not found. Attrib id = 0");
    EXPECT_EQ(failureOf([&] { sv.getAttributeAsOstValue(OstString("min")); }),
              "Attribute not found. Attrib name = min");

    log.clear();
    // Ignored: a write of attribute 4, 5 or 8, and a Min of another type.
    sv.setAttributeFromOstValue(4, OstValue(static_cast<unsigned short>(9)), internal());
    sv.setAttributeFromOstValue(8, OstValue(1), internal());
    sv.setAttributeFromOstValue(2, OstValue(60.0), internal());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sv.hasOverride());

    // Min above the value clamps it at once and reports the clamp before the attribute.
    sv.setAttributeFromOstValue(OstString("Min"), OstValue(60), internal());
    EXPECT_EQ(sv.getValue(internal(), false), 60);
    EXPECT_EQ(log, (Log{"cb: Obj sv 3 changed to 60", "cb: Obj sv 3 attribute 2"}));
    EXPECT_EQ(sv.getDefinition().getMinValue(), 0);

    // Default by id leaves the value.
    log.clear();
    sv.setAttributeFromOstValue(6, OstValue(80), internal());
    EXPECT_EQ(sv.getValue(internal(), false), 60);
    EXPECT_EQ(sv.getDefaultValue(), 80);
    EXPECT_FALSE(sv.isDefault());
    EXPECT_EQ(log, (Log{"cb: Obj sv 3 attribute 6"}));

    // By name, "Default" also sets the value from the same OstValue.
    sv.setAttributeFromOstValue(OstString("Default"), OstValue(90), internal());
    EXPECT_EQ(sv.getValue(internal(), false), 90);
    EXPECT_TRUE(sv.isDefault());

    sv.setAttributeFromOstValue(OstString("Instance_Name"), OstValue(OstString("Renamed")), internal());
    EXPECT_EQ(sv.getName(), "Renamed");
    sv.setAttributeFromOstValue(10, OstValue(static_cast<unsigned char>(5)), internal());
    EXPECT_EQ(sv.getAttributeAsOstValue(10), OstValue(static_cast<unsigned char>(5)));
}

TEST_F(StateVariable, InstanceFlagsRecheckTheValueOnlyWhenTheyChange)
{
    // "PowerGain" shows -inf at -120; this state variable stops at -100 and starts without min-out.
    SV<float>& sv =
        make(std::make_unique<SVDefinition<float>>(3, 1614, "Gain", "", 0x10000, 1, -100.0f, 20.0f, -100.0f));
    callback = std::make_unique<RecordingCallback>("cb", log, 0);
    object->addCallback(callback.get());
    EXPECT_FALSE(sv.isAtMinOut());
    EXPECT_EQ(sv.getLowestValue(), -120.0f);

    sv.setInstanceFlags(SVBase::ENABLED, internal());
    EXPECT_TRUE(log.empty());
    sv.setInstanceFlags(SVBase::USES_MIN_OUT, internal());
    EXPECT_TRUE(sv.isAtMinOut());
    EXPECT_EQ(log, (Log{"cb: Obj sv 3 changed to -120", "cb: Obj sv 3 attribute 65535"}));
    EXPECT_EQ(sv.getValueAsString(internal(), ControlLawStringFormat(), true), "-inf");

    log.clear();
    sv.clearInstanceFlags(SVBase::USES_MAX_OUT, internal());
    EXPECT_TRUE(log.empty());
    sv.clearInstanceFlags(SVBase::USES_MIN_OUT, internal());
    EXPECT_EQ(log, (Log{"cb: Obj sv 3 changed to -100", "cb: Obj sv 3 attribute 65535"}));
    EXPECT_EQ(sv.getInstanceFlags(), SVBase::ENABLED);
}

TEST_F(StateVariable, PowerGainPlacesMinusFiftyAtAQuarterAndMinusInfAtZero)
{
    SV<float>& sv = make(std::make_unique<SVDefinition<float>>(
        3, ControlLawFactory::getSVClassID("PowerGain"), "Gain", "", 0x10000, 7, -120.0f, 20.0f, 0.0f));
    sv.setValueFromNormalized(0.25, internal(), true);
    EXPECT_DOUBLE_EQ(sv.getValueAsUnits(internal(), true), -50.0);
    EXPECT_EQ(sv.getValueAsString(internal(), ControlLawStringFormat("D"), true), "-50.0dB");
    sv.setValueFromNormalized(0.0, internal(), true);
    EXPECT_TRUE(sv.isAtMinOut());
    EXPECT_EQ(sv.getValueAsString(internal(), ControlLawStringFormat("D"), true), "-inf");
}

TEST_F(StateVariable, EnumerationTextsStandForUnitsValues)
{
    auto owned = definition<int>(1504, -5, 10, 0);
    owned->setEnums({"Off", "On"});
    SV<int>& sv = make(std::move(owned));

    sv.setValueFromString("On", internal(), true);
    EXPECT_EQ(sv.getValue(internal(), false), 1);
    EXPECT_EQ(sv.getValueAsString(internal(), ControlLawStringFormat(), true), "On");
    sv.setValueFromString("on", internal(), true); // no text matches: the law reads no number
    EXPECT_EQ(sv.getValue(internal(), false), 0);
    EXPECT_EQ(sv.getValueAsString(internal(), ControlLawStringFormat(), true), "Off");
    for (int value : {2, -1}) {
        sv.setValue(value, internal(), true);
        EXPECT_EQ(sv.getValueAsString(internal(), ControlLawStringFormat(), true), std::to_string(value));
    }
    EXPECT_EQ(sv.getOstValueFromString("On"), OstValue(1));
    EXPECT_EQ(sv.getStringFromOstValue(OstValue(0), ControlLawStringFormat()), "Off");

    // The definition's own list makes no override; another list does.
    sv.setEnums({"Off", "On"});
    EXPECT_FALSE(sv.hasOverride());
    sv.setEnums({});
    EXPECT_TRUE(sv.hasOverride());
    EXPECT_TRUE(sv.getEnums().empty());
    EXPECT_EQ(sv.getDefinition().getEnums().size(), 2u);
}

TEST_F(StateVariable, RightsGuardReadsAndWrites)
{
    SV<int>& sv = longSV();
    const InternalAddress guest(5);
    EXPECT_EQ(failureOf([&] { sv.setValue(1, guest, true); }), "Security exception : user cannot set sv");
    EXPECT_EQ(failureOf([&] { sv.getValueAsUnits(guest, true); }),
              "Security exception : user cannot read sv");
    int proposed = 500;
    sv.validateValue(proposed, guest);
    EXPECT_EQ(proposed, 500);

    object->getObjectSecurity().setSVUserPermissions(5, 3, OstObject::SEE_SV);
    EXPECT_EQ(sv.getValue(guest, true), 50);
    sv.validateValue(proposed, guest);
    EXPECT_EQ(proposed, 100);
    EXPECT_THROW(sv.setValue(1, guest, true), SecurityException);
    EXPECT_EQ(sv.getValue(internal(), false), 50);
}

TEST_F(StateVariable, ValidatorsRewriteAndTheLawHasTheLastWord)
{
    SV<int>& sv = longSV();
    object->enableValidation(true);
    callback->validate = [](SVBase&, OstValue& value) { value = OstValue(value.get<int>() * 10); };

    sv.setValue(7, internal(), true);
    EXPECT_EQ(sv.getValue(internal(), false), 70);
    sv.setValue(20, internal(), true);
    EXPECT_EQ(sv.getValue(internal(), false), 100);
    sv.setValue(8, internal(), false); // without notify nobody validates
    EXPECT_EQ(sv.getValue(internal(), false), 8);

    // validateValue clamps first and lets the validators have the last word.
    int proposed = 20;
    sv.validateValue(proposed, internal());
    EXPECT_EQ(proposed, 200);

    callback->validate = [](SVBase&, OstValue& value) { value = OstValue(1.5); };
    EXPECT_EQ(failureOf([&] { sv.setValue(1, internal(), true); }), "OstValue type missmatch");
    EXPECT_EQ(failureOf([&] { sv.setValueFromOstValue(OstValue(1), internal(), true); }),
              "SV type missmatch. SV id = 3");
    OstValue wrongType(1.0);
    EXPECT_EQ(failureOf([&] { sv.validateOstValue(wrongType, internal()); }), "SV type missmatch. SV id = 3");
    EXPECT_EQ(sv.getValue(internal(), false), 8);
}

TEST_F(StateVariable, ALawOfAnotherTypeOrAnUnknownClassFallsBackToTheTypesDefaultLaw)
{
    for (unsigned short classId : {1504, 9999}) { // "LONG" converts Long values; 9999 is not registered
        SVDefinition<float> definition(3, classId, "Level", "", 0x10000, 7, -10.0f, 10.0f, 0.0f);
        EXPECT_EQ(&definition.getControlLaw(), &defaultControlLaw<float>()) << classId;
        EXPECT_EQ(definition.getControlLawBase().getOstDataType(), OstDataType::Float32);

        OstMemoryStream stream;
        definition.serialize(stream);
        SVDefinition<float> read;
        read.deserialize(stream);
        EXPECT_EQ(&read.getControlLaw(), &defaultControlLaw<float>()) << classId;
    }
    SV<float>& sv = make(definition<float>(1504, -10.0f, 10.0f, 0.0f));
    sv.setValueFromUnits(2.5, internal(), true);
    EXPECT_EQ(sv.getValue(internal(), false), 2.5f);
}

TEST_F(StateVariable, NonNumericTypesAreNeitherClampedNorPlaced)
{
    SV<long long>& wide = make(definition<long long>(1510, 0, 10, 0));
    wide.setValue(20, internal(), true);
    EXPECT_EQ(wide.getValue(internal(), false), 20);
    EXPECT_EQ(wide.getValueAsNormalized(internal(), true), 0.0);

    auto texts = definition<OstString>(1509, "", "", "m");
    texts->setEnums({"Off", "On"});
    SV<OstString>& text = make(std::move(texts));
    callback = std::make_unique<RecordingCallback>("cb", log, 0);
    object->addCallback(callback.get());
    text.setValueFromString("On", internal(), true);
    EXPECT_EQ(text.getValue(internal(), false), "On");
    text.setValue("m", internal(), true);
    text.setMaxValue("c");
    EXPECT_EQ(text.getValue(internal(), false), "m");
    log.clear();
    text.setValueFromNormalized(0.75, internal(), true);
    EXPECT_EQ(log, (Log{"cb: Obj sv 3 same at m"}));
    text.setValueFromOstValue(OstValue(5u), internal(), true);
    EXPECT_EQ(text.getValue(internal(), false), "5");
    text.bumpValueFromSteps(1, internal(), true);
    EXPECT_EQ(text.getValue(internal(), false), "");
    const unsigned empty = text.getMemoryUsage();
    text.setValue(OstString(1000, 'x'), internal(), true);
    EXPECT_EQ(text.getMemoryUsage(), empty);

    SV<OstBlock>& block = make(definition<OstBlock>(1508, OstBlock(), OstBlock(), OstBlock()));
    block.setValueFromString("(UWord)65535[2] 1", internal(), true);
    EXPECT_EQ(block.getValueAsString(internal(), ControlLawStringFormat(), true), "255 255 255 255 1");
    block.setValueFromOstValue(OstValue(OstBigBlock{1, 2, 3}), internal(), true);
    EXPECT_EQ(block.getValueAsString(internal(), ControlLawStringFormat(), true), "1 2 3");
    OstValue big(OstBigBlock{1});
    EXPECT_EQ(failureOf([&] { block.validateOstValue(big, internal()); }), "SV type missmatch. SV id = 3");

    SV<OstBigBlock>& bigBlock =
        make(definition<OstBigBlock>(1512, OstBigBlock(), OstBigBlock(), OstBigBlock()));
    bigBlock.setValueFromString("(UWord)65535[2] 1", internal(), true);
    EXPECT_EQ(bigBlock.getValueAsString(internal(), ControlLawStringFormat(), true), "");
}

TEST_F(StateVariable, UnitsPercentAndErrorTakeTheirOwnTypeDirectly)
{
    // Without a law the Units type's default law spans 0 to 0.
    SV<OstUnits>& units = make(definition<OstUnits>(0, OstUnits{0}, OstUnits{100}, OstUnits{0}));
    units.setValueFromUnits(40, internal(), true);
    EXPECT_EQ(units.getValue(internal(), false).value, 0.0);
    units.setValue(OstUnits{40}, internal(), true);
    EXPECT_EQ(units.getValue(internal(), false).value, 40.0);
    units.setValueFromOstValue(OstValue(OstUnits{12.5}), internal(), true);
    EXPECT_EQ(units.getValue(internal(), false).value, 12.5);

    SV<OstUnits>& withLaw = make(definition<OstUnits>(1513, OstUnits{0}, OstUnits{100}, OstUnits{0}));
    withLaw.setValueFromUnits(40, internal(), true);
    EXPECT_EQ(withLaw.getValue(internal(), false).value, 40.0);
    EXPECT_DOUBLE_EQ(withLaw.getValueAsNormalized(internal(), true), 0.4);
    withLaw.setValueFromOstValue(OstValue(OstPercent{50}), internal(), true);
    EXPECT_EQ(withLaw.getValue(internal(), false).value, 50.0);

    SV<OstPercent>& percent =
        make(definition<OstPercent>(1514, OstPercent{0}, OstPercent{100}, OstPercent{0}));
    percent.setValueFromOstValue(OstValue(OstPercent{50}), internal(), true);
    EXPECT_EQ(percent.getValue(internal(), false).value, 50.0);
    percent.setAttributeFromOstValue(3, OstValue(80.0), internal());
    EXPECT_FALSE(percent.hasOverride());

    SV<OstError>& error = make(definition<OstError>(1515, OstError{0}, OstError{100}, OstError{0}));
    error.setValueFromOstValue(OstValue(OstError{7}), internal(), true);
    EXPECT_EQ(error.getValue(internal(), false).code, 7u);
    error.setValueFromOstValue(OstValue(7u), internal(), true); // the text "7" through a law of range 0..0
    EXPECT_EQ(error.getValue(internal(), false).code, 0u);
    EXPECT_EQ(error.getAttributeAsOstValue(6).getOstDataType(), OstDataType::Error);

    OstMemoryStream stream;
    fill(stream, hex("05 00 00 00 07"));
    EXPECT_THROW(error.deserializeValue(stream, internal()), OstValueTypeException);
}

TEST_F(StateVariable, TheOverrideFlagIsReadFromVersion10)
{
    SV<int>& sv = longSV();
    VersionedStream written(11);
    sv.serializeSV(written);
    const Bytes withFlag = bytesOf(written);
    ASSERT_EQ(withFlag.back(), 0);

    const struct
    {
        unsigned version;
        Bytes bytes;
        bool overrideAfter;
        int maxAfter;
    } cases[] = {
        {9, Bytes(withFlag.begin(), withFlag.end() - 1), false, 100},
        {10, withFlag, false, 100},
        {10,
         [&] {
             Bytes bytes = withFlag;
             bytes.back() = 1;
             for (const char* item : {"00 00 00 0A", "00 00 00 5A", "00 00 00 14"}) {
                 const Bytes more = hex(item);
                 bytes.insert(bytes.end(), more.begin(), more.end());
             }
             return bytes;
         }(),
         true, 90},
    };
    for (const auto& c : cases) {
        VersionedStream stream(c.version);
        fill(stream, c.bytes);
        auto read = svDefinition(*object, 1).createSV(3);
        read->deserializeSV(stream);
        auto& typed = static_cast<SV<int>&>(*read);
        EXPECT_EQ(stream.available(), 0u) << c.version;
        EXPECT_EQ(typed.hasOverride(), c.overrideAfter) << c.version;
        EXPECT_EQ(typed.getMaxValue(), c.maxAfter) << c.version;
        EXPECT_EQ(typed.getName(), "Level");
    }
}

TEST_F(StateVariable, AnOverriddenMaximumRoundTripsWithTheSameLimits)
{
    auto owned = definition<int>(1504, 0, 100, 50);
    owned->setEnums({"a", "b"});
    SV<int>& sv = make(std::move(owned));
    sv.setEnums({"x"});
    sv.setMaxValue(90);
    sv.setValue(70, internal(), true);

    VersionedStream stream(11);
    sv.serializeSV(stream);
    auto read = svDefinition(*object, 1).createSV(3);
    read->deserializeSV(stream);
    auto& copy = static_cast<SV<int>&>(*read);
    EXPECT_TRUE(copy.hasOverride());
    EXPECT_EQ(copy.getMinValue(), 0);
    EXPECT_EQ(copy.getMaxValue(), 90);
    EXPECT_EQ(copy.getDefaultValue(), 50);
    EXPECT_EQ(copy.getValue(internal(), false), 70);
    // The texts are not streamed: the new override starts from the definition's.
    EXPECT_EQ(copy.getEnums(), (std::vector<OstString>{"a", "b"}));
}

TEST_F(StateVariable, StreamsTheBaseFieldsAndKeepsAMissingName)
{
    SV<int>& sv = longSV();
    sv.setAlias("Alias");
    const std::string bytes = written([&](OstStream& s) { sv.serialize(s); });
    EXPECT_EQ(bytes, "01 00 00 00 05 4C 65 76 65 6C 01 00 00 00 05 41 6C 69 61 73 00 07 "
                     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

    auto unnamed = svDefinition(*object, 1).createSV(4);
    unnamed->initBase("Kept", "");
    VersionedStream stream(1);
    fill(stream, hex("00 00 00 03"));
    unnamed->deserialize(stream);
    EXPECT_EQ(unnamed->getName(), "Kept");
    EXPECT_EQ(unnamed->getInstanceFlags(), 3);
    EXPECT_EQ(stream.available(), 0u);
}
