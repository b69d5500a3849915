#include "sarn/console/SvEnumsPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/streams/SarnException.h"

namespace Sarn {

void SvEnumsPathElement::init(const LocalSVAddress& address, ConsolePathElement* parent, Console* console,
                              unsigned int deviceId)
{
    initAddressed(address, ConsoleTexts::EN, parent, console, deviceId);
}

void SvEnumsPathElement::addToPath(ConsolePath& path) const
{
    path.addEnums(getDeviceId(), getAddress());
}

void SvEnumsPathElement::getChild(const ConsoleString&, ConsolePath&)
{
    throw ConsoleException("Enum not found");
}

void SvEnumsPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    listParent(names, values);
    const std::vector<OstString> texts = deviceInterface().getSVEnums(getAddress(), consoleAddress());
    for (std::size_t index = 0; index < texts.size(); ++index) {
        names.push_back(texts[index]);
        values.push_back(toString(static_cast<unsigned>(index)));
    }
}

} // namespace Sarn
