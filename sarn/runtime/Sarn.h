#pragma once

namespace Sarn {

// Brings up the framework's process-wide registries, in order: the script manager, the
// control-law factory, the processing-object factory and the VD factory. Called once by
// the application object before the first device is built.
void startup();

// Takes the registries down again: control-law factory, processing-object factory, VD
// factory, script manager. Called once when the application quits.
void shutdown();

} // namespace Sarn
