#pragma once

#include "sarn/console/ConsolePathElement.h"

namespace Sarn {

// The root of a multi-device console, "OB": every device the console knows. Its children are
// "this" (the console's own device) and the other devices by name.
class DevicesPathElement : public ConsolePathElement
{
public:
    void init(ConsolePathElement* parent, Console* console, unsigned int deviceId) override;
    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
};

} // namespace Sarn
