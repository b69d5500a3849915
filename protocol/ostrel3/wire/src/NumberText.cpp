#include "ostrel3/wire/NumberText.h"

#include <locale>
#include <sstream>

namespace Ostrel3 {

namespace {

template <typename T>
std::string written(T value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

} // namespace

double StringToDouble(const char* text)
{
    std::istringstream stream(text ? text : "");
    stream.imbue(std::locale::classic());
    double value = 0;
    if (!(stream >> value)) {
        return 0;
    }
    return value;
}

std::string NumberToString(std::uint16_t value)
{
    return written(static_cast<unsigned>(value));
}

std::string NumberToString(std::uint32_t value)
{
    return written(value);
}

std::string NumberToString(std::uint64_t value)
{
    return written(value);
}

std::string NumberToString(double value)
{
    return written(value);
}

} // namespace Ostrel3
