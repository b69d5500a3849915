#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/values/BaseValueGroup.h"
#include "ostrellibrary/values/SVIDValueString.h"

#include <memory>

namespace ostrellibrary {

// How the messages read the entries of their lists. Each reads one entry at position and
// advances it; the typed readers return null for a data type code the library does not know,
// having read only the id and the code (the entry is dropped and the next one starts right
// after the code).
namespace EntryReaders {

// An id alone (UWord), as a BaseValueGroup.
std::unique_ptr<BaseValueGroup> readId(const ByteVector& bytes, std::size_t& position);
// An SV id and a 16-bit percentage, as an SVIDValue.
std::unique_ptr<BaseValueGroup> readSVIDValue(const ByteVector& bytes, std::size_t& position);
// An SV id, a data type code and the value, as the SVInfo of the code's type.
std::unique_ptr<BaseValueGroup> readSVInfo(const ByteVector& bytes, std::size_t& position);
// An attribute id, a data type code and the value, as the AttributeInfo of the code's type.
std::unique_ptr<BaseValueGroup> readAttributeInfo(const ByteVector& bytes, std::size_t& position);
// An SV id alone, as an SVIDValueString with an empty text (the value-string request).
std::unique_ptr<SVIDValueString> readValueStringRequest(const ByteVector& bytes, std::size_t& position);

} // namespace EntryReaders
} // namespace ostrellibrary
