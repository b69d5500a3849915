#pragma once

namespace Ostrel3 {

// How the protocol stack's repeated-condition reports (floods, failed sends, stray blocks) close
// a condition still going on when the stack stops: networking stops then, whether the
// application quits or starts it again (after new Wi-Fi settings, for example).
inline constexpr const char* StoppedWithNetworking = "stopped with networking";

} // namespace Ostrel3
