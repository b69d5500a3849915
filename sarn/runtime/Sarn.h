#pragma once

#include "sarn/core/OstDataType.h"

namespace Sarn {

class OstTypeFactoryBase;

// Brings up the framework's process-wide registries, in order: the script manager, the
// control-law factory, the processing-object factory and the VD factory. Called once by
// the application object before the first device is built.
void startup();

// Takes the registries down again: control-law factory, processing-object factory, VD
// factory, script manager. Called once when the application quits.
void shutdown();

// The factory of a value type: the same object on every call, made on first use (safe against
// concurrent first use) and never deleted. UnknownTypeException "Unknown Ostrel type" for a code
// outside the sixteen. The type factories need no start-up and outlive shutdown.
const OstTypeFactoryBase& getTypeFactory(OstDataType code);

// The type's name ("Byte" ... "Error"), or "UNKNOWN" for a code outside the sixteen; never throws.
const char* getDataTypeName(OstDataType code);

} // namespace Sarn
