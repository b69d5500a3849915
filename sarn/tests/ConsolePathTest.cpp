/*
 * Tests how the console turns a path text into a chain of path elements, and what those elements
 * do once reached. The ConsolePaths fixture builds a small device by hand; walk lets the console
 * parse a text into the fixture's single path, top returns its last element, and describe, names
 * and listing turn elements into text that tables of cases can compare. Further tests read, write,
 * subscribe to or lock the element reached and check the effect through the device's interface or
 * the console's own lookups. The rights in force follow the user id set on the console's session.
 */
#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/console/AllSvsPathElement.h"
#include "sarn/console/AtPathElement.h"
#include "sarn/console/AtsPathElement.h"
#include "sarn/console/Console.h"
#include "sarn/console/ConsoleAddress.h"
#include "sarn/console/ConsoleCallbackKey.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/DaPathElement.h"
#include "sarn/console/DasPathElement.h"
#include "sarn/console/DevicesPathElement.h"
#include "sarn/console/ParamPathElement.h"
#include "sarn/console/SvAttribValuePathElement.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/console/SvValuePathElement.h"
#include "sarn/console/SvsPathElement.h"
#include "sarn/console/VDPathElement.h"
#include "sarn/console/VdsPathElement.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/typed/Attribute.h"
#include "sarn/typed/DAParameterDefinition.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Sarn;
using namespace SarnTest;

namespace {

// An object reads as its VD and object numbers: object 5 in VD 1 gives "1.5", and the VD itself,
// whose object number is 0, gives "1.0".
std::string objectText(const LocalObjectAddress& address)
{
    return std::to_string(address.vdId) + "." + std::to_string(address.objectId);
}

// What an element stands for: its kind and its address data.
std::string describe(const ConsolePathElement& element)
{
    // The first cast that succeeds decides. A dynamic_cast also matches through a base class, so a
    // kind derived from another has to be tested before it.
    if (auto* vd = dynamic_cast<const VDPathElement*>(&element)) {
        return "vd " + objectText(vd->getAddress());
    }
    if (auto* object = dynamic_cast<const ObjectPathElement*>(&element)) {
        return "object " + objectText(object->getAddress());
    }
    if (auto* svs = dynamic_cast<const SvsPathElement*>(&element)) {
        return "svs " + objectText(svs->getAddress());
    }
    if (auto* all = dynamic_cast<const AllSvsPathElement*>(&element)) {
        return "all svs " + objectText(all->getAddress());
    }
    if (auto* ats = dynamic_cast<const AtsPathElement*>(&element)) {
        return "attributes " + objectText(ats->getAddress());
    }
    if (auto* at = dynamic_cast<const AtPathElement*>(&element)) {
        return "attribute " + objectText(at->getAddress()) + " " +
               std::to_string(at->getAddress().attributeId);
    }
    if (auto* das = dynamic_cast<const DasPathElement*>(&element)) {
        return "das " + objectText(das->getAddress());
    }
    if (auto* da = dynamic_cast<const DaPathElement*>(&element)) {
        return "da " + objectText(da->getAddress()) + " " + std::to_string(da->getAddress().daId);
    }
    if (auto* parameter = dynamic_cast<const ParamPathElement*>(&element)) {
        return "parameter " + objectText(parameter->getAddress()) + " " +
               std::to_string(parameter->getAddress().daId) + " " +
               std::to_string(parameter->getParameterId()) + " type " +
               std::to_string(parameter->getElementType());
    }
    if (auto* sv = dynamic_cast<const SvPathElement*>(&element)) {
        return "sv " + objectText(sv->getAddress()) + " " + std::to_string(sv->getAddress().svId);
    }
    if (auto* view = dynamic_cast<const SvValuePathElement*>(&element)) {
        return "view " + objectText(view->getAddress()) + " " + std::to_string(view->getAddress().svId) +
               " " + std::to_string(static_cast<int>(view->getValueType()));
    }
    if (auto* attribute = dynamic_cast<const SvAttribValuePathElement*>(&element)) {
        return "sv attribute " + objectText(attribute->getAddress()) + " " +
               std::to_string(attribute->getAddress().svId) + " " + attribute->getName();
    }
    if (dynamic_cast<const VdsPathElement*>(&element) != nullptr) {
        return "vds of " + std::to_string(element.getDeviceId());
    }
    if (dynamic_cast<const DevicesPathElement*>(&element) != nullptr) {
        return "devices";
    }
    return "other";
}

std::string names(const ConsolePath& path)
{
    std::string text;
    for (const ConsolePathElement* element : path.elements()) {
        text += (text.empty() ? "" : "|") + element->getName();
    }
    return text;
}

// The listing of an element as "name=value" pairs joined by "; ".
std::string listing(ConsolePathElement& element)
{
    std::vector<OstString> names;
    std::vector<OstString> values;
    element.listChildren(names, values);
    // Names and values are parallel lists. A difference in length is reported here, and the loop
    // stops at the shorter list so that it does not read past its end.
    EXPECT_EQ(names.size(), values.size());
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        text += (i == 0 ? "" : "; ") + names[i] + "=" + values[i];
    }
    return text;
}

