#include "sarn/core/MemberInfo.h"

#include <string>

namespace Sarn {

namespace {

// The longest instance text an enumeration gives.
constexpr std::size_t MAX_ENUM_TEXT = 199;

// Item index of a ","-separated list, or an empty text when the list has fewer items.
OstString listItem(const OstString& list, unsigned index)
{
    std::size_t start = 0;
    for (unsigned i = 0; i < index; ++i) {
        const std::size_t comma = list.find(',', start);
        if (comma == OstString::npos) {
            return OstString();
        }
        start = comma + 1;
    }
    const std::size_t end = list.find(',', start);
    return list.substr(start, end == OstString::npos ? OstString::npos : end - start);
}

} // namespace

MemberInfo::MemberInfo()
{
    m_spaces.fill(" ");
    m_delimiters.fill(" ");
}

void MemberInfo::setName(unsigned level, const OstString& name)
{
    m_names.at(level) = name;
}

void MemberInfo::setSpaceString(unsigned level, const OstString& text)
{
    m_spaces.at(level) = text;
}

void MemberInfo::setDelimiterString(unsigned level, const OstString& text)
{
    m_delimiters.at(level) = text;
}

void MemberInfo::setEnums(unsigned level, const OstString& texts)
{
    m_enums.at(level) = texts;
}

void MemberInfo::setValue(unsigned level, unsigned index, unsigned startNumber)
{
    m_values.at(level) = index;
    const std::string number = std::to_string(index + startNumber);
    if (!m_enums[level].empty()) {
        m_valueTexts[level] = listItem(m_enums[level], index).substr(0, MAX_ENUM_TEXT);
    } else if (level <= SLOT) {
        m_valueTexts[level] = m_names[level] + m_spaces[level] + number;
    } else {
        m_valueTexts[level] = number;
    }
}

void MemberInfo::getFullName(OstString& name) const
{
    OstString prefix;
    OstString suffix;
    for (unsigned level = CHANNEL; level <= LOOP; ++level) {
        if (m_names[level].empty()) {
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
    name = prefix + m_names[MEMBER] + suffix;
}

} // namespace Sarn
