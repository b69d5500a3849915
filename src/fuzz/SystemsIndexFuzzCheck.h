#pragma once

#include "FuzzApplication.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SystemsIndexFuzz {

// Reads the bytes as the saved-systems index "mySystems.json" of a private data folder, the
// way the application does at start, and checks what the list made of it:
// - row 0 is "Create New System", the count matches the rows;
// - every stored system has a plain name, unique in the list, whose folder is a direct child
//   of the systems folder and exists; nothing outside the systems folder is touched;
// - each last-system index is -1 or a row of its kind;
// - the index written back reads as the same list.
// Returns what broke, or an empty text. Needs a Qt application object.
std::string checkIndexBytes(const std::uint8_t* data, std::size_t size);

} // namespace SystemsIndexFuzz
