#include "sarn/core/MemberInfo.h"

#include "sarn/streams/SarnException.h"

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
    name = decorate(m_names[MEMBER], [this](unsigned level) { return !m_names[level].empty(); });
}

void MemberInfo::getFullName(OstString& name, const OstString& pattern) const
{
    const std::size_t scope = pattern.rfind("::");
    if (scope == OstString::npos) {
        name = decorate(pattern, [this](unsigned level) { return !m_names[level].empty(); });
        return;
    }
    static const char* const selectors[] = {"channel::", "band::", "slot::", "number::"};
    name = decorate(OstString(pattern.substr(scope + 2)),
                    [&pattern](unsigned level) { return pattern.find(selectors[level]) != OstString::npos; });
}

const OstString& MemberInfo::getGroupName(unsigned level) const
{
    if (level > MEMBER) {
        throw SarnException("Unknown group type in structure");
    }
    return m_names[level];
}

unsigned MemberInfo::getGroupValue(unsigned level) const
{
    if (level > MEMBER) {
        throw SarnException("Unknown group type in structure");
    }
    return m_values[level];
}

} // namespace Sarn
