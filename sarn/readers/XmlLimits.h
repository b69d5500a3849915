#pragma once

#include "sarn/readers/XmlElement.h"

namespace Sarn {

// The most elements (width x height, a 0 counting as 1) a parameter read from a definition
// document may have: a document cannot ask for an allocation beyond it. The largest parameter the
// shipped definitions describe is far below it.
constexpr unsigned long long maxXmlParameterElements = 1ull << 20;

// Throws XmlException "Parameter size <w> x <h> of element <tag> exceeds 1048576 elements" when
// the size is beyond maxXmlParameterElements.
void checkXmlParameterSize(const XmlElement& element, unsigned width, unsigned height);

} // namespace Sarn
