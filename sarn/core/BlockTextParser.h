#pragma once

#include <cstddef>

namespace Sarn {

class OstBigBlock;
class OstBlock;
class OstString;

// The text grammars of the byte blocks. Each parse empties the block, then appends items until
// the text is used up or an item cannot be read; the bytes of the items before it stay.
//
// Block: items separated by blanks. An item is a number, or "(" type ")" number, where the type
// is the longest of Byte, UByte, Word, UWord, Long, ULong, Long64, ULong64, Float32, Float64 with
// which the text in parentheses begins (none: UByte). The number is appended big-endian in the
// type's width (Byte, UByte, Word, UWord and Long read as signed 32-bit integers cut to their
// width; floats as their IEEE bits). After an item, "[" count "]" (blanks allowed) repeats it.
// So "(Word)258" gives 01 02 and "7[3]" gives 07 07 07. An item that would take the block beyond
// 65,535 bytes, the most a Block can carry on a stream, ends the parse.
//
// BigBlock: signed 32-bit numbers, each appending its low 8 bits; "[" count "]" must follow the
// number directly, and no blank may stand before the "]". "1 2[2]" gives 01 02 02. An item that
// would take the block beyond MaxBigBlockBytes ends the parse.
//
// In both, a repeat count with a minus sign is malformed and ends the parse.
class BlockTextParser
{
public:
    // The most a BigBlock read from text holds (16 MiB).
    static constexpr std::size_t MaxBigBlockBytes = std::size_t(16) << 20;

    static void parse(OstBlock& block, const OstString& text);
    static void parse(OstBigBlock& block, const OstString& text);
};

} // namespace Sarn
