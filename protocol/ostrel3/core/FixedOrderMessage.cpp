/*
 * Holds values in a map under lower-cased names, so lookups ignore case, and walks the name table
 * only to list them in order. SetParameter checks the name through IsValidParameterName first;
 * StoreParameter skips that check so that a derived class can add names of its own.
 */
#include "ostrel3/core/FixedOrderMessage.h"

#include "ostrel3/core/AsciiText.h"

namespace Ostrel3 {

FixedOrderMessage::FixedOrderMessage(const char* const* names)
    : Message(names)
{}

bool FixedOrderMessage::SetParameter(const char* name, const char* value)
{
    if (!IsValidParameterName(name)) {
        return false;
    }
    const std::string lowerName = AsciiText::ToLower(name);
    // Null means removal and still reports success, while an empty string is stored as a value.
    if (!value) {
        m_parameters.erase(lowerName);
    } else {
        StoreParameter(lowerName, value);
    }
    return true;
}

const char* FixedOrderMessage::GetParameter(const char* name) const
{
    const auto found = m_parameters.find(AsciiText::ToLower(name ? name : ""));
    return found == m_parameters.end() ? nullptr : found->second.ParameterValue();
}

void FixedOrderMessage::DeleteParameter(const char* name)
{
    m_parameters.erase(AsciiText::ToLower(name ? name : ""));
}

std::vector<MessageParameter> FixedOrderMessage::GetParameters() const
{
    std::vector<MessageParameter> parameters;
    for (const char* const* name = parameterNames; name && *name; ++name) {
        // Names without a value are skipped rather than listed as empty.
        if (const char* value = GetParameter(*name)) {
            parameters.emplace_back(*name, value);
        }
    }
    return parameters;
}

void FixedOrderMessage::StoreParameter(const std::string& lowerName, const char* value)
{
    m_parameters[lowerName] = MessageParameter(lowerName.c_str(), value);
}

bool FixedOrderMessage::HasStoredParameter(const std::string& lowerName) const
{
    return m_parameters.count(lowerName) != 0;
}

} // namespace Ostrel3
