// Console subscriptions and asynchronous reads on the shipped "My Velk TarnF1" design: the lines
// they send for each view, flow control, one-shot reads, the enabled-state and attribute lines,
// the user's rights, and that a callback never outlives its console or the object it observes.

#include "ConsoleOnDesign.h"
#include "ObjectTree.h"

#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsoleCallbackKey.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/core/User.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Sarn;

namespace {

using Lines = std::vector<std::string>;

// Base paths without a view. The tests append a suffix such as \f to choose the form in which the
// value is reported.
const std::string kGain = R"(\\Node\Peq\SV\B_1_Gain)";
const std::string kQ = R"(\\Node\Peq\SV\B_1_Q)";

class ConsoleCallbackTest : public SarnTest::ConsoleOnDesign
{
protected:
    // Subscribes as "sub" (or "subt") does, named by the path text.
    void subscribe(const std::string& path, bool throttled = false, const std::string& format = std::string())
    {
        // The path is used twice: to find the place in the console's tree, and as the text by
        // which the subscription is named.
        at(path).subscribe(path, throttled, format);
    }
    // Releases a throttled subscription, as the "setr" command does. The path must include the
    // view that was subscribed.
    void acknowledge(const std::string& path) { at(path).setr(path); }
    // The answer comes later as a "get" line among the notifications, so nothing may be written to
    // the output here.
    void readAsync(const std::string& path)
    {
        OstString out;
        at(path).getValue(path, true, out, OstString());
        EXPECT_TRUE(out.empty());
    }
    // Rebuilds the key under which the console files a callback, so that a test can look up a
    // pending read. The view is part of it: the same state variable in another view is another
    // key.
    ConsoleCallbackKey key(const std::string& svPath, SvValueType view)
    {
        const LocalSVAddress sv = svAddress(svPath);
        return ConsoleCallbackKey(sv.getObjectAddress(), 1, sv.svId, 0, view);
    }
};

TEST_F(ConsoleCallbackTest, ASubscriptionSendsASetLineForEachChange)
{
    // The \f view sends the bare number, so the line ends in "3" with no unit.
    subscribe(kGain + R"(\f)");
    setUnits(kGain, 3.0);
    // Fetching the notifications also empties them, so a later call returns just what was sent
    // since.
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\Peq\SV\B_1_Gain\f" "3")"
                                     "\n"});
    // The same value again is no change.
    setUnits(kGain, 3.0);
    EXPECT_EQ(notifications(), Lines{});
    // A second subscription under the same key is the first one.
    subscribe(kGain + R"(\f)", true);
    // Two changes without an acknowledgement give two lines. Had the throttled flag of the second
    // call taken effect, the 5 would have been held; had it made a second subscription, there
    // would be more lines.
    setUnits(kGain, 4.0);
    setUnits(kGain, 5.0);
    EXPECT_EQ(notifications().size(), 2u);
}

