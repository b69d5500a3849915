#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/runtime/CLuaDebugger.h"
#include "sarn/runtime/LuaHostFunction.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/ObjectScript.h"
#include "sarn/runtime/ScriptManager.h"
#include "sarn/runtime/ScriptedProcessingObject.h"
#include "sarn/runtime/ScriptedProcessingObjectFactory.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Sarn;
using namespace SarnTest;

namespace {

ScriptManager& scripts()
{
    return *ScriptManager::getScriptManager();
}

lua_State* lua()
{
    return scripts().getVm()->getState();
}

// Runs Lua statements in the shared state; the stack is left as it was.
bool run(const std::string& text)
{
    const int top = lua_gettop(lua());
    const bool ok = scripts().getVm()->fRunBuffer(reinterpret_cast<const unsigned char*>(text.data()),
                                                  text.size(), "test");
    lua_settop(lua(), top);
    return ok;
}

double number(const std::string& expression)
{
    return scripts().evaluate(expression, nullptr, -1.0);
}

// An object of class 500 with the SV "Level" (3, 0..100) and "floor" (4), whose class script is
// the given text (run as Talvo.ObjectClasses[500] members).
class ScriptedObject : public RootedTree
{
protected:
    ScriptedProcessingObject& make(const std::string& classText)
    {
        script = std::make_unique<ObjectScript>(500, *scripts().getVm());
        script->compileScript("Talvo.AddObjectClass(500)\r\n" + classText);
        OstObjectStructure structure;
        structure.addMember(std::make_unique<SVDefinition<int>>(3, 1504, "Level", "", 0x10000, 7, 0, 100, 0));
        structure.addMember(
            std::make_unique<SVDefinition<int>>(4, 1504, "floor", "", 0x10000, 7, 0, 100, 42));
        auto* object = new ScriptedProcessingObject(10, 500, "Obj", structure, script.get());
        root->addChildPO(object);
        // The class's state variables come from its expansion.
        object->init(OstObjectSettings());
        level = object->findSV(3, internal());
        return *object;
    }

    int levelValue() const { return level->getValueAsOstValue(internal(), false).get<int>(); }

    std::unique_ptr<ObjectScript> script;
    SVBase* level = nullptr;
};

int throwsStandard(lua_State*)
{
    throw std::runtime_error("disk on fire");
}

int throwsFramework(lua_State*)
{
    throw SarnException("object gone");
}

} // namespace

