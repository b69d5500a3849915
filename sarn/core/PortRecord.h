#pragma once

#include "sarn/streams/OstString.h"

namespace Sarn {

class OstStream;

// The name and port type that every port definition streams after its member part.
void writePortRecord(OstStream& stream, const OstString& name, unsigned portType);
// Reads both before either is stored: a failed read leaves name and port type as they were.
void readPortRecord(OstStream& stream, OstString& name, unsigned& portType);

} // namespace Sarn
