/*
 * Binds state variables of a scripted object to parameters of a device abstraction and checks
 * which values cross over. For an ordinary variable a change runs through the binding's script
 * into the parameter; for a sensor the parameter's change runs through the script into the
 * variable. The fixture builds the object, its script class and the device abstraction anew for
 * each test, and the tests drive them from C++ and through Lua calls on the object.
 */
#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/core/BindingCallback.h"
#include "sarn/core/DAParameterBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/SVBinding.h"
#include "sarn/runtime/ObjectScript.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/runtime/ScriptedProcessingObject.h"
#include "sarn/typed/DAParameter.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

constexpr unsigned DA_ID = 3;
constexpr unsigned OUT_PARAMETER = 1;
constexpr unsigned SENSOR_PARAMETER = 2;
const DAParameterIndex FIRST(0, 0);

// Object 10 with "Level" (3, 0..100) and the sensor "Meter" (4), and device abstraction 3 "da"
// with the float parameters "p_out" (1) and the sensor "p_in" (2, two elements wide).
class Binding : public RootedTree
{
protected:
    void SetUp() override
    {
        // Must run first: the root that the object is added to comes from the base fixture.
        RootedTree::SetUp();
        script = std::make_unique<ObjectScript>(600, *ScriptManager::getScriptManager()->getVm());
        // The class id 600 has to be the same in the script, in this Lua call and in the object
        // created below.
        script->compileScript("Talvo.AddObjectClass(600)");
        OstObjectStructure structure;
        structure.addMember(std::make_unique<SVDefinition<int>>(3, 1504, "Level", "", 0x10000, 7, 0, 100, 0));
        structure.addMember(std::make_unique<SVDefinition<int>>(4, 1504, "Meter", "",
                                                                0x10000 | SVBase::SENSOR, 7, 0, 100, 0));
        object = new ScriptedProcessingObject(10, 600, "Obj", structure, script.get());
        root->addChildPO(object);
        // The class's state variables come from its expansion.
        object->init(OstObjectSettings());
        level = object->findSV(3, internal());
        meter = object->findSV(4, internal());
        auto da = std::make_unique<DeviceAbstraction>();
        da->addParameter(std::make_unique<DAParameter<float>>(OUT_PARAMETER, "p_out", 0, 0, -1000.0f, 1000.0f,
                                                              0.0f, 1, 1, "", ""));
        da->addParameter(std::make_unique<DAParameter<float>>(
            SENSOR_PARAMETER, "p_in", DAParameterBase::SENSOR, 0, -1000.0f, 1000.0f, 0.0f, 2, 1, "", ""));
        // Ownership moves to the object here, so later access goes through da(), which looks the
        // abstraction up by its id.
        object->addDeviceAbstractionReference(DA_ID, "da", std::move(da));
    }

    DeviceAbstraction& da() { return object->findDeviceAbstraction(DA_ID); }
    double out() { return da().getParameterAsDouble(OUT_PARAMETER, FIRST); }
    int value(const SVBase& sv) const { return sv.getValueAsOstValue(internal(), false).get<int>(); }
    std::string self() const
    {
        // Yields a Lua expression that a method call can be appended to; with handle 5 it is
        // Talvo.ObjectInstances[5].
        return "Talvo.ObjectInstances[" +
               std::to_string(ScriptManager::getScriptManager()->handleOf(object)) + "]";
    }
    bool run(const std::string& text)
    {
        const auto* vm = ScriptManager::getScriptManager()->getVm();
        // The stack height is restored afterwards, so results or an error message left by the
        // chunk do not pile up between calls.
        const int top = lua_gettop(vm->getState());
        const bool ok = ScriptManager::getScriptManager()->getVm()->fRunBuffer(
            reinterpret_cast<const unsigned char*>(text.data()), text.size(), "test");
        lua_settop(vm->getState(), top);
        return ok;
    }

    // The object only gets a plain pointer to the script, so the fixture keeps it until after
    // TearDown.
    std::unique_ptr<ObjectScript> script;
    ScriptedProcessingObject* object = nullptr;
    SVBase* level = nullptr;
    SVBase* meter = nullptr;
};

} // namespace

