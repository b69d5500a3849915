#include "ostrel3/wire/InOrderMessage.h"

#include "ostrel3/wire/AsciiText.h"
#include "ostrel3/wire/LineTokens.h"

namespace Ostrel3 {

InOrderMessage::InOrderMessage(const char* const* names)
    : Message(names)
{}

bool InOrderMessage::SetParameter(const char* name, const char* value)
{
    if (!value || !IsValidParameterName(name)) {
        return false;
    }
    m_parameters.push_back({AsciiText::ToLower(name), ParameterValue()});
    m_parameters.back().value.Assign(value);
    return true;
}

bool InOrderMessage::AppendReceived(const char* name, const char* value)
{
    if (!IsValidParameterName(name)) {
        return false;
    }
    m_parameters.push_back({AsciiText::ToLower(name), ParameterValue()});
    m_parameters.back().value.Refer(value);
    return true;
}

const char* InOrderMessage::GetParameter(const char* name) const
{
    for (auto it = m_parameters.rbegin(); it != m_parameters.rend(); ++it) {
        if (AsciiText::EqualsIgnoreCase(name, it->name.c_str())) {
            return it->value.Get();
        }
    }
    return nullptr;
}

void InOrderMessage::DeleteParameter(const char* name)
{
    for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it) {
        if (AsciiText::EqualsIgnoreCase(name, it->name.c_str())) {
            m_parameters.erase(it);
            return;
        }
    }
}

void InOrderMessage::VisitParameters(const ParameterVisitor& visit) const
{
    for (const Pair& pair : m_parameters) {
        visit(pair.name.c_str(), pair.value.Get());
    }
}

void InOrderMessage::AssignReceived(const LineTokens& tokens)
{
    if (GetIsReply()) {
        for (std::size_t i = 1; i + 1 < tokens.Count(); i += 2) {
            AppendReceived(tokens.Text(i), tokens.Text(i + 1));
        }
        return;
    }
    for (std::size_t i = 1; i < tokens.Count(); ++i) {
        AppendReceived(tokens.Text(i), tokens.Text(i));
    }
}

} // namespace Ostrel3
