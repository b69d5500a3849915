#include "sarn/console/DaPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"

namespace Sarn {

void DaPathElement::init(const LocalDeviceAbstractionAddress& address, const OstString& name,
                         ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    initAddressed(address, name, parent, console, deviceId);
}

void DaPathElement::addToPath(ConsolePath& path) const
{
    path.addDA(getDeviceId(), getAddress(), getName());
}

void DaPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    OstInterface& device = deviceInterface();
    std::vector<unsigned> ids;
    device.getDAParameterIds(getAddress(), ids, internalAddress());
    for (const unsigned id : ids) {
        OstString name = device.getDAParameterName(getAddress(), id, internalAddress());
        if (token == name) {
            device.getDAParameterDimensions(getAddress(), id, internalAddress());
            path.addParam(getDeviceId(), getAddress(), id, name);
            return;
        }
    }
    // A token that names no parameter leaves the device abstraction on top, unreported.
}

void DaPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    OstInterface& device = deviceInterface();
    std::vector<unsigned> ids;
    device.getDAParameterIds(getAddress(), ids, internalAddress());
    for (const unsigned id : ids) {
        names.push_back(device.getDAParameterName(getAddress(), id, internalAddress()));
        const DAParameterIndex size = device.getDAParameterDimensions(getAddress(), id, internalAddress());
        if (size.x == 1 && size.y == 1) {
            values.push_back(
                device
                    .getDAParameterValueAsOstValue(getAddress(), id, DAParameterIndex(0, 0), consoleAddress())
                    .toString());
        } else {
            values.emplace_back("[" + toString(size.x) + "][" + toString(size.y) + "]");
        }
    }
}

} // namespace Sarn