TEST_F(ConsoleCallbackTest, EachViewHasItsLineForm)
{
    struct Case
    {
        const char* view;
        const char* format;
        const char* value;
    };
    // A format shapes the text views: ".2f" turns 2.5 into "2.50" and drops the unit, while
    // ".2fZU" gives "2.5dB". The \f view ignores it and stays at "2.5". The \* view sends four
    // values in one line.
    const Case cases[] = {
        {"", "", R"("2.5dB")"},       {R"(\$)", "", R"("2.5dB")"},
        {"", ".2f", R"("2.50")"},     {R"(\$)", ".2fZU", R"("2.5dB")"},
        {R"(\f)", ".2f", R"("2.5")"}, {R"(\%)", "", R"("56.25%")"},
        {R"(\r)", "", R"("2.5")"},    {R"(\*)", "", R"("2.5dB" "2.5" "56.25%" "2.5")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.format);
        // Back to 0 before subscribing, so that 2.5 is a real change in each pass and the reset
        // itself sends no line.
        setUnits(kGain, 0.0);
        subscribe(kGain + c.view, false, c.format);
        setUnits(kGain, 2.5);
        EXPECT_EQ(notifications(), Lines{"set \"" + kGain + c.view + "\" " + c.value + "\n"});
        // Without this, a later case with the same key would get the old subscription back, with
        // its old format.
        at(kGain + c.view).unsubscribe(kGain + c.view);
    }
}

TEST_F(ConsoleCallbackTest, AThrottledSubscriptionKeepsOnlyTheNewestLineUntilAcknowledged)
{
    const std::string path = kGain + R"(\f)";
    // The first change goes out at once and starts the wait. 2 is then held and replaced by 3, so
    // the acknowledgement releases 3 and the 2 is not sent.
    subscribe(path, true);
    setUnits(kGain, 1.0);
    setUnits(kGain, 2.0);
    setUnits(kGain, 3.0);
    EXPECT_EQ(notifications(), Lines{"set \"" + path + "\" \"1\"\n"});
    acknowledge(path);
    EXPECT_EQ(notifications(), Lines{"set \"" + path + "\" \"3\"\n"});
    // Nothing pending: the acknowledgement only ends the wait, and the next change goes at once.
    acknowledge(path);
    EXPECT_EQ(notifications(), Lines{});
    setUnits(kGain, 4.0);
    EXPECT_EQ(notifications(), Lines{"set \"" + path + "\" \"4\"\n"});
    // The acknowledgement belongs to the subscription's own view.
    setUnits(kGain, 5.0);
    // The 5 is being held for the \f view. Acknowledging the plain path concerns a different view,
    // so the line stays held.
    acknowledge(kGain);
    EXPECT_EQ(notifications(), Lines{});
}

TEST_F(ConsoleCallbackTest, AnAllSvsSubscriptionNamesEachStateVariableByItsFullPath)
{
    // Subscribed through a path without the root marker.
    subscribe(R"(Node\Peq\SV\*)");
    // The view given after the star is repeated in the lines, here as Amount\f.
    subscribe(R"(\\Node\Delay\SV\*\f)");
    setUnits(kQ, 2.0);
    setUnits(R"(\\Node\Delay\SV\Amount)", 0.025);
    EXPECT_EQ(notifications(), (Lines{R"(set "\\Node\Peq\SV\B_1_Q" "2")"
                                      "\n",
                                      R"(set "\\Node\Delay\SV\Amount\f" "0.025")"
                                      "\n"}));
}

TEST_F(ConsoleCallbackTest, OnAMultiDeviceConsoleTheLinesNameTheDevice)
{
    // Paths now begin with the device, written as "this" for the local one, and the lines must
    // carry it too.
    console->setMultiDevice(true);
    subscribe(R"(\\this\Node\Peq\SV\*)");
    subscribe(R"(\\this\Node\Peq\SV\B_1_Q\f)");
    setUnits(R"(\\this\Node\Peq\SV\B_1_Q)", 2.0);
    const Lines lines = notifications();
    EXPECT_EQ(lines, (Lines{R"(set "\\this\Node\Peq\SV\B_1_Q" "2")"
                            "\n",
                            R"(set "\\this\Node\Peq\SV\B_1_Q\f" "2")"
                            "\n"}));
    // Each line can be sent back as it is.
    for (const std::string& line : lines) {
        // A result of 0 from this rfind means that the reply begins with "setr ", so the line was
        // accepted as a set command.
        EXPECT_EQ(console->parseCommand(line).rfind("setr ", 0), 0u) << line;
    }
}

TEST_F(ConsoleCallbackTest, AnAsynchronousReadAnswersOnceAndIsReused)
{
    // A read and a subscription on the same path and view live side by side. The change to 1
    // answers both, the change to 2 reaches the subscription alone.
    readAsync(kGain + R"(\f)");
    subscribe(kGain + R"(\f)");
    setUnits(kGain, 1.0);
    setUnits(kGain, 2.0);
    EXPECT_EQ(notifications(), (Lines{R"(get "\\Node\Peq\SV\B_1_Gain\f" "1")"
                                      "\n",
                                      R"(set "\\Node\Peq\SV\B_1_Gain\f" "1")"
                                      "\n",
                                      R"(set "\\Node\Peq\SV\B_1_Gain\f" "2")"
                                      "\n"}));
    // An answered read is not deleted; it stays with the console, switched off, until it is needed
    // again.
    ConsoleCallback* read = console->findPendingRead(key(kGain, SvValueType::Units));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->isEnabled());

    // Ends the subscription so that the lines below can come from the read alone.
    at(kGain + R"(\f)").unsubscribe(kGain);
    readAsync(kGain + R"(\f)");
    // The same pointer as before: the second read switches the idle callback on again and does not
    // create another.
    EXPECT_EQ(console->findPendingRead(key(kGain, SvValueType::Units)), read);
    EXPECT_TRUE(read->isEnabled());
    // An asynchronous read reports the value even when it did not change.
    setUnits(kGain, 2.0);
    setUnits(kGain, 3.0);
    EXPECT_EQ(notifications(), Lines{R"(get "\\Node\Peq\SV\B_1_Gain\f" "2")"
                                     "\n"});
}