TEST_F(ScriptedObject, ExpressionsEvaluateInEveryForm)
{
    const int top = lua_gettop(lua());
    struct Case
    {
        const char* text;
        double expected;
    };
    for (const Case& c : {Case{"2+3", 5}, Case{"true", 1}, Case{"false", 0}, Case{"'x'", 7}, Case{"1 +", 7},
                          Case{"'12'", 12}, Case{"nil", 7}, Case{"{}", 7}}) {
        EXPECT_EQ(scripts().evaluate(c.text, nullptr, 7.0), c.expected) << c.text;
        EXPECT_EQ(lua_gettop(lua()), top) << c.text;
    }

    OstString out = "before";
    scripts().evaluate("3/2", nullptr, out);
    EXPECT_EQ(out, "1.5");
    scripts().evaluate("nil", nullptr, out);
    EXPECT_EQ(out, "1.5");
    double value = 0;
    EXPECT_FALSE(scripts().evaluate("'5'", nullptr, out, value));
    EXPECT_EQ(out, "5");
    EXPECT_TRUE(scripts().evaluate("5", nullptr, out, value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(lua_gettop(lua()), top);
}

TEST_F(ScriptedObject, ExpressionsSeeTheContextThenBitMathAndGlobals)
{
    ScriptedProcessingObject& object = make("");
    level->setValueFromUnits(6, internal(), false);
    EXPECT_EQ(scripts().evaluate("Level * 2", &object, 0), 12);
    EXPECT_EQ(scripts().evaluate("floor", &object, 0), 42); // the SV shadows math.floor
    EXPECT_EQ(scripts().evaluate("band(Level, 3)", &object, 0), 2);
    EXPECT_NEAR(scripts().evaluate("pi", &object, 0), 3.14159, 1e-5);
    EXPECT_EQ(scripts().evaluate("unknownName", &object, 7), 7);
    EXPECT_EQ(scripts().evaluate("type(unknownName) == 'nil'", &object, 7), 1);
    OstString out;
    scripts().evaluate("Instance_Name", &object, out);
    EXPECT_EQ(out, "Obj");
}

TEST_F(ScriptedObject, TheGlobalScriptKeepsClassesObjectsAndEvents)
{
    EXPECT_EQ(number("Talvo.NumObjects"), 0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(run("print('a', 1)"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_TRUE(run("first = Talvo.AddObjectClass(5); second = Talvo.AddObjectClass(5)"));
    EXPECT_EQ(number("type(first) == 'table' and second == nil"), 1);
    EXPECT_EQ(number("Talvo.NumObjectClasses"), 1);
    EXPECT_TRUE(run("Talvo.RemoveObject(777)"));
    EXPECT_EQ(number("Talvo.NumObjects"), -1);

    EXPECT_TRUE(run("o = Talvo.AddObject(nil, 900); calls = 0; h = function() calls = calls + 1 end\n"
                    "Talvo.AddEvent(o, 3, h); Talvo.AddEvent(o, 3, h); Talvo.TriggerEvents(900, 3)"));
    EXPECT_EQ(number("calls"), 1);
    EXPECT_TRUE(run("Talvo.RemoveEvent(o, 3, function() end)"));
    EXPECT_FALSE(run("Talvo.RemoveEvent(o, 4, h)"));
    EXPECT_TRUE(run("bare = Talvo.AddScriptedObject(4242, 901)"));
    EXPECT_FALSE(run("Talvo.CallObjectInit(901)"));
    EXPECT_EQ(number("Talvo.Find(1, 0) == nil"), 1);
}

TEST_F(ScriptedObject, FindReachesTheNodesObjectsAndRefusesIdsThatDoNotFit)
{
    Node node(1, 1);
    node.setDevice(&device);
    VD* vd = VDFactory::createVD(2, 2000, "Main");
    node.addVD(vd);
    addObject(*vd, 10, "Obj", OstObjectStructure());
    scripts().setNode(&node);
    EXPECT_EQ(number("Talvo.Find(2, 10) == Talvo.Find(2, 10) and 1 or 0"), 1);
    EXPECT_EQ(number("Talvo.Find(2, 10).id"), scripts().handleOf(vd->findChildObject(10, internal())));

    testing::internal::CaptureStdout();
    EXPECT_EQ(number("Talvo.Find(258, 10) == nil and 1 or 0"), 1);
    EXPECT_EQ(number("Talvo.Find(2, 11) == nil and 1 or 0"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Open architecture exception! VD id out of range: 258\n"
              "Open architecture exception! Object not found. Object id = 11\n");
    scripts().setNode(nullptr);
}

TEST_F(ScriptedObject, HandlesComeFromACounterAndGoWithTheirObject)
{
    ScriptedProcessingObject& first = make("");
    const int handle = scripts().handleOf(&first);
    auto* second = new ScriptedProcessingObject(11, 500, "Second", OstObjectStructure(), script.get());
    root->addChildPO(second);
    const int next = scripts().handleOf(second);
    EXPECT_GT(handle, 0);
    EXPECT_EQ(next, handle + 1);
    EXPECT_EQ(scripts().findObject(next), second);
    EXPECT_EQ(number("Talvo.ObjectInstances[" + std::to_string(next) + "].id"), next);
    root->removeChildPO(11);
    EXPECT_EQ(scripts().findObject(next), nullptr);
    EXPECT_EQ(number("Talvo.ObjectInstances[" + std::to_string(next) + "] == nil and 1 or 0"), 1);
}

TEST_F(ScriptedObject, HostFunctionFailuresNeverCrossTheLuaFrames)
{
    lua_register(lua(), "standardFailure", LuaHostFunction::call<throwsStandard>);
    lua_register(lua(), "frameworkFailure", LuaHostFunction::call<throwsFramework>);
    EXPECT_TRUE(run("ok, message = pcall(standardFailure)"));
    OstString message;
    scripts().evaluate("message", nullptr, message);
    EXPECT_EQ(message, "disk on fire");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(run("result = frameworkFailure()"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Open architecture exception! object gone\n");
}

TEST_F(ScriptedObject, TheRegisteredFunctionsCheckTheirArguments)
{
    ScriptedProcessingObject& object = make("");
    const std::string self = "Talvo.ObjectInstances[" + std::to_string(scripts().handleOf(&object)) + "]";
    EXPECT_TRUE(run(self + ":setSv('Level', 25)"));
    EXPECT_EQ(levelValue(), 25);
    EXPECT_TRUE(run(self + ":setSv(3, '30')"));
    EXPECT_EQ(levelValue(), 30);
    EXPECT_TRUE(run(self + ":setSv(3, {})"));
    EXPECT_EQ(levelValue(), 30);
    EXPECT_EQ(number(self + ":getSv({})"), 0);
    EXPECT_EQ(number(self + ":getSv('3')"), 30);
    EXPECT_TRUE(run("CsetSv(5, 3, 1); CsetSv({id = 99999}, 3, 1)"));
    EXPECT_EQ(levelValue(), 30);

    EXPECT_TRUE(run(self + ":enableSv(3, 'Enable')"));
    EXPECT_FALSE(level->isEnabled());
    EXPECT_TRUE(run(self + ":enableSv(3, 1)"));
    EXPECT_TRUE(level->isEnabled());

    testing::internal::CaptureStdout();
    EXPECT_TRUE(run(self + ":setSv(65539, 1)"));
    EXPECT_TRUE(run(self + ":setSv('Nope', 1)"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Open architecture exception! SV id out of range: 65539\n"
              "Open architecture exception! SV not found. SV name = Nope\n");
}

TEST_F(ScriptedObject, AnOnSvChangeThatChangesItsOwnValueStopsAtTheFifthLevel)
{
    ScriptedProcessingObject& object =
        make("Talvo.ObjectClasses[500].onSvChange = function(self, sv, value) self:setSv(sv, value + 1) end");
    EXPECT_TRUE(script->hasOnSvChange());
    EXPECT_FALSE(script->hasInit());
    for (int start : {10, 50}) {
        testing::internal::CaptureStdout();
        level->setValueFromUnits(start, internal(), true);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Open architecture exception! Recursion detected in onSVChange\n");
        EXPECT_EQ(levelValue(), start + 5);
        EXPECT_EQ(object.getChangeDepth(), 0);
    }
}

TEST_F(ScriptedObject, InitRunsTheClassInitAndAFailingClassTextChangesNothing)
{
    ScriptedProcessingObject& object =
        make("Talvo.ObjectClasses[500].init = function(self) initialised = self.id end");
    EXPECT_EQ(number("initialised"), scripts().handleOf(&object));
    script->compileScript("this is not lua");
    EXPECT_TRUE(script->hasInit());
}

TEST_F(ScriptedObject, TheFactoryBuildsClassTextsAndCreatesScriptedObjects)
{
    ScriptedProcessingObjectFactory factory(false);
    factory.addObjectScripts(7, "", "");
    EXPECT_EQ(OstObjectFactory::getCreatorsMap().count(7), 0u);
    EXPECT_EQ(factory.getScript(7), nullptr);

    factory.addObjectScripts(7, "", "function(self, sv, value) first = value end");
    ObjectScript* script = factory.getScript(7);
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(script->hasInit());
    EXPECT_TRUE(script->hasOnSvChange());
    EXPECT_EQ(OstObjectFactory::getCreatorsMap().at(7), &factory);

    factory.addObjectScripts(7, "function(self) initialised = self.id end",
                             "function(self, sv, value) second = value end");
    EXPECT_EQ(factory.getScript(7), script);
    EXPECT_TRUE(script->hasInit());
    EXPECT_EQ(number("Talvo.NumObjectClasses"), 1);

    std::unique_ptr<OstObject> made(
        OstObjectFactory::createProcessingObject(12, 7, "Made", OstObjectStructure()));
    auto* scripted = dynamic_cast<ScriptedProcessingObject*>(made.get());
    ASSERT_NE(scripted, nullptr);
    root->addChildPO(made.release());
    scripted->init(OstObjectSettings());
    EXPECT_EQ(number("initialised"), scripts().handleOf(scripted));
    EXPECT_EQ(failureOf([&] { factory.create(8); }), "Unknown processing object type = 8");

    testing::internal::CaptureStdout();
    factory.addFile(9, "/nonexistent/class.lua");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to open file /nonexistent/class.lua\n");
    EXPECT_EQ(factory.getScript(9), nullptr);

    factory.removeScript(7);
    EXPECT_EQ(OstObjectFactory::getCreatorsMap().count(7), 0u);
    EXPECT_EQ(factory.getScript(7), nullptr);
}

TEST_F(ScriptedObject, TraceAndTheDebugHookWriteWhereTheScriptRuns)
{
    testing::internal::CaptureStdout();
    EXPECT_TRUE(run("trace('hello')"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SCRIPT: hello -- at [string \"test\"] line 1\n");

    CLuaDebugger* debugger = scripts().getVm()->getDebugger();
    ASSERT_NE(debugger, nullptr);
    debugger->vSetHooksFlag(LUA_MASKLINE);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(run("x = 1"));
    debugger->vSetHooksFlag(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "exe [string \"test\"] on line 1\n");
    EXPECT_FALSE(run("x = = 1"));
}
