#include "ostrellibrary/values/EntryReaders.h"

#include "ostrellibrary/codec/BIGBLOCK.h"
#include "ostrellibrary/codec/DataType.h"
#include "ostrellibrary/codec/STRING.h"
#include "ostrellibrary/values/AttributeInfo.h"
#include "ostrellibrary/values/SVIDValue.h"
#include "ostrellibrary/values/SVInfo.h"

namespace ostrellibrary::EntryReaders {

namespace {

template <template <class> class Record>
PooledRecord<BaseValueGroup> readTyped(const ByteVector& bytes, std::size_t& position, RecordPool& pool)
{
    const auto id = readValue<unsigned short>(bytes, position);
    const auto dataType = readValue<unsigned char>(bytes, position);
    PooledRecord<BaseValueGroup> entry;
    visitDataType(dataType, [&](auto tag) {
        using T = typename decltype(tag)::type;
        entry = makePooled<BaseValueGroup, Record<T>>(pool, id, dataType, readValue<T>(bytes, position));
    });
    return entry;
}

} // namespace

PooledRecord<BaseValueGroup> readId(const ByteVector& bytes, std::size_t& position, RecordPool& pool)
{
    return makePooled<BaseValueGroup, BaseValueGroup>(pool, readValue<unsigned short>(bytes, position));
}

PooledRecord<BaseValueGroup> readSVIDValue(const ByteVector& bytes, std::size_t& position, RecordPool& pool)
{
    const auto svId = readValue<unsigned short>(bytes, position);
    return makePooled<BaseValueGroup, SVIDValue>(pool, svId, readValue<unsigned short>(bytes, position));
}

PooledRecord<BaseValueGroup> readSVInfo(const ByteVector& bytes, std::size_t& position, RecordPool& pool)
{
    return readTyped<SVInfo>(bytes, position, pool);
}

PooledRecord<BaseValueGroup> readAttributeInfo(const ByteVector& bytes, std::size_t& position,
                                               RecordPool& pool)
{
    return readTyped<AttributeInfo>(bytes, position, pool);
}

PooledRecord<SVIDValueString> readValueStringRequest(const ByteVector& bytes, std::size_t& position,
                                                     RecordPool& pool)
{
    return makePooled<SVIDValueString, SVIDValueString>(pool, readValue<unsigned short>(bytes, position));
}

} // namespace ostrellibrary::EntryReaders
