#pragma once

#include "sarn/laws/ControlLawFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace SarnTest {

// How a value comes back from its text or from its position.
enum class Back
{
    Same,      // the very value
    Close,     // within a millionth (floats), or what a double position resolves over a huge span
    WithinOne, // within one raw unit (conversions that truncate toward zero)
    SameText,  // a value that shows alike (texts coarser than the raw values)
    None,      // not read back (a date)
};

struct Expectation
{
    Back text = Back::Same;
    Back position = Back::Same;
    // A step from each end moves inward. Not so where one unit is below the resolution of the
    // value at the end (a float near 3.4e38).
    bool stepsMoveInward = true;
};

// Checks one registered law the way state variables use it, over the range [min, max] with both
// out values in use: every sample value (of an enumerated law, shown as one of its texts), settled as a state
// variable settles a value before it stores it, goes to its text and back, and to its position and back; and
// from each end a step outward stays at the end while a step inward moves.
template <typename T>
class FamilyLawCheck
{
public:
    FamilyLawCheck(const Sarn::ControlLaw<T>& law, T min, T max, Expectation expect, std::string name)
        : m_law(law)
        , m_min(min)
        , m_max(max)
        , m_expect(expect)
        , m_name(std::move(name))
    {}

    void run() const
    {
        for (T value : samples()) {
            settle(value);
            const Sarn::OstString text = show(value);
            const auto& texts = m_law.getEnums();
            if (!texts.empty()) {
                // An enumerated law has one text for each value of its range.
                EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << m_name << ": " << text;
            }
            if (!(std::is_floating_point_v<T> && shownWithExponent(text))) {
                expectBack(m_expect.text, value, readText(text), "text \"" + text + "\"");
            }
            const double position = m_law.toNormalized(value, m_min, m_max);
            if constexpr (Sarn::ControlLaw<T>::NUMERIC) {
                EXPECT_TRUE(position >= 0.0 && position <= 1.0 + 1e-12)
                    << m_name << ": " << text << " at position " << position;
            }
            T back = m_law.fromNormalized(position, m_min, m_max, value);
            settle(back);
            expectBack(m_expect.position, value, back, "position " + std::to_string(position));
        }
        checkStepsAtTheEnds();
    }

private:
    static constexpr int GRID = 64;

    void settle(T& value) const
    {
        m_law.rangeCheckValue(m_min, m_max, true, true, value);
        m_law.validateValue(m_min, m_max, true, true, value);
    }

    Sarn::OstString show(const T& value) const
    {
        return m_law.toString(value, m_min, m_max, true, true, m_law.getFormat());
    }

    // A text as a state variable reads it: an enumeration text sets the units value of its index,
    // any other text goes through the law. The result is settled.
    T readText(const Sarn::OstString& text) const
    {
        const auto& texts = m_law.getEnums();
        T value{};
        std::size_t index = 0;
        while (index < texts.size() && texts[index] != text) {
            ++index;
        }
        value = index < texts.size() ? m_law.fromUnits(static_cast<double>(index)) : m_law.fromString(text);
        settle(value);
        return value;
    }

    // Texts in exponent notation are not read back (the number before the "e" is read).
    static bool shownWithExponent(const Sarn::OstString& text)
    {
        return text.find("e+") != Sarn::OstString::npos || text.find("e-") != Sarn::OstString::npos;
    }

    // The ends, the values at an even grid of positions, and the values at an even grid of units.
    std::vector<T> samples() const
    {
        std::vector<T> values{m_min, m_max};
        if constexpr (!Sarn::ControlLaw<T>::NUMERIC) {
            for (const char* text : {"0", "Main Left", "a much longer name of a signal"}) {
                values.push_back(m_law.fromString(text));
            }
        } else {
            const double lo = m_law.toUnits(m_min);
            const double hi = m_law.toUnits(m_max);
            for (int k = 0; k <= GRID; ++k) {
                const double position = static_cast<double>(k) / GRID;
                values.push_back(m_law.fromNormalized(position, m_min, m_max, m_min));
                values.push_back(m_law.fromUnits(lo * (1.0 - position) + hi * position));
            }
        }
        return values;
    }

    void expectBack(Back how, const T& value, const T& back, const std::string& via) const
    {
        const std::string where =
            m_name + ": " + show(value) + " came back by its " + via + " as " + show(back);
        switch (how) {
        case Back::Same:
            EXPECT_TRUE(back == value) << where;
            break;
        case Back::Close:
            if constexpr (Sarn::ControlLaw<T>::NUMERIC) {
                const double halfSpan = std::fabs(Sarn::toDouble(m_max) / 2.0 - Sarn::toDouble(m_min) / 2.0);
                const double tolerance =
                    1e-6 * std::max(1.0, std::fabs(Sarn::toDouble(value))) + halfSpan * 0x1p-49;
                EXPECT_NEAR(Sarn::toDouble(back), Sarn::toDouble(value), tolerance) << where;
            }
            break;
        case Back::WithinOne:
            if constexpr (std::is_integral_v<T>) {
                const long long difference = static_cast<long long>(back) - static_cast<long long>(value);
                EXPECT_TRUE(difference >= -1 && difference <= 1) << where;
            }
            break;
        case Back::SameText:
            EXPECT_EQ(show(back), show(value)) << where;
            break;
        case Back::None:
            break;
        }
    }

    void checkStepsAtTheEnds() const
    {
        T bottom = m_min;
        T top = m_max;
        settle(bottom);
        settle(top);
        const auto stepped = [this](T value, int steps) {
            m_law.step(steps, m_min, m_max, true, true, value);
            settle(value);
            return value;
        };
        if constexpr (!Sarn::ControlLaw<T>::NUMERIC) {
            // A text has no order: a step up gives the law's maximum text, a step down its minimum.
            EXPECT_TRUE(stepped(bottom, 1) == m_law.getMax()) << m_name;
            EXPECT_TRUE(stepped(top, -1) == m_law.getMin()) << m_name;
        } else {
            const auto position = [this](const T& value) { return m_law.toNormalized(value, m_min, m_max); };
            EXPECT_NEAR(position(stepped(bottom, -1)), position(bottom), 1e-12)
                << m_name << " below the bottom";
            EXPECT_NEAR(position(stepped(top, 1)), position(top), 1e-12) << m_name << " above the top";
            if (m_expect.stepsMoveInward) {
                EXPECT_GT(position(stepped(bottom, 1)), position(bottom)) << m_name << " up from the bottom";
                EXPECT_LT(position(stepped(top, -1)), position(top)) << m_name << " down from the top";
            }
        }
    }

    const Sarn::ControlLaw<T>& m_law;
    T m_min;
    T m_max;
    Expectation m_expect;
    std::string m_name;
};

// Runs the check on the registered law of the id over its own range.
inline void checkRegisteredLaw(unsigned short id, Expectation expect)
{
    const Sarn::ControlLawBase* base = Sarn::ControlLawFactory::getControlLaw(id);
    Sarn::dispatchDataType(
        base->getOstDataType(),
        [&](auto tag) {
            using T = typename decltype(tag)::type;
            const auto& law = *Sarn::ControlLawFactory::getTypedControlLaw<T>(id);
            FamilyLawCheck<T>(law, law.getMin(), law.getMax(), expect, "law " + std::to_string(id)).run();
        },
        [&] { ADD_FAILURE() << "law " << id << " has no value type"; });
}

} // namespace SarnTest
