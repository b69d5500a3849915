#include "ostrel3/wire/Message.h"

#include "ostrel3/wire/AsciiText.h"

namespace Ostrel3 {

Message::Message(const char* const* names)
    : parameterNames(names)
{}

std::vector<MessageParameter> Message::GetParameters() const
{
    std::vector<MessageParameter> parameters;
    VisitParameters(
        [&parameters](const char* name, const char* value) { parameters.emplace_back(name, value); });
    return parameters;
}

std::size_t Message::ParameterCount() const
{
    std::size_t count = 0;
    VisitParameters([&count](const char*, const char*) { ++count; });
    return count;
}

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
    return name && TableIndex(name) >= 0;
}

int Message::TableIndex(const char* name) const
{
    if (!name || !parameterNames) {
        return -1;
    }
    for (int index = 0; parameterNames[index]; ++index) {
        if (AsciiText::EqualsIgnoreCase(name, parameterNames[index])) {
            return index;
        }
    }
    return -1;
}

std::size_t Message::TableSize() const
{
    std::size_t size = 0;
    while (parameterNames && parameterNames[size]) {
        ++size;
    }
    return size;
}

} // namespace Ostrel3
