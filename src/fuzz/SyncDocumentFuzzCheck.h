#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SyncDocumentFuzz {

// Reads the bytes as the JSON text of a loudspeaker's sync reply, the way the bridge does before
// it writes the values into the loudspeaker's device, and checks the pairs it made: every path
// is "\\", a virtual device, "\", an object, "\SV\" and a state variable, each name free of
// backslashes; the pairs come in ascending order; there are no more of them than bytes.
// Returns what broke, or an empty text.
std::string checkSyncBytes(const std::uint8_t* data, std::size_t size);

} // namespace SyncDocumentFuzz