// The interface id 300 sits above the low 16 bits and the parameter's number in them: 300 * 65536
// + 1 = 19660801, the figure that appears in the described paths.
constexpr unsigned PARAMETER_ONE = 300 * 0x10000 + 1;
constexpr unsigned PARAMETER_ROW = 300 * 0x10000 + 2;
constexpr unsigned PARAMETER_GRID = 300 * 0x10000 + 3;

// Device 7 ("Own"), VD 1 "Mixer" holding object 5 "Gain" with its child object 6 "Inner". Gain has
// the state variable 1 "Level" (a Long 0..100 at 10), the attribute 40 "Trim" (a Long 0..10 at 3)
// and the device abstraction 7 "da_Knobs" with a 1 x 1 parameter at 5, a 3 x 1 and a 2 x 2 one.
// User 3 may reach the objects and see their state variables but change nothing.
class ConsolePaths : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        device = std::make_unique<Device>(7, 20, 227, "Own");
        VD* vd = VDFactory::createVD(1, 2000, "Mixer");
        device->getNode().addVD(vd);
        // Rights are granted to user 3 alone in this fixture. The tests use user 4 as someone who
        // may not reach these objects.
        vd->getObjectSecurity().setUserPermissions(3, OstObject::REACH_OBJECT);
        structure.addMember(std::make_unique<SVDefinition<int>>(1, 0, "Level", "", 0x10000, 7, 0, 100, 10));
        gain = &addObject(*vd, 5, "Gain", structure);
        addSV(*gain, 1, 1, "Level");
        gain->addAttribute(std::make_unique<Attribute<int>>(40, "Trim", 0, 10, 3, nullptr));
        gain->getObjectSecurity().setUserPermissions(3, OstObject::REACH_OBJECT | OstObject::SEE_SV);
        addObject(*gain, 6, "Inner", OstObjectStructure());

        auto knobs = std::make_unique<DeviceAbstractionInterface>(300, "Knobs");
        // After the range 0 to 10 come the starting value and the two dimensions: 5 in a 1 x 1
        // parameter here, then 2 in a 3 x 1 and 1 in a 2 x 2 one.
        knobs->addParameterDefinition(
            std::make_unique<DAParameterDefinition<int>>(PARAMETER_ONE, "p_one", 0, 0, 10, 5, 1, 1, "", ""));
        knobs->addParameterDefinition(
            std::make_unique<DAParameterDefinition<int>>(PARAMETER_ROW, "p_row", 0, 0, 10, 2, 3, 1, "", ""));
        knobs->addParameterDefinition(std::make_unique<DAParameterDefinition<int>>(
            PARAMETER_GRID, "p_grid", 0, 0, 10, 1, 2, 2, "", ""));
        device->getDeviceAbstractionFactory().addInterface(std::move(knobs));
        gain->addDeviceAbstractionReference(7, "da_Knobs",
                                            device->getDeviceAbstractionFactory().CreateDeviceAbstraction(
                                                300, 7, "da_Knobs", nullptr, gain, {}));

        device->getOstInterface().enableValidation(true);
        console = std::make_unique<Console>(&device->getOstInterface(), true);
    }
    void TearDown() override
    {
        // The console was built on the device's interface, so it has to go before the device.
        console.reset();
        device.reset();
        RegisteredLaws::TearDown();
    }

    // The path the console resolves the text into.
    ConsolePath& walk(const std::string& text)
    {
        // Replaces the content of the fixture's one path. If a name fails to resolve, the
        // exception passes to the caller and the path keeps the elements found so far.
        console->parsePath(OstString(text), path);
        return path;
    }

    // Paths reuse their elements, so after another walk the returned reference may stand for
    // something else; use it before walking on.
    ConsolePathElement& top(const std::string& text) { return *walk(text).top(); }

    // Offers one name to the element on top of the path.
    void resolve(const char* name)
    {
        // Takes a single step from the present top without the console's parsing, so that names
        // can be tried on a path that was put together by hand.
        token = name;
        path.top()->getChild(ConsoleString(token, 0, token.size()), path);
    }

    // Kept as a member so that it lasts as long as the device whose Gain object is built from it.
    OstObjectStructure structure;
    std::unique_ptr<Device> device;
    OstObject* gain = nullptr;
    std::unique_ptr<Console> console;
    ConsolePath path;
    OstString token;
};

} // namespace