TEST_F(ConsoleCallbackTest, AnAsynchronousReadOfASensorAnswersWithItsNextReport)
{
    const std::string meter = R"(\\Node\Output Meters\SV\XLR_In1)";
    // The command replies with an empty text and no line follows yet, because the read waits for
    // the sensor's next report.
    EXPECT_EQ(console->parseCommand("asyncget \"" + meter + "\"\n"), "");
    EXPECT_EQ(notifications(), Lines{});
    // The loudspeaker's report arrives as a change of the sensor.
    setUnits(meter, -12.5);
    // The first report has used up the read, so this one goes unreported.
    setUnits(meter, -11.0);
    EXPECT_EQ(notifications(), Lines{"get \"" + meter + "\" \"-12.5dB\"\n"});
}

TEST_F(ConsoleCallbackTest, TheEnabledStateIsReportedAtOnceAndOnlyForTheObservedStateVariable)
{
    subscribe(kGain, true);
    subscribe(R"(\\Node\SV\*)");
    subscribe(R"(\\Node\Peq\SV\*)");
    setUnits(kGain, 1.0);
    setUnits(kGain, 2.0); // held: the first line waits for its acknowledgement
    // Discards the line for 1. The line for 2 is still held, so the subscription is waiting when
    // the enabled state changes.
    notifications();
    // Sent in spite of the wait. Q is switched off next but has no subscription of its own, and
    // the star subscription on its object stays silent about it.
    deviceInterface().setSVEnabled(svAddress(kGain), false, internal);
    deviceInterface().setSVEnabled(svAddress(kQ), false, internal);
    // Bypass has SV id 0, as the all-SVs subscriptions have: they report no enabled state.
    deviceInterface().setSVEnabled(svAddress(R"(\\Node\Peq\SV\Bypass)"), false, internal);
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\Peq\SV\B_1_Gain\Enabled" "false")"
                                     "\n"});
}

TEST_F(ConsoleCallbackTest, TheLimitViewsReportNewLimits)
{
    subscribe(kGain + R"(\Min)", false, ".1f");
    subscribe(kGain + R"(\Type)");
    // The limit views follow the limits, so a new value sends nothing.
    setUnits(kGain, 2.0);
    EXPECT_EQ(notifications(), Lines{});
    // Setting Min gives the one expected line. Setting Max afterwards triggers neither the Min nor
    // the Type subscription.
    at(kGain + R"(\AT\Min)").setValue("-10");
    at(kGain + R"(\AT\Max)").setValue("10");
    EXPECT_EQ(notifications(), Lines{"set \"" + kGain + R"(\Min" "-10.0dB")" + "\n"});
}

TEST_F(ConsoleCallbackTest, AnAttributeSubscriptionHearsOnlyItsOwnObject)
{
    subscribe(R"(\\Node\AT\Flags)");
    const LocalObjectAddress peq = svAddress(kGain).getObjectAddress();
    // The same attribute id on another object in the same virtual device must not reach the
    // subscription.
    deviceInterface().setAttributeValueFromString(LocalAttributeAddress(peq, OstObject::FLAGS_ATTRIBUTE),
                                                  "12", internal);
    EXPECT_EQ(notifications(), Lines{});
    // Object id 0 addresses the virtual device itself, which is what the path \\Node names.
    deviceInterface().setAttributeValueFromString(
        LocalAttributeAddress(LocalObjectAddress(peq.vdId, 0), OstObject::FLAGS_ATTRIBUTE), "5", internal);
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\AT\Flags" "5")"
                                     "\n"});
}

TEST_F(ConsoleCallbackTest, WholeObjectAndAttributeSubscriptionsAreAcknowledgedToo)
{
    // Without an acknowledgement a throttled subscription here would hold every line after its first.
    const std::string all = R"(\\Node\Peq\SV\*)";
    // Throttling counts for the subscription as a whole: 1.5 is sent, 2 is held and replaced by 3,
    // and the acknowledgement of the star path releases 3.
    subscribe(all, true);
    setUnits(kQ, 1.5);
    setUnits(kQ, 2.0);
    setUnits(kQ, 3.0);
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\Peq\SV\B_1_Q" "1.5")"
                                     "\n"});
    acknowledge(all);
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\Peq\SV\B_1_Q" "3")"
                                     "\n"});

    const std::string flags = R"(\\Node\AT\Flags)";
    subscribe(flags, true);
    const LocalAttributeAddress node(LocalObjectAddress(svAddress(kGain).getObjectAddress().vdId, 0),
                                     OstObject::FLAGS_ATTRIBUTE);
    // The same course for an attribute: 5 goes out, 6 gives way to 7, and 7 follows the
    // acknowledgement.
    for (const char* value : {"5", "6", "7"}) {
        deviceInterface().setAttributeValueFromString(node, value, internal);
    }
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\AT\Flags" "5")"
                                     "\n"});
    acknowledge(flags);
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\AT\Flags" "7")"
                                     "\n"});
}

