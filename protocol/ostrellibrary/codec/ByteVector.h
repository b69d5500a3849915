#pragma once

#include <vector>

namespace ostrellibrary {

// The bytes of messages on the wire: encoders append to one, decoders read one through a position
// that they advance.
using ByteVector = std::vector<unsigned char>;

} // namespace ostrellibrary
