#include "sarn/console/DasPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void DasPathElement::init(const LocalObjectAddress& address, ConsolePathElement* parent, Console* console,
                          unsigned int deviceId)
{
    initAddressed(address, OstString(ConsoleTexts::DA), parent, console, deviceId);
}

void DasPathElement::addToPath(ConsolePath& path) const
{
    path.addDAs(getDeviceId(), getAddress());
}

void DasPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const OstString& name = childName(token);
    // The console\'s word for any item that is not there.
    const LocalDeviceAbstractionAddress da = resolved("SV not found", [&] {
        return deviceInterface().getDAAddress(getAddress(), name, internalAddress());
    });
    path.addDA(getDeviceId(), da, name);
}

void DasPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    std::vector<unsigned> ids;
    device.getPODeviceAbstractionIds(getAddress(), ids);
    for (const unsigned id : ids) {
        names.push_back(device.getDAName(LocalDeviceAbstractionAddress(getAddress(), id), internalAddress()));
        values.emplace_back();
    }
}

} // namespace Sarn
