#pragma once

#include <boost/uuid/uuid.hpp>

#include <string>

namespace Ostrel3 {

// A node's 16-byte identity as the protocol writes it: two lower-case hexadecimal
// characters per byte, with "-" after the 4th, 6th, 8th and 10th byte.
std::string UuidToText(const boost::uuids::uuid& uuid);

// Reads a text with the Boost UUID string reader; false (and the uuid unchanged) when the
// reader rejects it. A null text is rejected.
bool UuidFromText(const char* text, boost::uuids::uuid& uuid);

} // namespace Ostrel3
