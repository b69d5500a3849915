#pragma once

#include "sarn/console/ConsolePathElement.h"

namespace Sarn {

// The virtual devices of one device: the root of a single-device console ("OB"), or the child of
// the device list named by the token that selected the device.
class VdsPathElement : public ConsolePathElement
{
public:
    // As a root: named "OB".
    void init(ConsolePathElement* parent, Console* console, unsigned int deviceId) override;
    void init(const OstString& name, ConsolePathElement* parent, Console* console, unsigned int deviceId);

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;
};

} // namespace Sarn
