#pragma once

namespace Sarn {

// Builds the 180 control laws of the amplifier family and registers each with the control-law
// factory under its SV class id (512 to 1091) and class name ("TesraGain" 581, "SVGenericOnOff"
// 512 ...). Every id and every name is registered once. Called once at start-up, after the
// framework's start-up and before the signal-processor platform's table; a second call replaces
// every law.
void addTesraControlLaws();

} // namespace Sarn
