#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace TestLoudspeakerFuzz {

// What a test loudspeaker reads from outside, the same bytes every way: as its identity file, as
// its settings file and as an image it took. An identity it accepts has a UUID other than the nil
// one and a version, and the text it writes for it reads back as the same identity; settings it
// accepts hold only paths and values the protocol carries unchanged and read back as themselves
// once written, and each value names itself as a loudspeaker's value and says why it names
// another none; a version it finds in an image is one, and an image made with it gives it back.
// Returns what broke, or an empty text.
std::string checkFileBytes(const std::uint8_t* data, std::size_t size);

} // namespace TestLoudspeakerFuzz
