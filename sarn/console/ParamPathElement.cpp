#include "sarn/console/ParamPathElement.h"

#include "sarn/console/ConsolePath.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/OstInterface.h"

namespace Sarn {

void ParamPathElement::init(const LocalDeviceAbstractionAddress& address, unsigned int parameterId,
                            const DAParameterIndex& index, ElementType type, const OstString& name,
                            ConsolePathElement* parent, Console* console, unsigned int deviceId)
{
    m_parameterId = parameterId;
    m_index = index;
    m_type = type;
    initAddressed(address, name, parent, console, deviceId);
}

void ParamPathElement::addToPath(ConsolePath& path) const
{
    switch (m_type) {
    case Row:
        path.addParamRow(getDeviceId(), getAddress(), m_parameterId, m_index, getName());
        break;
    case SingleValue:
        path.addParamValue(getDeviceId(), getAddress(), m_parameterId, m_index, getName());
        break;
    case WholeParameter:
        path.addParam(getDeviceId(), getAddress(), m_parameterId, getName());
        break;
    }
}

void ParamPathElement::getChild(const ConsoleString&, ConsolePath&)
{
    // A parameter has no children; the token is left unreported.
}

void ParamPathElement::listChildren(std::vector<OstString>& names, std::vector<OstString>& values)
{
    OstInterface& device = deviceInterface();
    const DAParameterIndex size =
        device.getDAParameterDimensions(getAddress(), m_parameterId, internalAddress());
    for (unsigned int y = 0; y < size.y; ++y) {
        for (unsigned int x = 0; x < size.x; ++x) {
            OstString name;
            if (size.x > 1) {
                name += "[" + toString(x) + "]";
            }
            if (size.y > 1) {
                name += "{" + toString(y) + "}";
            }
            names.push_back(std::move(name));
            values.push_back(device
                                 .getDAParameterValueAsOstValue(getAddress(), m_parameterId,
                                                                DAParameterIndex(x, y), consoleAddress())
                                 .toString());
        }
    }
}

} // namespace Sarn
