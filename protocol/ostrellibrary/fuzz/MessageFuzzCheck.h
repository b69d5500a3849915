#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace OstrelFuzz {

// Feeds one input to the message decoder and checks what a decoded message must satisfy: the
// decoder fails only with the library's decode error; a decoded message measures its payload as
// it writes it; and what it writes decodes again to a message of the same class that writes the
// same bytes (all but the sequence number). Returns what was violated, empty when nothing was.
std::string checkMessageBytes(const std::uint8_t* data, std::size_t size);

} // namespace OstrelFuzz
