#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace JsonGuardFuzz {

// Reads the bytes through the JSON guard (JsonDocumentReader) two ways:
//  - as a whole document: one the guard takes is what Qt reads, and no object in it lost a
//    member to a repeated key (it holds as many members as JsonCpp reads);
//  - as the spellings of two keys of one object, {"<k1>":{"x":[1]},"<k2>":2}, the first byte
//    saying how many bytes the first spelling takes: when Qt reads each spelling alone as one
//    key, the object is refused as repeating a key exactly when Qt takes the two for one key
//    (of {"<k1>":0,"<k2>":1} it keeps one member), unless a spelling is no JSON Qt reads as it
//    is (an escape JSON does not have, half of a surrogate pair, a zero byte).
// Returns what broke, or an empty text.
std::string checkJsonBytes(const std::uint8_t* data, std::size_t size);

} // namespace JsonGuardFuzz