TEST_F(ConsoleCallbackTest, ALoggedInUserHearsOnlyOfWhatItMaySee)
{
    SecurityManager& users = device().getSecurityManager();
    users.addUser(User("listener", "secret", 4));
    const unsigned short user = users.findUser(OstString("listener"));
    const LocalSVAddress q = svAddress(kQ);
    // The user needs a right at each step of the path: to reach the virtual device, to reach the
    // object in it, and to see the state variable. The last is granted for Q but not for the gain.
    object(LocalObjectAddress(q.vdId, 0))
        .getObjectSecurity()
        .setUserPermissions(user, OstObject::REACH_OBJECT);
    ObjectSecurity& peq = object(q.getObjectAddress()).getObjectSecurity();
    peq.setUserPermissions(user, OstObject::REACH_OBJECT);
    peq.setSVUserPermissions(user, q.svId, OstObject::SEE_SV);
    // Security is switched on once the rights are set; from then on the console acts for the user
    // who connects.
    console->enableSecurity(&users);
    ASSERT_EQ(console->parseCommand("connect listener secret\n"), "connect logged in as listener\n");

    subscribe(R"(\\Node\Peq\SV\*)");
    // Covered by the star subscription but not visible to this user, so it is dropped without a
    // line.
    setUnits(kGain, 2.0);
    setUnits(kQ, 2.0);
    EXPECT_EQ(notifications(), Lines{R"(set "\\Node\Peq\SV\B_1_Q" "2")"
                                     "\n"});
    // The user loses the right: the subscription stays, its lines stop.
    peq.setSVUserPermissions(user, q.svId, 0);
    // Rights are looked up when a change is reported, not just when the subscription is made.
    setUnits(kQ, 3.0);
    EXPECT_EQ(notifications(), Lines{});
}

TEST_F(ConsoleCallbackTest, CallbacksEndWithTheObjectTheyObserve)
{
    subscribe(kGain + R"(\f)");
    subscribe(R"(\\Node\Peq\SV\*)");
    // The read and the lock also depend on the object, but their end is not announced: two "unsub"
    // lines are expected for the two subscriptions.
    readAsync(kQ);
    ASSERT_TRUE(at(kQ).lock(kQ));
    destroyDevice();
    // The console heard of the subscriptions' end and holds nothing any more.
    Lines ends = notifications();
    // Sorted because the order in which the callbacks end is not part of the test. The star sorts
    // before the letter B.
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (Lines{R"(unsub "\\Node\Peq\SV\*")"
                           "\n",
                           R"(unsub "\\Node\Peq\SV\B_1_Gain\f")"
                           "\n"}));
    EXPECT_EQ(console->parseCommand("subs\n"), "endsubs\n");
    EXPECT_EQ(console->parseCommand("locks\n"), "endlocks\n");
    // Destroying the console after its device must work without touching the objects that are
    // gone.
    console.reset();
}

TEST_F(ConsoleCallbackTest, CallbacksEndWithTheirConsole)
{
    // The addresses and the object reference are taken up front, as they are used after the
    // console is gone.
    const LocalSVAddress gain = svAddress(kGain);
    const LocalSVAddress q = svAddress(kQ);
    OstObject& peq = object(gain.getObjectAddress());
    // The object may have callbacks of its own, so the test counts relative to this number.
    const std::size_t before = peq.getCallbacks().size();
    subscribe(kGain, true);
    subscribe(R"(\\Node\Peq\SV\*)");
    readAsync(kQ + R"(\*)");
    ASSERT_TRUE(at(kQ).lock(kQ));
    // Two subscriptions, one pending read and one lock each add a callback to the object.
    EXPECT_EQ(peq.getCallbacks().size(), before + 4);
    console.reset();
    EXPECT_EQ(peq.getCallbacks().size(), before);
    // The model goes on without them, and the lock is gone with its console.
    deviceInterface().setSVValueFromUnits(gain, 1.0, internal);
    deviceInterface().enableValidation(true);
    deviceInterface().setSVValueFromUnits(q, 2.0, internal);
    EXPECT_DOUBLE_EQ(deviceInterface().getSVValueAsUnits(q, internal), 2.0);
}

