#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace FirmwareStoreFuzz {

// Reads the bytes as what the firmware store sends, the way the firmware service does. The first
// byte picks the file (modulo three), the rest is its content:
//  0  the "version" file: the cleaned version holds no whitespace, is never empty (the stored
//     version stands in) and is no web page;
//  1  the "md5" file: the digest is empty or 32 lowercase hexadecimal characters, and a digest
//     of the bytes written as a store may write it (upper case, blanks, line end) reads back;
//  2  two version texts split at the first line end: their comparison is antisymmetric and each
//     is the same as itself.
// Returns what broke, or an empty text.
std::string checkStoreBytes(const std::uint8_t* data, std::size_t size);

} // namespace FirmwareStoreFuzz
