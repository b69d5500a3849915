#include "sarn/console/VdsPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/console/VDPathElement.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void VdsPathElement::init(ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    init(OstString(ConsoleTexts::OB), parent, console, deviceId);
}

void VdsPathElement::init(const OstString& name, ConsolePathElement* parent, Console* console,
                          unsigned int deviceId)
{
    setName(name);
    ConsolePathElement::init(parent, console, deviceId);
}

void VdsPathElement::addToPath(ConsolePath& path) const
{
    if (getParent() == nullptr) {
        path.addVDs(getDeviceId());
    } else {
        path.addVDs(getDeviceId(), getName());
    }
}

void VdsPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const OstString& name = childName(token);
    if (!namesByString()) {
        throw ConsoleException("VD not found");
    }
    const unsigned char vdId =
        resolved("VD not found", [&] { return deviceInterface().getVDId(name, internalAddress()); });
    path.addVD(getDeviceId(), LocalObjectAddress(vdId, 0), name);
}

void VdsPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    std::vector<unsigned char> ids;
    device.getVDIds(ids, consoleAddress());
    for (const unsigned char id : ids) {
        names.push_back(namesByString() ? device.getPOName(LocalObjectAddress(id, 0), internalAddress())
                                        : toString(static_cast<unsigned int>(id)));
        values.emplace_back();
    }
}

} // namespace Sarn
