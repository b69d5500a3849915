#pragma once

#include "ostrellibrary/codec/ByteVector.h"
#include "ostrellibrary/values/BaseValueGroup.h"
#include "ostrellibrary/values/RecordPool.h"
#include "ostrellibrary/values/SVIDValueString.h"

#include <memory>

namespace ostrellibrary {

// How the messages read the entries of their lists. Each reads one entry at position, makes it
// in the list's record pool and advances the position; the typed readers return null for a data type code the
// library does not know, having read only the id and the code (the entry is dropped and the next one starts
// right after the code).
namespace EntryReaders {

// An id alone (UWord), as a BaseValueGroup.
PooledRecord<BaseValueGroup> readId(const ByteVector& bytes, std::size_t& position, RecordPool& pool);
// An SV id and a 16-bit percentage, as an SVIDValue.
PooledRecord<BaseValueGroup> readSVIDValue(const ByteVector& bytes, std::size_t& position, RecordPool& pool);
// An SV id, a data type code and the value, as the SVInfo of the code's type.
PooledRecord<BaseValueGroup> readSVInfo(const ByteVector& bytes, std::size_t& position, RecordPool& pool);
// An attribute id, a data type code and the value, as the AttributeInfo of the code's type.
PooledRecord<BaseValueGroup> readAttributeInfo(const ByteVector& bytes, std::size_t& position,
                                               RecordPool& pool);
// An SV id alone, as an SVIDValueString with an empty text (the value-string request).
PooledRecord<SVIDValueString> readValueStringRequest(const ByteVector& bytes, std::size_t& position,
                                                     RecordPool& pool);

} // namespace EntryReaders
} // namespace ostrellibrary