TEST_F(ConsoleCallbackTest, TheConsoleCommandsDriveSubscriptions)
{
    // The reply to "sub" already gives the current value, here "0".
    EXPECT_EQ(console->parseCommand("sub \\\\Node\\Peq\\SV\\B_1_Gain\\f\n"),
              "subr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"0\"\n");
    // A change made through the console itself is also reported to its own subscriptions, so it
    // yields both the "setr" reply and a "set" line.
    EXPECT_EQ(console->parseCommand("set \\\\Node\\Peq\\SV\\B_1_Gain\\f 3\n"),
              "setr \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n");
    EXPECT_EQ(notifications(), Lines{"set \"\\\\Node\\Peq\\SV\\B_1_Gain\\f\" \"3\"\n"});

    // Names are relative to this place from here on, while replies and lines keep giving the full
    // path.
    console->parseCommand("cd \\\\Node\\Peq\\SV\n");
    EXPECT_EQ(console->parseCommand("subt B_2_Gain\n"), "subtr \"\\\\Node\\Peq\\SV\\B_2_Gain\" \"0.0dB\"\n");
    // Set through the \f view but reported in the subscription's own view, as "1.0dB". The 2 and
    // the 3 arrive during the wait, and the newer one is kept.
    for (const char* value : {"1", "2", "3"}) {
        console->parseCommand(std::string("set B_2_Gain\\f ") + value + "\n");
    }
    EXPECT_EQ(notifications(), Lines{"set \"\\\\Node\\Peq\\SV\\B_2_Gain\" \"1.0dB\"\n"});
    // An acknowledgement has no reply. The held line comes out through the notifications instead.
    EXPECT_EQ(console->parseCommand("setr B_2_Gain\n"), "");
    EXPECT_EQ(notifications(), Lines{"set \"\\\\Node\\Peq\\SV\\B_2_Gain\" \"3.0dB\"\n"});

    EXPECT_EQ(console->parseCommand("subs\n"), "\tsub \\\\Node\\Peq\\SV\\B_1_Gain\\f\n"
                                               "\tsubr \\\\Node\\Peq\\SV\\B_2_Gain\n"
                                               "endsubs\n");
    EXPECT_EQ(console->parseCommand("unsub B_2_Gain\n"), "unsubr \"\\\\Node\\Peq\\SV\\B_2_Gain\"\n");
    console->parseCommand("set B_2_Gain 4\n");
    EXPECT_EQ(notifications(), Lines{});
}

// An object whose class marks one state variable as an event: setting it reports even without a
// change, as a trigger must.
class ConsoleEventTest : public SarnTest::RegisteredLaws
{
protected:
    void TearDown() override
    {
        // The class comes from the parser and sits in the global factory, so it has to be taken
        // out again by hand.
        OstObjectFactory::removeStructure(4310);
        RegisteredLaws::TearDown();
    }
};

TEST_F(ConsoleEventTest, AnEventStateVariableReportsEverySetting)
{
    CPOClassInfo record;
    // Both state variables have the default 0, and Trigger alone carries the Event mark.
    CPOParser().vParseDefinitionData(record, R"(<ProcessingObject Version="1" ClassID="4310" ClassName="Pad">
  <UByteStateVariable ID="1" Name="Trigger" ClassName="UBYTE" Default="0" Max="9" Event="true"/>
  <UByteStateVariable ID="2" Name="Level" ClassName="UBYTE" Default="0" Max="9"/>
</ProcessingObject>)");
    Device device(1);
    VD* vd = VDFactory::createVD(1, 2000, "VD");
    device.getNode().addVD(vd);
    SarnTest::buildObject(*vd, 5, "Pad", *OstObjectFactory::getStructuresMap().at(4310), OstObjectSettings(),
                          4310);
    OstInterface& model = device.getOstInterface();
    // Declared after the device, so it is destroyed first, while the model it points to still
    // exists.
    Console console(&model, true);
    for (const char* path : {R"(\\VD\Pad\SV\Trigger)", R"(\\VD\Pad\SV\Level)"}) {
        ConsolePath walked;
        console.parsePath(path, walked);
        walked.top()->subscribe(path, false, OstString());
    }
    const InternalAddress internal;
    // Both are set to the 0 they already hold. That is no change, so Level stays silent while
    // Trigger reports.
    model.setSVValueFromString(LocalSVAddress(1, 5, 1), "0", internal);
    model.setSVValueFromString(LocalSVAddress(1, 5, 2), "0", internal);
    OstString line;
    ASSERT_TRUE(console.getResponse(line));
    EXPECT_EQ(line, "set \"\\\\VD\\Pad\\SV\\Trigger\" \"0\"\n");
    // No second line is waiting, which shows that setting Level sent nothing.
    EXPECT_FALSE(console.getResponse(line));
}

} // namespace
