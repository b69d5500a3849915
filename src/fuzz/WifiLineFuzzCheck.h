#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace WifiLineFuzz {

// A network name and a password as the Wi-Fi screen hands them to the application state (the
// first byte picks the security, modulo three, and how many bytes the name takes, a third of
// it; the rest is the password; both read as UTF-8). Either the application refuses them with a
// reason, or the line it writes for each loudspeaker, framed and tokenized as a test
// loudspeaker reads it, names exactly that network: the same bytes of name and password, the
// security word, and the lead mark only where it was sent. Of the names and passwords whose
// characters travel unchanged, the application refuses for WPA2 exactly those the
// loudspeaker's network client, counting bytes, would not join with.
// Returns what broke, or an empty text.
std::string checkFieldBytes(const std::uint8_t* data, std::size_t size);

} // namespace WifiLineFuzz
