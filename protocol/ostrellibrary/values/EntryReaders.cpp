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
std::unique_ptr<BaseValueGroup> readTyped(const ByteVector& bytes, std::size_t& position)
{
    const auto id = readValue<unsigned short>(bytes, position);
    const auto dataType = readValue<unsigned char>(bytes, position);
    std::unique_ptr<BaseValueGroup> entry;
    visitDataType(dataType, [&](auto tag) {
        using T = typename decltype(tag)::type;
        entry = std::make_unique<Record<T>>(id, dataType, readValue<T>(bytes, position));
    });
    return entry;
}

} // namespace

std::unique_ptr<BaseValueGroup> readId(const ByteVector& bytes, std::size_t& position)
{
    return std::make_unique<BaseValueGroup>(readValue<unsigned short>(bytes, position));
}

std::unique_ptr<BaseValueGroup> readSVIDValue(const ByteVector& bytes, std::size_t& position)
{
    const auto svId = readValue<unsigned short>(bytes, position);
    return std::make_unique<SVIDValue>(svId, readValue<unsigned short>(bytes, position));
}

std::unique_ptr<BaseValueGroup> readSVInfo(const ByteVector& bytes, std::size_t& position)
{
    return readTyped<SVInfo>(bytes, position);
}

std::unique_ptr<BaseValueGroup> readAttributeInfo(const ByteVector& bytes, std::size_t& position)
{
    return readTyped<AttributeInfo>(bytes, position);
}

std::unique_ptr<SVIDValueString> readValueStringRequest(const ByteVector& bytes, std::size_t& position)
{
    return std::make_unique<SVIDValueString>(readValue<unsigned short>(bytes, position));
}

} // namespace ostrellibrary::EntryReaders
