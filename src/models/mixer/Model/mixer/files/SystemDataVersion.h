#pragma once

namespace Nestra {

// The application version the system data files and the line-in strip's record carry.
constexpr const char* SystemDataAppVersion = "1.1.3";

} // namespace Nestra
