#include "sarn/console/ObjectPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void ObjectPathElement::init(const LocalObjectAddress& address, const OstString& name,
                             ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    initAddressed(address, name, parent, console, deviceId);
}

void ObjectPathElement::addToPath(ConsolePath& path) const
{
    path.addObject(getDeviceId(), getAddress(), getName());
}

void ObjectPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    if (token == ConsoleTexts::SV) {
        path.addSVs(getDeviceId(), getAddress());
        return;
    }
    if (token == ConsoleTexts::AT) {
        path.addATs(getDeviceId(), getAddress());
        return;
    }
    if (token == ConsoleTexts::DA) {
        path.addDAs(getDeviceId(), getAddress());
        return;
    }
    const OstString& name = childName(token);
    if (!namesByString()) {
        throw ConsoleException("Child object not found");
    }
    const LocalObjectAddress child = resolved("Child object not found", [&] {
        return deviceInterface().getPOChildObjectAddress(getAddress(), name, internalAddress());
    });
    path.addObject(getDeviceId(), child, name);
}

void ObjectPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    std::vector<unsigned> ids;
    device.getPOObjectIds(getAddress(), ids, consoleAddress());
    for (const unsigned id : ids) {
        if (id == 0) {
            continue;
        }
        names.push_back(namesByString()
                            ? device.getPOName(LocalObjectAddress(getAddress().vdId, id), internalAddress())
                            : toString(id));
        values.emplace_back();
    }
    for (const char* container : {ConsoleTexts::SV, ConsoleTexts::AT, ConsoleTexts::DA}) {
        names.emplace_back(container);
        values.emplace_back();
    }
}

} // namespace Sarn
