#pragma once

#include <string>

namespace Ostrel3 {

// Names the calling thread for debuggers, top and crash reports. The system keeps at most
// 15 bytes of a name; longer names are cut. Without system support it does nothing.
void NameCurrentThread(const std::string& name);

// The calling thread's name as the system keeps it; empty without system support.
std::string CurrentThreadName();

} // namespace Ostrel3
