#include "sarn/readers/XmlLimits.h"

#include <string>

namespace Sarn {

void checkXmlParameterSize(const XmlElement& element, unsigned width, unsigned height)
{
    const unsigned long long elements =
        static_cast<unsigned long long>(width == 0 ? 1 : width) * (height == 0 ? 1 : height);
    if (elements > maxXmlParameterElements) {
        throw XmlException("Parameter size " + std::to_string(width) + " x " + std::to_string(height) +
                           " of element <" + element.name() + "> exceeds " +
                           std::to_string(maxXmlParameterElements) + " elements");
    }
}

} // namespace Sarn
