#include "sarn/console/SvAttribValuePathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/runtime/OstInterface.h"

namespace Sarn {

void SvAttribValuePathElement::init(const LocalSVAddress& address, const OstString& attributeName,
                                    ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    initAddressed(address, attributeName, parent, console, deviceId);
}

void SvAttribValuePathElement::addToPath(ConsolePath& path) const
{
    path.addSVAttribute(getDeviceId(), getAddress(), getName());
}

void SvAttribValuePathElement::getValue(const OstString&, bool, OstString& out, const OstString&)
{
    out += deviceInterface().getSVAttributeAsOstValue(getAddress(), getName(), consoleAddress()).toString();
}

bool SvAttribValuePathElement::setValue(const OstString& value)
{
    OstInterface& device = deviceInterface();
    // The text is read in the attribute's own type.
    OstValue attribute = device.getSVAttributeAsOstValue(getAddress(), getName(), consoleAddress());
    attribute.fromString(value);
    device.setSVAttributeFromOstValue(getAddress(), getName(), attribute, consoleAddress());
    return true;
}

} // namespace Sarn
