#include "sarn/console/SvsPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void SvsPathElement::init(const LocalObjectAddress& address, ConsolePathElement* parent, Console* console,
                          unsigned int deviceId)
{
    initAddressed(address, OstString(ConsoleTexts::SV), parent, console, deviceId);
}

void SvsPathElement::addToPath(ConsolePath& path) const
{
    path.addSVs(getDeviceId(), getAddress());
}

void SvsPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    if (token == ConsoleTexts::ALL) {
        path.addAllSVs(getDeviceId(), getAddress());
        return;
    }
    const OstString& name = childName(token);
    if (!namesByString()) {
        throw ConsoleException("SV not found");
    }
    const LocalSVAddress sv = resolved("SV not found", [&] {
        return deviceInterface().getSVAddress(getAddress(), name, internalAddress());
    });
    path.addSV(getDeviceId(), sv, name);
}

void SvsPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    const ControlLawStringFormat format = displayFormat();
    std::vector<unsigned short> ids;
    device.getPOSVIds(getAddress(), ids, consoleAddress());
    for (const unsigned short id : ids) {
        const LocalSVAddress sv(getAddress(), id);
        names.push_back(namesByString() ? device.getSVName(sv, internalAddress())
                                        : toString(static_cast<unsigned int>(id)));
        values.push_back(device.getSVValueAsString(sv, consoleAddress(), format));
    }
    names.emplace_back(ConsoleTexts::ALL);
    values.emplace_back();
}

} // namespace Sarn
