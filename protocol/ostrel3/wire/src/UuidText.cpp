#include "ostrel3/wire/UuidText.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <exception>

namespace Ostrel3 {

std::string UuidToText(const boost::uuids::uuid& uuid)
{
    return boost::uuids::to_string(uuid);
}

bool UuidFromText(const char* text, boost::uuids::uuid& uuid)
{
    if (!text) {
        return false;
    }
    try {
        uuid = boost::uuids::string_generator()(std::string(text));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Ostrel3
