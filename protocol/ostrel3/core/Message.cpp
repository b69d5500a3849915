/*
 * Reads a message's parameter names from a table of C strings that ends with a null pointer; a
 * null table counts as empty. The constructor keeps only the pointer, so the table must outlive
 * the message.
 */
#include "ostrel3/core/Message.h"

#include "ostrel3/core/AsciiText.h"

namespace Ostrel3 {

Message::Message(const char* const* names)
    : parameterNames(names)
{}

std::vector<std::string> Message::AllParameterNames() const
{
    std::vector<std::string> names;
    for (const char* const* name = parameterNames; name && *name; ++name) {
        names.emplace_back(*name);
    }
    return names;
}

bool Message::IsValidParameterName(const char* name) const
{
    if (!name) {
        return false;
    }
    for (const char* const* entry = parameterNames; entry && *entry; ++entry) {
        if (AsciiText::EqualsIgnoreCase(name, *entry)) {
            return true;
        }
    }
    return false;
}

} // namespace Ostrel3
