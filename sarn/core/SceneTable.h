#pragma once

#include "sarn/core/Scene.h"

#include <map>

namespace Sarn {

// A device's scenes by number.
class SceneTable : public std::map<unsigned short, Scene>
{};

} // namespace Sarn