TEST_F(ConsolePaths, EachNameOfAWalkPushesTheElementItNames)
{
    struct Case
    {
        const char* path;
        std::size_t size;
        const char* top;
    };
    const Case cases[] = {
        {"\\\\", 1, "vds of 7"},
        {"\\\\Mixer", 2, "vd 1.0"},
        {"Mixer", 2, "vd 1.0"},
        {"\\\\Mixer\\Gain\\Inner", 4, "object 1.6"},
        {"\\\\Mixer\\Gain\\SV", 4, "svs 1.5"},
        {"\\\\Mixer\\Gain\\SV\\Level", 5, "sv 1.5 1"},
        {"\\\\Mixer\\Gain\\SV\\*", 5, "all svs 1.5"},
        {"\\\\Mixer\\Gain\\SV\\*\\f", 6, "view 1.5 0 14"},
        {"\\\\Mixer\\Gain\\SV\\*\\*", 6, "view 1.5 0 17"},
        {"\\\\Mixer\\Gain\\SV\\Level\\Min", 6, "view 1.5 1 6"},
        {"\\\\Mixer\\Gain\\SV\\Level\\AT\\Min", 7, "sv attribute 1.5 1 Min"},
        {"\\\\Mixer\\Gain\\AT", 4, "attributes 1.5"},
        {"\\\\Mixer\\Gain\\AT\\Trim", 5, "attribute 1.5 40"},
        {"\\\\Mixer\\Gain\\DA", 4, "das 1.5"},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs", 5, "da 1.5 7"},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_row", 6, "parameter 1.5 7 19660802 type 0"},
        // A name that no parameter has leaves the device abstraction on top for the next name.
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_none", 5, "da 1.5 7"},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_none\\p_one", 6, "parameter 1.5 7 19660801 type 0"},
        // A parameter takes any name and stays on top.
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_one\\p_row", 6, "parameter 1.5 7 19660801 type 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        walk(c.path);
        EXPECT_EQ(path.size(), c.size);
        EXPECT_EQ(describe(*path.top()), c.top);
    }

    walk("\\\\Mixer\\Gain\\SV\\Level");
    EXPECT_EQ(names(path), "OB|Mixer|Gain|SV|Level");
    walk("\\\\Mixer\\Gain\\AT\\Trim");
    EXPECT_EQ(path.top()->getName(), "Trim");
}

