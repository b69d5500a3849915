#include "ostrel3/wire/VarArgsMessage.h"

#include "ostrel3/wire/LineTokens.h"

#include <array>
#include <cstdio>
#include <limits>

namespace Ostrel3 {

namespace {

// The names of the first automatic parameters, made once.
constexpr std::size_t NamedAutoParameters = 256;

const std::array<std::string, NamedAutoParameters>& autoNames()
{
    static const std::array<std::string, NamedAutoParameters> names = [] {
        std::array<std::string, NamedAutoParameters> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = "p" + std::to_string(i);
        }
        return made;
    }();
    return names;
}

} // namespace

VarArgsMessage::VarArgsMessage(const char* const* names)
    : FixedOrderMessage(names)
{}

void VarArgsMessage::AddAutoParameter(const char* value)
{
    m_autoValues.emplace_back();
    m_autoValues.back().Assign(value);
}

std::int64_t VarArgsMessage::AutoIndex(const char* name) const
{
    if (!name || (name[0] != 'p' && name[0] != 'P') || name[1] == '\0') {
        return -1;
    }
    if (name[1] == '0' && name[2] != '\0') {
        return -1; // "p" followed by a number is never written with leading zeros
    }
    std::uint64_t number = 0;
    for (const char* c = name + 1; *c; ++c) {
        if (*c < '0' || *c > '9' || number > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
            return -1;
        }
        number = number * 10 + static_cast<std::uint64_t>(*c - '0');
    }
    return number < m_autoValues.size() ? static_cast<std::int64_t>(number) : -1;
}

ParameterValue* VarArgsMessage::FindValue(const char* name)
{
    if (ParameterValue* found = FixedOrderMessage::FindValue(name)) {
        return found;
    }
    // A removed automatic parameter has no entry: it can be neither read nor set again.
    const std::int64_t index = AutoIndex(name);
    ParameterValue* value = index < 0 ? nullptr : &m_autoValues[static_cast<std::size_t>(index)];
    return value && value->IsSet() ? value : nullptr;
}

void VarArgsMessage::VisitParameters(const ParameterVisitor& visit) const
{
    FixedOrderMessage::VisitParameters(visit);
    for (std::size_t i = 0; i < m_autoValues.size(); ++i) {
        const char* value = m_autoValues[i].Get();
        if (!value) {
            continue;
        }
        if (i < NamedAutoParameters) {
            visit(autoNames()[i].c_str(), value);
        } else {
            visit(("p" + std::to_string(i)).c_str(), value);
        }
    }
}

std::vector<std::string> VarArgsMessage::AllParameterNames() const
{
    std::vector<std::string> names = Message::AllParameterNames();
    for (std::size_t i = 0; i < m_autoValues.size(); ++i) {
        names.push_back("p" + std::to_string(i));
    }
    return names;
}

bool VarArgsMessage::IsValidParameterName(const char* name) const
{
    return Message::IsValidParameterName(name) || FindValue(name) != nullptr;
}

void VarArgsMessage::AssignReceived(const LineTokens& tokens)
{
    std::size_t token = AssignTableTokens(tokens);
    m_autoValues.reserve(m_autoValues.size() + (tokens.Count() - token));
    for (; token < tokens.Count(); ++token) {
        m_autoValues.emplace_back();
        m_autoValues.back().Refer(tokens.Text(token));
    }
}

} // namespace Ostrel3
