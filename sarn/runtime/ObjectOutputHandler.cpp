#include "sarn/runtime/ObjectOutputHandler.h"

#include <iostream>

namespace Sarn {

void ObjectOutputHandler::handleText(ObjectOutputType type, unsigned id, const std::string& text)
{
    const char* prefix = nullptr;
    bool withId = true;
    switch (type) {
    case ObjectOutputType::Object:
        prefix = "Object";
        break;
    case ObjectOutputType::SV:
        prefix = "SV    ";
        break;
    case ObjectOutputType::CC:
        prefix = "CC    ";
        break;
    case ObjectOutputType::DSP:
        prefix = "DSP   ";
        break;
    case ObjectOutputType::XML:
        prefix = "XML : ";
        withId = false;
        break;
    case ObjectOutputType::Lua:
        prefix = "Lua : ";
        withId = false;
        break;
    case ObjectOutputType::App:
        prefix = "App : ";
        withId = false;
        break;
    }
    if (prefix == nullptr) {
        return;
    }
    std::cout << prefix;
    if (withId) {
        std::cout << std::to_string(id) << " : ";
    }
    std::cout << text << std::endl;
}

} // namespace Sarn
