#include "sarn/console/SvAttribsPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void SvAttribsPathElement::init(const LocalSVAddress& address, ConsolePathElement* parent, Console* console,
                                unsigned int deviceId)
{
    initAddressed(address, ConsoleTexts::AT, parent, console, deviceId);
}

void SvAttribsPathElement::addToPath(ConsolePath& path) const
{
    path.addSVAttributes(getDeviceId(), getAddress());
}

void SvAttribsPathElement::getChild(const ConsoleString& token, ConsolePath& path)
{
    const OstString& name = childName(token);
    for (const SVBase::NamedAttribute& attribute : SVBase::getNamedAttributes()) {
        if (name == attribute.name) {
            path.addSVAttribute(getDeviceId(), getAddress(), name);
            return;
        }
    }
    throw ConsoleException("Attribute not found");
}

void SvAttribsPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    OstInterface& device = deviceInterface();
    for (const SVBase::NamedAttribute& attribute : SVBase::getNamedAttributes()) {
        const OstValue value = device.getSVAttributeAsOstValue(getAddress(), attribute.id, consoleAddress());
        names.emplace_back(attribute.name);
        values.push_back(value.toString());
    }
}

} // namespace Sarn
