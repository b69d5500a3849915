#pragma once

#include "FuzzApplication.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace VenueDocumentFuzz {

// Reads the bytes as a venue file, the way the file service loads a venue into the loudspeaker
// system (a private venue folder, the shipped loudspeaker definitions), and checks what the
// system made of it:
// - no position holds more loudspeakers than it allows, and every loudspeaker of the venue sits
//   in exactly one of them;
// - the venue written back is a document of "FileVersion" "1.0" with one record per placed
//   loudspeaker, and reading that gives the same layout and the same text again;
// - nothing but the venue folder's own files is written;
// - emptying the layout afterwards leaves no loudspeaker model or device view of the venue.
// Returns what broke, or an empty text. Needs a Qt application object.
std::string checkVenueBytes(const std::uint8_t* data, std::size_t size);

// Shuts down the loudspeaker system and the framework that checkVenueBytes started (a later check
// starts them again).
void release();

// The fuzz target's set-up: the object layer's application (NestraFuzz::startApplication), with
// Qt's default logging category made at once (Qt warns about its own thread storage while the
// application object goes at exit, and making the category only then reads Qt's resources after
// they are gone), and the loudspeaker system, released at exit before the state it uses goes.
void startApplication(int* argc, char*** argv);

} // namespace VenueDocumentFuzz
