#pragma once

#include "sarn/console/ObjectPathElement.h"

namespace Sarn {

// One virtual device: its root object (object id 0), resolved and listed as any object.
class VDPathElement : public ObjectPathElement
{
public:
    void addToPath(ConsolePath& path) const override;
};

} // namespace Sarn
