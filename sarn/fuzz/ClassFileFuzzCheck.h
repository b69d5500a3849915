#pragma once

#include "SarnFuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SarnFuzz {

// Reads the bytes as a class document (and, when its root is "Device", as the device element of a
// design) and returns what went wrong, or the empty text:
// - a failure must be a framework exception (SarnException), never anything else;
// - a class that was accepted is registered, and its structure survives its stream form
//   unchanged.
// The registered class is removed again. Documents with an "OnSvChangeScript" are passed over:
// that text runs in the script engine, which has its own tests.
std::string checkClassDocument(const std::uint8_t* data, std::size_t size);

} // namespace SarnFuzz
