#pragma once

namespace Sarn {

// Builds the 27 control laws of the signal-processing family and registers each with the
// control-law factory under its SV class id and name (2500, 2505 and 2700 to 2724: "VomoDelay",
// "VomoCrossOverFrequency", "VomoPeqFrequency", "VomoLinearGain", "KavrelLevelGain" ...). Called
// once at start-up, after the factory has started and before any device definition is read; a
// second call replaces every law.
void add_VomoControlLaws();

} // namespace Sarn
