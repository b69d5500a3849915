#include "ostrel3/wire/MessageParameter.h"

namespace Ostrel3 {

MessageParameter::MessageParameter(const char* name, const char* value)
    : m_name(name ? name : "")
    , m_value(value ? value : "")
{}

} // namespace Ostrel3