TEST_F(Binding, MapsTheStateVariableThroughItsScript)
{
    // Lua tables count from 1, hence sv+1: 0 picks 21 and 6 picks the seventh entry, 8. For 7
    // there is no eighth entry, the script gives nil, and the variable's own value 7 is passed on.
    object->bind(3, DA_ID, OUT_PARAMETER, "({21,12,15,4,5,7,8})[sv+1]", false, false, FIRST);
    struct Case
    {
        double set;
        double expected;
    };
    for (const Case& c : {Case{0, 21}, Case{6, 8}, Case{7, 7}}) {
        level->setValueFromUnits(c.set, internal(), true);
        EXPECT_EQ(out(), c.expected) << c.set;
    }
}

TEST_F(Binding, OnChangeSkipsAnUnchangedValueUntilTheObjectPushesIt)
{
    object->bind(3, DA_ID, OUT_PARAMETER, "", false, true, FIRST);
    level->setValueFromUnits(5, internal(), true);
    EXPECT_EQ(out(), 5);
    // Changes the parameter behind the binding's back, so that the 99 shows whether the next set
    // of 5 was sent or skipped.
    da().setParameterFromDouble(OUT_PARAMETER, 99, FIRST);
    level->setValueFromUnits(5, internal(), true);
    EXPECT_EQ(out(), 99);
    object->pushSVs(false);
    EXPECT_EQ(out(), 5);

    // Binding the same pair again adds a second binding beside the first. The on-change one still
    // skips the repeated 5, and the new one sends it.
    object->bind(3, DA_ID, OUT_PARAMETER, "", false, false, FIRST); // without on-change: every time
    da().setParameterFromDouble(OUT_PARAMETER, 99, FIRST);
    level->setValueFromUnits(5, internal(), true);
    EXPECT_EQ(out(), 5);
}

TEST_F(Binding, ASensorFollowsItsOwnElementOnly)
{
    object->bind(4, DA_ID, SENSOR_PARAMETER, "sv*2", false, false, FIRST);
    // The binding is on element (0, 0), so 40 written to the other element must not turn the meter
    // into 80.
    da().findParameter(SENSOR_PARAMETER).setValueFromDouble(40, DAParameterIndex(1, 0));
    EXPECT_EQ(value(*meter), 0);
    da().findParameter(SENSOR_PARAMETER).setValueFromDouble(15, FIRST);
    EXPECT_EQ(value(*meter), 30);

    const auto& binding = object->getBindings().back()->getBinding();
    auto& live = const_cast<SVBinding&>(binding);
    EXPECT_TRUE(live.hasVariable("sv"));
    EXPECT_FALSE(live.hasVariable("SV"));
    // After the transfer the variable holds the script's result, 15 * 2 = 30, and not the raw
    // parameter value.
    EXPECT_EQ(live.getVariable("sv").toDouble(), 30);
    // A sensor binding must not write back: the parameter stays at 15 although the variable holds
    // 30.
    live.copyFromSV(*meter, true);
    EXPECT_EQ(da().getParameterAsDouble(SENSOR_PARAMETER, FIRST), 15);
}

TEST_F(Binding, ScriptsReachParametersAndBindThroughTheObject)
{
    EXPECT_TRUE(run(self() + ":setParameter(3, 1, 12.5)"));
    EXPECT_EQ(out(), 12.5);
    // The result goes into a Lua global so that it outlives the chunk and evaluate can read it.
    EXPECT_TRUE(run("got = " + self() + ":getParameter(3, 1)"));
    EXPECT_EQ(ScriptManager::getScriptManager()->evaluate("got", nullptr, 0), 12.5);

    // A bind call with unusable arguments does not make the chunk fail; it just leaves the object
    // without a binding.
    EXPECT_TRUE(run(self() + ":bind(1, {}, 2)"));
    EXPECT_TRUE(object->getBindings().empty());
    EXPECT_TRUE(run(self() + ":bind(3, 3, 1, 'sv + 1')"));
    ASSERT_EQ(object->getBindings().size(), 1u);
    level->setValueFromUnits(20, internal(), true);
    EXPECT_EQ(out(), 21);
    // Names work in place of ids, and this names the same pair as the call above, yet the count
    // goes up to 2.
    EXPECT_TRUE(run(self() + ":bind('Level', 'da', 'p_out')"));
    EXPECT_EQ(object->getBindings().size(), 2u);

    // Errors in these calls are printed and not raised to Lua, so run still returns true and the
    // captured output is the evidence.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(run(self() + ":setParameter(9, 1, 1)"));
    EXPECT_TRUE(run(self() + ":setParameter(3, -1, 1)"));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Open architecture exception! "), std::string::npos);
    EXPECT_NE(printed.find("Open architecture exception! Parameter id out of range: -1\n"),
              std::string::npos);
}
