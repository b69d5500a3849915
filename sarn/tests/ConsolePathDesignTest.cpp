/*
 * Checks which names two shipped designs offer through console paths, and that a path leads to the
 * address it names. The fixture's at walks a path and returns its last element, whose children the
 * local names function joins into one comparable string.
 */
#include "ConsoleOnDesign.h"

#include "sarn/console/SvValuePathElement.h"
#include "sarn/streams/SarnException.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

// The names an element lists, joined by "|".
std::string names(ConsolePathElement& element)
{
    std::vector<OstString> names;
    std::vector<OstString> values;
    element.listChildren(names, values);
    std::string text;
    for (const OstString& name : names) {
        text += (text.empty() ? "" : "|") + name;
    }
    return text;
}

using ConsolePathDesign = ConsoleOnDesign;

} // namespace

TEST_F(ConsolePathDesign, TheFullRangeDesignIsReachedByItsNames)
{
    EXPECT_EQ(names(at("\\\\")), "Node");
    EXPECT_EQ(names(at("\\\\Node")), "..|Output Gain|Peq|Delay|Crossover|Output Meters|Back Panel|SV|AT|DA");
    EXPECT_EQ(get("\\\\Node\\AT\\Hop_Count"), "\"8\"");

    // The token f gives a view in units that keeps the address of its state variable.
    auto* view = dynamic_cast<SvValuePathElement*>(&at("\\\\Node\\Peq\\SV\\B_1_Gain\\f"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getValueType(), SvValueType::Units);
    EXPECT_EQ(view->getAddress(), svAddress("\\\\Node\\Peq\\SV\\B_1_Gain"));

    EXPECT_NE(names(at("\\\\Node\\Peq\\DA")).find("da_ParametricEq"), std::string::npos);
    EXPECT_NE(names(at("\\\\Node\\Peq\\DA\\da_ParametricEq")).find("p_Type"), std::string::npos);
}

TEST_F(ConsolePathDesign, TheSubwooferDesignHasNoCrossover)
{
    // SetUp built this console on the full-range design, so it is destroyed before the other
    // design is activated.
    console.reset();
    console = std::make_unique<Console>(&activate("My Velk TarnS2"), true);
    EXPECT_EQ(names(at("\\\\Node")), "..|Output Gain|Peq|Delay|Output Meters|Back Panel|SV|AT|DA");
    EXPECT_THROW(at("\\\\Node\\Crossover"), ConsoleException);
}