TEST_F(ConsolePaths, AFailedLookupNamesItsReasonAndKeepsWhatResolvedBeforeIt)
{
    struct Case
    {
        const char* path;
        const char* message;
        std::size_t size;
    };
    // The size shows where the walk stopped. For \\Mixer\Gain\Inner\Gain it is 4, the root, Mixer,
    // Gain and Inner, because only the last name failed: children are looked up below the object
    // reached, not anywhere in the tree.
    const Case cases[] = {
        {"\\\\Nowhere", "VD not found", 1},
        {"\\\\Mixer\\Nobody", "Child object not found", 2},
        {"\\\\Mixer\\Gain\\Inner\\Gain", "Child object not found", 4},
        {"\\\\Mixer\\Gain\\SV\\Nothing", "SV not found", 4},
        {"\\\\Mixer\\Gain\\DA\\da_None", "SV not found", 4},
        {"\\\\Mixer\\Gain\\AT\\None", "Attribute not found", 4},
        {"\\\\Mixer\\Gain\\AT\\Trim\\x", "Child not found", 5},
        {"\\\\Mixer\\Gain\\SV\\*\\Min", "Child not found", 5},
        {"\\\\Mixer\\Gain\\SV\\*\\\\", "Child not found", 5},
        // Not special here: ".." is a name like any other.
        {"\\\\Mixer\\..", "Child object not found", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts empty for each case, so a walk that unexpectedly succeeds fails the comparison of
        // messages.
        std::string message;
        try {
            walk(c.path);
        } catch (const ConsoleException& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(path.size(), c.size);
    }
}

TEST_F(ConsolePaths, ListingsShowWhatLiesBelowEachElement)
{
    struct Case
    {
        const char* path;
        const char* listing;
    };
    // Containers and objects are listed with empty values. A parameter with several values shows
    // its dimensions in its parent's listing and its cells in its own, with the first index
    // running fastest: [0]{0}, [1]{0}, [0]{1}, [1]{1}. The 1 x 1 parameter shows its value in
    // both, under an empty name in its own.
    const Case cases[] = {
        {"\\\\", "Mixer="},
        {"\\\\Mixer", "..=; Gain=; SV=; AT=; DA="},
        {"\\\\Mixer\\Gain", "..=; Inner=; SV=; AT=; DA="},
        {"\\\\Mixer\\Gain\\Inner", "..=; SV=; AT=; DA="},
        {"\\\\Mixer\\Gain\\SV", "..=; Level=10; *="},
        {"\\\\Mixer\\Gain\\SV\\*", "..=; $=; f=; %=; r=; *="},
        {"\\\\Mixer\\Gain\\AT", "..=; Class_Name=Unknown; Instance_Name=Gain; Flags=0; Trim=3"},
        {"\\\\Mixer\\Gain\\AT\\Trim", "..="},
        {"\\\\Mixer\\Gain\\DA", "..=; da_Knobs="},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs", "p_one=5; p_row=[3][1]; p_grid=[2][2]; lock=0"},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_one", "=5"},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_row", "[0]=2; [1]=2; [2]=2"},
        {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_grid", "[0]{0}=1; [1]{0}=1; [0]{1}=1; [1]{1}=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(listing(top(c.path)), c.listing);
    }
}

TEST_F(ConsolePaths, InNumbersModeContainersListIdsAndOnlyDeviceAbstractionsResolveByName)
{
    EXPECT_EQ(console->parseCommand("mode numbers\n"), "mode numbers\n");
    EXPECT_EQ(listing(top("\\\\")), "1=");
    walk("\\\\");
    // The test relies on the first element surviving the walks and truncations below, since it
    // lists the root again at the end.
    ConsolePathElement& root = *path.top();
    EXPECT_EQ(failureOf([&] { walk("\\\\Mixer"); }), "VD not found");
    // The listed number is no more accepted in a path text than the name, which is why the path is
    // extended by hand from here on.
    EXPECT_EQ(failureOf([&] { walk("\\\\1"); }), "VD not found");

    // Reached by a path built by hand, the object lists its child by number and its containers
    // and items by name.
    path.truncate(1);
    // Root, VD and object make three elements. The later truncate(3) calls return to Gain, so that
    // each container is added below the object and not below the container tried before.
    path.addVD(7, LocalObjectAddress(1, 0), "Mixer");
    path.addObject(7, LocalObjectAddress(1, 5), "Gain");
    EXPECT_EQ(listing(*path.top()), "..=; 6=; SV=; AT=; DA=");
    EXPECT_EQ(failureOf([&] { resolve("Inner"); }), "Child object not found");
    path.addDAs(7, LocalObjectAddress(1, 5));
    EXPECT_EQ(listing(*path.top()), "..=; da_Knobs=");
    resolve("da_Knobs");
    EXPECT_EQ(describe(*path.top()), "da 1.5 7");
    path.truncate(3);
    path.addSVs(7, LocalObjectAddress(1, 5));
    // State variables are listed by id, yet neither the name nor that id resolves; the attributes
    // further down keep their names in the listing.
    EXPECT_EQ(listing(*path.top()), "..=; 1=10; *=");
    EXPECT_EQ(failureOf([&] { resolve("Level"); }), "SV not found");
    EXPECT_EQ(failureOf([&] { resolve("1"); }), "SV not found");
    path.truncate(3);
    path.addATs(7, LocalObjectAddress(1, 5));
    EXPECT_EQ(listing(*path.top()), "..=; Class_Name=Unknown; Instance_Name=Gain; Flags=0; Trim=3");
    EXPECT_EQ(listing(root), "1=");
}

TEST_F(ConsolePaths, ObjectsAtEachDepthHaveTheirOwnElementAndACopiedWalkMatches)
{
    walk("\\\\Mixer\\Gain\\Inner\\SV");
    const std::vector<ConsolePathElement*> first = path.elements();
    // Positions 2 and 3 are Gain and Inner, both objects. If one element per kind were shared
    // across depths, stepping to Inner would turn Gain into Inner as well.
    EXPECT_NE(first[2], first[3]);
    walk("\\\\Mixer\\Gain\\Inner\\SV");
    EXPECT_EQ(path.elements(), first) << "a second walk reuses the same elements";

    ConsolePath copy;
    copy.init(console.get());
    copy.addVDs(7);
    for (std::size_t i = 1; i < path.size(); ++i) {
        path.at(i)->addToPath(copy);
    }
    ASSERT_EQ(copy.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(copy.at(i), path.at(i));
        EXPECT_EQ(describe(*copy.at(i)), describe(*path.at(i)));
        EXPECT_EQ(copy.at(i)->getName(), path.at(i)->getName());
        // Parents must lead through the copy. A link back into the source path would follow
        // whatever is walked there next.
        EXPECT_EQ(copy.at(i)->getParent(), i == 0 ? nullptr : copy.at(i - 1));
    }

    // Every kind copies itself, the parameter elements by their element type.
    for (const char* text : {"\\\\Mixer\\Gain\\DA\\da_Knobs\\p_grid", "\\\\Mixer\\Gain\\AT\\Trim",
                             "\\\\Mixer\\Gain\\SV\\*\\r"}) {
        SCOPED_TRACE(text);
        walk(text);
        copy.truncate(1);
        for (std::size_t i = 1; i < path.size(); ++i) {
            path.at(i)->addToPath(copy);
        }
        EXPECT_EQ(names(copy), names(path));
        EXPECT_EQ(describe(*copy.top()), describe(*path.top()));
    }
    // A copy takes the element's data as it is: the attribute is not looked up again, so the scope
    // survives a user who may no longer read it.
    walk("\\\\Mixer\\Gain\\AT\\Trim");
    console->getAddress().getSession().setUserId(4);
    copy.truncate(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        path.at(i)->addToPath(copy);
    }
    EXPECT_EQ(names(copy), "OB|Mixer|Gain|AT|Trim");
    console->getAddress().getSession().setUserId(1);

    walk("\\\\Mixer\\Gain\\DA\\da_Knobs");
    copy.truncate(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        path.at(i)->addToPath(copy);
    }
    // Adds an element for one cell of the 2 x 2 grid. Its index (1, 1) and its element type have
    // to reach the copy, and an index other than (0, 0) makes it noticeable if the copy loses it.
    auto* row = path.addParamValue(7, LocalDeviceAbstractionAddress(1, 5, 7), PARAMETER_GRID,
                                   DAParameterIndex(1, 1), "p_grid");
    row->addToPath(copy);
    auto* copied = dynamic_cast<ParamPathElement*>(copy.top());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getElementType(), ParamPathElement::SingleValue);
    EXPECT_EQ(copied->getIndex(), DAParameterIndex(1, 1));
}

TEST_F(ConsolePaths, AMultiDeviceConsoleReachesItsOwnDeviceOnlyAsThis)
{
    Device left(3, 0, 0, "Left");
    Device right(12, 0, 0, "Right");
    Device twin(5, 0, 0, "Own");
    // Added in the order Right, Left, Own, but listed after "this" as Left, Own, Right, so the
    // listing does not follow the order of adding.
    console->addInterface(&right.getOstInterface());
    console->addInterface(&left.getOstInterface());
    console->addInterface(&twin.getOstInterface());
    console->setMultiDevice(true);

    EXPECT_EQ(listing(top("\\\\")), "this=; Left=; Own=; Right=");
    EXPECT_EQ(describe(top("\\\\this")), "vds of 7");
    EXPECT_EQ(top("\\\\this").getName(), "this");
    EXPECT_EQ(describe(top("\\\\this\\Mixer\\Gain")), "object 1.5");
    // With several devices the walk starts one level higher: the device list is element 0 and this
    // device's list of VDs is element 1.
    EXPECT_EQ(path.at(1)->getParent(), path.at(0));
    EXPECT_EQ(listing(top("\\\\Left")), "..=");
    EXPECT_EQ(describe(top("\\\\Left")), "vds of 3");
    // "Own" is the name of the console's own device and of device 5: only device 5 answers to it.
    EXPECT_EQ(describe(top("\\\\Own")), "vds of 5");
    EXPECT_EQ(failureOf([&] { walk("\\\\Nobody"); }), "Device not found");
    EXPECT_EQ(failureOf([&] { walk("\\\\Left\\Mixer"); }), "VD not found");

    // The three devices are locals and end with this test, before TearDown resets the console, so
    // their interfaces are taken out first.
    console->removeInterface(&twin.getOstInterface());
    console->removeInterface(&left.getOstInterface());
    console->removeInterface(&right.getOstInterface());
}

TEST_F(ConsolePaths, AttributesAreReadAndWrittenWithTheConsoleUsersRights)
{
    ConsolePathElement& trim = top("\\\\Mixer\\Gain\\AT\\Trim");
    // Reading appends to the text it is given, which the prefix makes visible; for the same reason
    // the text is cleared before the next read.
    OstString out = "value ";
    trim.getValue("", false, out, "");
    EXPECT_EQ(out, "value \"3\"");
    EXPECT_TRUE(trim.setValue("7"));
    EXPECT_EQ(
        device->getOstInterface().getAttributeValueAsString(LocalAttributeAddress(1, 5, 40), internal()),
        "7");

    // User 3 may reach the object but not change its attributes: the write is refused although the
    // console's elements look names up as the framework.
    console->getAddress().getSession().setUserId(3);
    // The refusal comes as an exception, unlike the true returned for the permitted write. The
    // value is then read with the internal address, so the check does not depend on user 3's
    // rights; user 3 may still read it, as the lines after show.
    EXPECT_FALSE(failureOf([&] { trim.setValue("9"); }).empty());
    EXPECT_EQ(
        device->getOstInterface().getAttributeValueAsString(LocalAttributeAddress(1, 5, 40), internal()),
        "7");
    out.clear();
    trim.getValue("", false, out, "");
    EXPECT_EQ(out, "\"7\"");

    // A user who may not reach the object finds no attribute there.
    console->getAddress().getSession().setUserId(4);
    // Missing rights look like a missing name: the message is the same as for an attribute that
    // does not exist.
    EXPECT_EQ(failureOf([&] { walk("\\\\Mixer\\Gain\\AT\\Trim"); }), "Attribute not found");
}

TEST_F(ConsolePaths, AnAttributeSubscriptionIsMadeOnceAndEndsWithUnsubscribe)
{
    ConsolePathElement& trim = top("\\\\Mixer\\Gain\\AT\\Trim");
    // The key finds the subscription by what it watches, here attribute 40 of object 1.5 on device
    // 7, and not by the path text.
    const ConsoleCallbackKey key(LocalObjectAddress(1, 5), 7, 0, 40, SvValueType::Sv);
    trim.subscribe("\\\\Mixer\\Gain\\AT\\Trim", false, "");
    ConsoleCallback* first = console->findSubscription(key);
    ASSERT_NE(first, nullptr);
    // Asks again with a different second argument. The same pointer afterwards is the sign that
    // the first subscription was kept and not replaced.
    trim.subscribe("\\\\Mixer\\Gain\\AT\\Trim", true, "");
    EXPECT_EQ(console->findSubscription(key), first);

    OstString line;
    EXPECT_FALSE(console->getResponse(line));
    device->getOstInterface().setAttributeValueFromString(LocalAttributeAddress(1, 5, 40), "4", internal());
    ASSERT_TRUE(console->getResponse(line));
    EXPECT_EQ(line, "set \"\\\\Mixer\\Gain\\AT\\Trim\" \"4\"\n");
    EXPECT_FALSE(console->getResponse(line)) << "one subscription, one line";

    trim.unsubscribe("");
    EXPECT_EQ(console->findSubscription(key), nullptr);
    trim.unsubscribe("");
    device->getOstInterface().setAttributeValueFromString(LocalAttributeAddress(1, 5, 40), "5", internal());
    EXPECT_FALSE(console->getResponse(line));
}

TEST_F(ConsolePaths, AllStateVariablesAreSubscribedToAndLockedAtOnce)
{
    ConsolePathElement& all = top("\\\\Mixer\\Gain\\SV\\*");
    const ConsoleCallbackKey key(LocalObjectAddress(1, 5), 7, 0, 0, SvValueType::AllSvs);
    all.subscribe("\\\\Mixer\\Gain\\SV\\*", false, ".2f");
    ASSERT_NE(console->findSubscription(key), nullptr);
    const LocalSVAddress level(1, 5, 1);
    const InternalAddress other;
    device->getOstInterface().setSVValueFromString(level, "20", other);
    OstString line;
    ASSERT_TRUE(console->getResponse(line));
    // The line names the variable that changed, Level, not the "*" subscribed to, and the format
    // .2f leaves the integer as 20 rather than 20.00.
    EXPECT_EQ(line, "set \"\\\\Mixer\\Gain\\SV\\Level\" \"20\"\n");
    all.unsubscribe("");
    EXPECT_EQ(console->findSubscription(key), nullptr);

    // The text given is the lock's name and need not be a path; findLock and unlock go by it, so
    // unlocking "other" below leaves this lock in place.
    EXPECT_TRUE(all.lock("held"));
    ASSERT_NE(console->findLock("held"), nullptr);
    device->getOstInterface().setSVValueFromString(level, "30", other);
    EXPECT_EQ(device->getOstInterface().getSVValueAsOstValue(level, other).toString(), "20")
        << "another caller cannot change a locked state variable";
    all.unlock("other");
    EXPECT_NE(console->findLock("held"), nullptr);
    all.unlock("held");
    EXPECT_EQ(console->findLock("held"), nullptr);
    device->getOstInterface().setSVValueFromString(level, "30", other);
    EXPECT_EQ(device->getOstInterface().getSVValueAsOstValue(level, other).toString(), "30");

    // A user without the right to change the state variables may not lock them.
    console->getAddress().getSession().setUserId(3);
    EXPECT_FALSE(all.lock("refused"));
    EXPECT_EQ(console->findLock("refused"), nullptr);
}

TEST(SvValueTypes, EachViewIsSelectedByItsTokenWhereItBelongs)
{
    // Types 12 to 17 are the views below "*" and mirror 0 to 5 below a single state variable: for
    // 14 the token f gives 14 below "*" and 2 below a variable. Min, type 6, has no counterpart
    // below "*".
    for (int number = 0; number <= 17; ++number) {
        const auto type = static_cast<SvValueType>(number);
        const OstString token = svValueTypeToken(type);
        SCOPED_TRACE(number);
        SCOPED_TRACE(token);
        if (type == SvValueType::Sv || type == SvValueType::AllSvs) {
            EXPECT_EQ(token, "");
            continue;
        }
        if (isAllSvsValueType(type)) {
            EXPECT_EQ(svValueTypeBelowAllSvs(token), type);
            EXPECT_EQ(svValueTypeBelowSv(token), static_cast<SvValueType>(number - 12));
        } else {
            EXPECT_EQ(svValueTypeBelowSv(token), type);
            EXPECT_EQ(svValueTypeBelowAllSvs(token),
                      number <= 5 ? std::optional(static_cast<SvValueType>(number + 12)) : std::nullopt);
        }
    }
    EXPECT_EQ(svValueTypeToken(SvValueType::Min), std::string(SVBase::ATTRIBUTE_NAME_MIN));
    EXPECT_EQ(svValueTypeToken(SvValueType::Max), std::string(SVBase::ATTRIBUTE_NAME_MAX));
    // Tokens are matched with their case, so F and min select nothing although f and Min do. AT is
    // a container below a state variable, not a view.
    for (const char* token : {"", "F", "min", "Step", "AT", "EN"}) {
        EXPECT_EQ(svValueTypeBelowSv(token), std::nullopt) << token;
        EXPECT_EQ(svValueTypeBelowAllSvs(token), std::nullopt) << token;
    }
}
