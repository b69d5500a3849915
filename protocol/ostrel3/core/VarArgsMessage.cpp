/*
 * Extends the fixed name table with generated names p0, p1 and so on, whose values share the base
 * class's map. AllParameterNames lists the table first and the generated names after it, and
 * GetParameters follows that list.
 */
#include "ostrel3/core/VarArgsMessage.h"

#include "ostrel3/core/AsciiText.h"

namespace Ostrel3 {

VarArgsMessage::VarArgsMessage(const char* const* names)
    : FixedOrderMessage(names)
{}

void VarArgsMessage::AddAutoParameter(const char* value)
{
    const std::string name = "p" + std::to_string(m_autoParameterCount++);
    // The empty entry makes the new name valid; without it SetParameter would refuse the name.
    StoreParameter(name, "");
    SetParameter(name.c_str(), value);
}

std::vector<MessageParameter> VarArgsMessage::GetParameters() const
{
    std::vector<MessageParameter> parameters;
    for (const std::string& name : AllParameterNames()) {
        if (const char* value = GetParameter(name.c_str())) {
            parameters.emplace_back(name.c_str(), value);
        }
    }
    return parameters;
}

std::vector<std::string> VarArgsMessage::AllParameterNames() const
{
    std::vector<std::string> names = Message::AllParameterNames();
    // Counting upwards keeps p2 ahead of p10, which the map's text order would reverse.
    for (std::uint64_t i = 0; i < m_autoParameterCount; ++i) {
        names.push_back("p" + std::to_string(i));
    }
    return names;
}

bool VarArgsMessage::IsValidParameterName(const char* name) const
{
    return Message::IsValidParameterName(name) || (name && HasStoredParameter(AsciiText::ToLower(name)));
}

} // namespace Ostrel3
