#pragma once

#include "sarn/core/OstTypeTraits.h"
#include "sarn/streams/OstBigBlock.h"
#include "sarn/streams/OstBlock.h"
#include "sarn/streams/OstString.h"

#include <string>
#include <type_traits>

namespace Sarn {

// The typed text read of the XML layer: how an attribute or element text becomes a value of one
// of the value types. Returns false when the text does not convert; out is then unchanged.
//
//   String:                the text whole.
//   Byte, UByte:           a decimal number read as a signed (Byte) or unsigned (UByte) 16-bit
//                          number, of which the low 8 bits are kept ("300" as UByte gives 44,
//                          never a character code); no number, or one beyond 16 bits, fails.
//   the other numbers:     standard formatted input in the C locale: leading blanks skipped,
//                          decimal, characters after the number ignored ("12abc" gives 12); no
//                          number, or one outside the type, fails.
//   Block, BigBlock:       the text up to its first line break in the block text form; never
//                          fails.
template <typename T>
bool readXmlText(const std::string& text, T& out);

// The name of T in conversion messages ("UWord", "Float32", ...).
template <typename T>
const char* xmlTypeName()
{
    return OstTypeTraits<T>::name;
}

} // namespace Sarn
