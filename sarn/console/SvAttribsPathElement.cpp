#include "sarn/console/SvAttribsPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleString.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/OstInterface.h"
#include "sarn/core/SarnException.h"
#include "sarn/typed/SVBase.h"

namespace Sarn {

namespace {

struct SvAttribute
{
    const char* name;
    unsigned short id;
};

// In listing order.
constexpr SvAttribute kAttributes[] = {
    {SVBase::ATTRIBUTE_NAME_MIN, 2},
    {SVBase::ATTRIBUTE_NAME_MAX, 3},
    {SVBase::ATTRIBUTE_NAME_INSTANCE_NAME, 1},
    {SVBase::ATTRIBUTE_NAME_FLAGS, 5},
    {SVBase::ATTRIBUTE_NAME_DEFAULT, 6},
    {SVBase::ATTRIBUTE_NAME_INSTANCE_FLAGS, SVBase::INSTANCE_FLAGS_ATTRIBUTE},
};

} // namespace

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
    for (const SvAttribute& attribute : kAttributes) {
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
    for (const SvAttribute& attribute : kAttributes) {
        const OstValue value = device.getSVAttributeAsOstValue(getAddress(), attribute.id, consoleAddress());
        names.emplace_back(attribute.name);
        values.push_back(value.toString());
    }
}

} // namespace Sarn
