#pragma once

namespace Sarn {

// Builds the 56 control laws of the networked signal-processor platform and registers each with
// the control-law factory under its SV class id (105 to 140 without 108, and 900 to 920) and name
// ("BrimelGain" 106, "BrimelRatio" 119 ...). Five ids share the name "BrimelFreeMemory", which
// leads to the last of them, 917. Called once at start-up, after the amplifier family's table and
// before the signal-processing family's; a second call replaces every law.
void addBrimelControlLaws();

} // namespace Sarn
