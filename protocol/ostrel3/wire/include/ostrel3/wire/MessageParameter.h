#pragma once

#include <string>

namespace Ostrel3 {

// One named parameter of a message: owned copies of its name and value texts.
class MessageParameter
{
public:
    MessageParameter() = default;
    // A null pointer stands for the empty text.
    MessageParameter(const char* name, const char* value);

    const char* ParameterName() const { return m_name.c_str(); }
    const char* ParameterValue() const { return m_value.c_str(); }

private:
    std::string m_name;
    std::string m_value;
};

} // namespace Ostrel3
