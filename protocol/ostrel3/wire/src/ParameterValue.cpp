#include "ostrel3/wire/ParameterValue.h"

#include <cstring>

namespace Ostrel3 {

void ParameterValue::Assign(const char* text)
{
    if (!text) {
        Clear();
        return;
    }
    const std::size_t size = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), text, size);
    m_owned = std::move(copy);
    m_text = m_owned.get();
}

} // namespace Ostrel3
