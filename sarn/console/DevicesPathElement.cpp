#include "sarn/console/DevicesPathElement.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void DevicesPathElement::init(ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    setName(OstString(ConsoleTexts::OB));
    ConsolePathElement::init(parent, console, deviceId);
}

void DevicesPathElement::addToPath(ConsolePath& path) const
{
    path.addDevices();
}

void DevicesPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const Console& console = *getConsole();
    const OstString& name = childName(token);
    if (token == ConsoleTexts::THIS) {
        path.addVDs(console.getOwnDeviceId(), name);
        return;
    }
    // The own device answers only to "this".
    for (const auto& [deviceId, device] : console.getInterfaces()) {
        if (deviceId != console.getOwnDeviceId() && device->getDevice().getName() == name) {
            path.addVDs(deviceId, name);
            return;
        }
    }
    throw ConsoleException("Device not found");
}

void DevicesPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    const Console& console = *getConsole();
    names.emplace_back(ConsoleTexts::THIS);
    values.emplace_back();
    for (const auto& [deviceId, device] : console.getInterfaces()) {
        if (deviceId != console.getOwnDeviceId()) {
            names.push_back(device->getDevice().getName());
            values.emplace_back();
        }
    }
}

} // namespace Sarn
