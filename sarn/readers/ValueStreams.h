#pragma once

#include "sarn/core/OstError.h"
#include "sarn/core/OstPercent.h"
#include "sarn/core/OstUnits.h"
#include "sarn/streams/OstBlock.h"

#include <istream>
#include <ostream>

namespace Sarn {

// The text forms the definition readers use for the value types a standard stream handles
// wrongly (8-bit numbers, which it takes for characters) or not at all (the wrappers). They live
// in their own namespace, so only code that asks for them ("using namespace
// Sarn::ValueStreams;") changes how it prints an 8-bit number.
namespace ValueStreams {

// An unsigned (signed) 16-bit number; one outside 0..255 (-128..127) throws SarnException
// "Could not convert "<number>" to target type". No number at all sets the stream's fail state
// and stores 0.
std::istream& operator>>(std::istream& in, unsigned char& value);
std::istream& operator>>(std::istream& in, signed char& value);
// The rest of the line (its line feed consumed) in the block text form; the stream stays good.
std::istream& operator>>(std::istream& in, OstBlock& value);
std::istream& operator>>(std::istream& in, OstUnits& value);
std::istream& operator>>(std::istream& in, OstPercent& value);
std::istream& operator>>(std::istream& in, OstError& value);

// 8-bit numbers in decimal; a block as its bytes in decimal joined by ","; the wrappers as their
// number under the stream's formatting.
std::ostream& operator<<(std::ostream& out, const unsigned char& value);
std::ostream& operator<<(std::ostream& out, const signed char& value);
std::ostream& operator<<(std::ostream& out, const OstBlock& value);
std::ostream& operator<<(std::ostream& out, const OstUnits& value);
std::ostream& operator<<(std::ostream& out, const OstPercent& value);
std::ostream& operator<<(std::ostream& out, const OstError& value);

} // namespace ValueStreams
} // namespace Sarn
