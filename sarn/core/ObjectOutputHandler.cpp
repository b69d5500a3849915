#include "sarn/core/ObjectOutputHandler.h"

#include <iostream>
#include <iterator>

namespace Sarn {

namespace {

struct Channel
{
    const char* prefix; // six characters, so the ids of the first four channels line up
    bool withId;
};

constexpr Channel CHANNELS[] = {
    {"Object", true},  {"SV    ", true},  {"CC    ", true},  {"DSP   ", true},
    {"XML : ", false}, {"Lua : ", false}, {"App : ", false},
};

} // namespace

void ObjectOutputHandler::handleText(ObjectOutputType type, unsigned id, const std::string& text)
{
    const auto index = static_cast<unsigned>(type);
    if (index >= std::size(CHANNELS)) {
        return;
    }
    std::cout << CHANNELS[index].prefix;
    if (CHANNELS[index].withId) {
        std::cout << std::to_string(id) << " : ";
    }
    std::cout << text << std::endl;
}

} // namespace Sarn
