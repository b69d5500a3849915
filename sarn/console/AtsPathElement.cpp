#include "sarn/console/AtsPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void AtsPathElement::init(const LocalObjectAddress& address, ConsolePathElement* parent, Console* console,
                          unsigned int deviceId)
{
    initAddressed(address, OstString(ConsoleTexts::AT), parent, console, deviceId);
}

void AtsPathElement::addToPath(ConsolePath& path) const
{
    path.addATs(getDeviceId(), getAddress());
}

void AtsPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const OstString& name = childName(token);
    // With the user\'s rights: an attribute the user may not reach is not found.
    const LocalAttributeAddress attribute = resolved("Attribute not found", [&] {
        return deviceInterface().getAttributeAddress(getAddress(), name, consoleAddress());
    });
    path.addAttribute(getDeviceId(), attribute);
}

void AtsPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    std::vector<unsigned short> ids;
    device.getPOAttributeIds(getAddress(), ids, consoleAddress());
    for (const unsigned short id : ids) {
        const LocalAttributeAddress attribute(getAddress(), id);
        names.push_back(device.getAttributeName(attribute, internalAddress()));
        values.push_back(device.getAttributeValueAsString(attribute, consoleAddress()));
    }
}

} // namespace Sarn
