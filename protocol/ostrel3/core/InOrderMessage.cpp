/*
 * Appends each accepted pair to a vector; lookup searches it from the back and deletion from the
 * front. After setting a to 1 and then to 2, lookup gives 2, and one deletion removes the 1, so
 * lookup still gives 2.
 */
#include "ostrel3/core/InOrderMessage.h"

#include "ostrel3/core/AsciiText.h"

namespace Ostrel3 {

InOrderMessage::InOrderMessage(const char* const* names)
    : Message(names)
{}

bool InOrderMessage::SetParameter(const char* name, const char* value)
{
    // Unlike in a fixed-order message, null is refused here and removes nothing.
    if (!value || !IsValidParameterName(name)) {
        return false;
    }
    m_parameters.emplace_back(AsciiText::ToLower(name).c_str(), value);
    return true;
}

const char* InOrderMessage::GetParameter(const char* name) const
{
    for (auto it = m_parameters.rbegin(); it != m_parameters.rend(); ++it) {
        if (AsciiText::EqualsIgnoreCase(name, it->ParameterName())) {
            return it->ParameterValue();
        }
    }
    return nullptr;
}

void InOrderMessage::DeleteParameter(const char* name)
{
    for (auto it = m_parameters.begin(); it != m_parameters.end(); ++it) {
        if (AsciiText::EqualsIgnoreCase(name, it->ParameterName())) {
            m_parameters.erase(it);
            return;
        }
    }
}

} // namespace Ostrel3
