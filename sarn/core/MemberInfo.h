#pragma once

#include "sarn/streams/OstString.h"

#include <array>

namespace Sarn {

// The naming state of a walk over a class structure: for each level (0 channel, 1 band, 2 slot,
// 3 loop, 4 the member itself) a name, the text and index of the current instance, the
// level's enumeration texts and its space and delimiter strings. Groups set their level for
// their instances; a state-variable definition sets level 4 to its name and id. getFullName
// decorates the level-4 name with the levels in use (Channel_1_Gain, B_12_Freq, Gain_L).
class MemberInfo
{
public:
    static constexpr unsigned CHANNEL = 0;
    static constexpr unsigned BAND = 1;
    static constexpr unsigned SLOT = 2;
    static constexpr unsigned LOOP = 3;
    static constexpr unsigned MEMBER = 4;
    static constexpr unsigned LEVELS = 5;

    // Space and delimiter strings start as one blank on every level.
    MemberInfo();

    void setName(unsigned level, const OstString& name);
    void setSpaceString(unsigned level, const OstString& text);
    void setDelimiterString(unsigned level, const OstString& text);
    // A ","-separated list of instance names for the level.
    void setEnums(unsigned level, const OstString& texts);
    // Instance index of the level, and its text: the index-th enumeration text (cut to 199
    // characters; empty when there is none) when the level has enumeration texts, else for
    // levels 0 to 2 the name, the space string and the number index + startNumber, for the other
    // levels the number alone.
    void setValue(unsigned level, unsigned index, unsigned startNumber);

    unsigned getChannel() const { return m_values[CHANNEL]; }
    unsigned getBand() const { return m_values[BAND]; }
    unsigned getSlot() const { return m_values[SLOT]; }
    unsigned getNumber() const { return m_values[LOOP]; }
    unsigned getId() const { return m_values[MEMBER]; }

    // The level-4 name decorated by each level 0 to 3 whose name is not empty: the channel, band
    // and slot levels put their value text and delimiter in front, unless they have enumeration
    // texts; a loop level, and a level with a non-empty enumeration text, add the space string and
    // the value text behind (innermost first).
    void getFullName(OstString& name) const;
    // The decorated name of another item named by a pattern: without "::" the pattern decorated
    // as above; with it, the text after the last "::" decorated by the levels the pattern selects
    // ("channel::", "band::", "slot::", "number::"), active or not.
    void getFullName(OstString& name, const OstString& pattern) const;

    // SarnException "Unknown group type in structure" above level 4.
    const OstString& getGroupName(unsigned level) const;
    unsigned getGroupValue(unsigned level) const;

private:
    // prefix(channel) prefix(band) prefix(slot) base suffix(loop) suffix(slot) suffix(band)
    // suffix(channel), for the levels takesPart(level) selects.
    template <typename TakesPart>
    OstString decorate(const OstString& base, TakesPart takesPart) const
    {
        OstString prefix;
        OstString suffix;
        for (unsigned level = CHANNEL; level <= LOOP; ++level) {
            if (!takesPart(level)) {
                continue;
            }
            const bool hasEnums = !m_enums[level].empty();
            if (hasEnums || level == LOOP) {
                if (!hasEnums || !m_valueTexts[level].empty()) {
                    // Outer levels end up outermost: each suffix goes in front of the inner ones.
                    suffix = m_spaces[level] + m_valueTexts[level] + suffix;
                }
            } else {
                prefix += m_valueTexts[level] + m_delimiters[level];
            }
        }
        return OstString(prefix + base + suffix);
    }

    std::array<OstString, LEVELS> m_names;
    std::array<OstString, LEVELS> m_valueTexts;
    std::array<unsigned, LEVELS> m_values{};
    std::array<OstString, LEVELS> m_enums;
    std::array<OstString, LEVELS> m_spaces;
    std::array<OstString, LEVELS> m_delimiters;
};

} // namespace Sarn
