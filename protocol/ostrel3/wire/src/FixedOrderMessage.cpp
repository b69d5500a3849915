#include "ostrel3/wire/FixedOrderMessage.h"

#include "ostrel3/wire/LineTokens.h"

namespace Ostrel3 {

FixedOrderMessage::FixedOrderMessage(const char* const* names)
    : Message(names)
    , m_values(TableSize())
{}

ParameterValue* FixedOrderMessage::FindValue(const char* name)
{
    const int index = TableIndex(name);
    return index < 0 ? nullptr : &m_values[static_cast<std::size_t>(index)];
}

bool FixedOrderMessage::SetParameter(const char* name, const char* value)
{
    ParameterValue* found = FindValue(name);
    if (!found) {
        return false;
    }
    found->Assign(value);
    return true;
}

const char* FixedOrderMessage::GetParameter(const char* name) const
{
    const ParameterValue* found = FindValue(name);
    return found ? found->Get() : nullptr;
}

void FixedOrderMessage::DeleteParameter(const char* name)
{
    if (ParameterValue* found = FindValue(name)) {
        found->Clear();
    }
}

void FixedOrderMessage::VisitParameters(const ParameterVisitor& visit) const
{
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (const char* value = m_values[i].Get()) {
            visit(parameterNames[i], value);
        }
    }
}

std::size_t FixedOrderMessage::AssignTableTokens(const LineTokens& tokens)
{
    std::size_t token = 1;
    for (std::size_t i = 0; i < m_values.size() && token < tokens.Count(); ++i, ++token) {
        m_values[i].Refer(tokens.Text(token));
    }
    return token;
}

void FixedOrderMessage::AssignReceived(const LineTokens& tokens)
{
    AssignTableTokens(tokens);
}

} // namespace Ostrel3
