#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SarnFuzz {

// Starts the framework with the signal-processing laws, as the application does before it
// reads its definitions: the set-up of the targets for the definition readers.
void startFramework(int* argc, char*** argv);

// Reads a stream made of the input the way a received or loaded stream is read, and checks
// that reading fails only with the framework's exceptions, never allocates beyond what the
// input can hold, and leaves a target whose read failed unchanged.
//
// Input: one byte n, then n operation bytes (each picks the next read: string, block, big
// block, lists of strings, values and lists of values, numbers, a line), then the stream's
// bytes, header first. Returns what was violated, empty when nothing was.
std::string checkStreamBytes(const std::uint8_t* data, std::size_t size);

// Reads the input as the text of a value of every type and checks that block texts stay
// within what their type holds and read back from their own text form to the same bytes,
// and that integer texts read back from their own text form to the same number.
// Returns what was violated, empty when nothing was.
std::string checkValueText(const std::uint8_t* data, std::size_t size);

} // namespace SarnFuzz
