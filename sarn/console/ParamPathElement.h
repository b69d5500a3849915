#pragma once

#include "sarn/console/AddressedPathElement.h"
#include "sarn/core/LocalDeviceAbstractionAddress.h"
#include "sarn/streams/DAParameterIndex.h"

namespace Sarn {

// One parameter of a device abstraction. It lists its elements, rows outermost, named "[x]" when
// it is wider than one and "{y}" when it is higher than one; it has no children (a token pushes
// nothing and reports nothing).
class ParamPathElement : public AddressedPathElement<LocalDeviceAbstractionAddress>
{
public:
    // Which of a path's three parameter elements holds it; a walk makes only WholeParameter.
    enum ElementType
    {
        WholeParameter = 0,
        Row = 1,
        SingleValue = 2,
    };

    using AddressedPathElement::init;
    void init(const LocalDeviceAbstractionAddress& address, unsigned int parameterId,
              const DAParameterIndex& index, ElementType type, const OstString& name,
              ConsolePathElement* parent, Console* console, unsigned int deviceId);

    unsigned int getParameterId() const { return m_parameterId; }
    const DAParameterIndex& getIndex() const { return m_index; }
    ElementType getElementType() const { return m_type; }

    void addToPath(ConsolePath& path) const override;
    void getChild(const ConsoleString& token, ConsolePath& path) override;
    void listChildren(std::vector<OstString>& names, std::vector<OstString>& values) override;

private:
    unsigned int m_parameterId = 0;
    DAParameterIndex m_index;
    ElementType m_type = WholeParameter;
};

} // namespace Sarn
