#include "StreamBytes.h"

#include "sarn/core/LocalSVAddress.h"
#include "sarn/core/OstValue.h"
#include "sarn/streams/OstRecordReader.h"
#include "sarn/streams/OstRecordWriter.h"
#include "sarn/typed/FastOstValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Sarn;
using SarnTest::Bytes;
using SarnTest::hexText;

namespace {

// A stream without a put area that keeps what its virtual writers give it: every item goes
// through the item writers one by one, the form a record must match.
class ByteSink : public OstStream
{
public:
    explicit ByteSink(unsigned encoding = 0)
        : m_encoding(encoding)
    {}
    void write(const void* data, unsigned length) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + length);
        m_writeCounter += length;
    }
    unsigned getProperty(unsigned key) const override
    {
        return key == 1 ? m_encoding : OstStream::getProperty(key);
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    unsigned m_encoding;
    Bytes m_bytes;
};

// A memory stream of a given capacity and string encoding.
class SizedStream : public OstMemoryStream
{
public:
    SizedStream(unsigned capacity, unsigned encoding)
        : OstMemoryStream(capacity)
        , m_encoding(encoding)
    {}
    unsigned getProperty(unsigned key) const override
    {
        return key == 1 ? m_encoding : OstMemoryStream::getProperty(key);
    }

private:
    unsigned m_encoding;
};

OstBlock bytesBlock(std::size_t size, unsigned char first)
{
    OstBlock block(size, 0);
    for (std::size_t i = 0; i < size; ++i) {
        block[i] = static_cast<unsigned char>(first + i);
    }
    return block;
}

// An address, fields, one value of each type (small ones next to wide ones, so that the put
// area ends inside items at many places) and values held outside an OstValue's own storage.
struct MixedRecord
{
    LocalSVAddress address{3, 0x01020304u, 0x0506};
    std::vector<OstValue> values{
        OstValue(static_cast<signed char>(-3)),
        OstValue(static_cast<unsigned char>(200)),
        OstValue(static_cast<short>(-2)),
        OstValue(static_cast<unsigned short>(258)),
        OstValue(-2),
        OstValue(0x01020304u),
        OstValue(1.5f),
        OstValue(-2.0),
        OstValue(bytesBlock(3, 0x10)),
        OstValue(OstString("Main Left Gain")),
        OstValue(-5000000000LL),
        OstValue(0x8877665544332211ULL),
        OstValue(OstBigBlock{7, 8, 9}),
        OstValue(OstUnits{-3.0}),
        OstValue(OstPercent{0.5}),
        OstValue(OstError{5}),
        OstValue(OstString("")),
        OstValue(bytesBlock(40, 0x20)),
    };
    FastOstValue<unsigned char> fastByte{static_cast<unsigned char>(0xAB)};
    FastOstValue<double> fastDouble{0.25};

    void write(OstRecordWriter& record) const
    {
        record << address;
        record.putFields(static_cast<std::uint8_t>(1), static_cast<std::uint64_t>(0x1122334455667788ULL));
        for (const OstValue& value : values) {
            record << value;
        }
        record << fastByte << fastDouble;
    }

    // The same items through the stream's own writers.
    void writeItemByItem(OstStream& stream) const
    {
        stream.writeOstUWord(address.svId);
        stream.writeOstUByte(address.vdId);
        stream.writeOstULong(address.objectId);
        stream.writeOstUByte(1);
        stream.writeOstULong64(0x1122334455667788ULL);
        for (const OstValue& value : values) {
            writeValue(stream, value);
        }
        writeValue(stream, fastByte);
        writeValue(stream, fastDouble);
    }

    void read(OstRecordReader& record)
    {
        record >> address;
        std::uint8_t small = 0;
        std::uint64_t wide = 0;
        record.getFields(small, wide);
        EXPECT_EQ(small, 1u);
        EXPECT_EQ(wide, 0x1122334455667788ULL);
        for (OstValue& value : values) {
            record >> value;
        }
        record >> fastByte >> fastDouble;
    }

    bool operator==(const MixedRecord& other) const
    {
        return address == other.address && values == other.values && fastByte == other.fastByte &&
               fastDouble == other.fastDouble;
    }

    static void writeValue(OstStream& stream, const OstValue& value)
    {
        stream.writeOstUByte(static_cast<unsigned char>(value.getOstDataType()));
        dispatchKnownDataType(value.getOstDataType(), [&](auto tag) {
            using T = typename decltype(tag)::type;
            OstTypeTraits<T>::write(stream, value.get<T>());
        });
    }
};

} // namespace

// A record has the bytes and counts of its items written one by one, wherever the put area
// ends (inside which item, or with room for all), in both string encodings that differ, and
// on a stream that has no put area at all.
TEST(OstRecordWriter, ARecordIsItsItemsOneByOneWhereverTheRoomEnds)
{
    const MixedRecord record;
    for (unsigned encoding : {0u, 1u}) {
        ByteSink reference(encoding);
        record.writeItemByItem(reference);
        const std::string expected = hexText(reference.bytes());

        for (unsigned capacity = 1; capacity <= reference.bytes().size() + 16; ++capacity) {
            SCOPED_TRACE("encoding " + std::to_string(encoding) + ", capacity " + std::to_string(capacity));
            SizedStream stream(capacity, encoding);
            stream.writeOstUWord(0xCAFE); // a record goes after what the stream holds
            {
                OstRecordWriter writer(stream);
                record.write(writer);
            }
            EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), "CA FE " + expected);
            EXPECT_EQ(stream.getWriteCounter(), stream.getSize());
            stream.writeOstUWord(0xBEEF); // and the stream goes on after it
            EXPECT_EQ(hexText(SarnTest::bytesOf(stream)), "CA FE " + expected + " BE EF");
        }

        ByteSink sink(encoding);
        {
            OstRecordWriter writer(sink);
            record.write(writer);
        }
        EXPECT_EQ(hexText(sink.bytes()), expected);
        EXPECT_EQ(sink.getWriteCounter(), reference.getWriteCounter());
    }
}

// An item the stream refuses ends the record with the exception: what came before it is in
// the stream and counted, nothing of the item's length or bytes nor of what follows it, and the
// stream goes on from its own position.
TEST(OstRecordWriter, ARefusedItemLeavesTheItemsBeforeIt)
{
    for (unsigned capacity : {4u, 64u, 100000u}) {
        SCOPED_TRACE(capacity);
        OstMemoryStream stream(capacity);
        try {
            OstRecordWriter writer(stream);
            writer.putFields(static_cast<std::uint32_t>(7));
            writer << OstValue(static_cast<unsigned char>(9));
            writer << OstValue(bytesBlock(0x10000, 0)); // one byte more than a Block's length counts
            writer << OstValue(1);
            ADD_FAILURE() << "no exception";
        } catch (const OstStreamWriteException&) {
        }
        const Bytes held = SarnTest::bytesOf(stream);
        ASSERT_GE(held.size(), 6u);
        EXPECT_EQ(hexText(Bytes(held.begin(), held.begin() + 6)), "00 00 00 07 01 09");
        EXPECT_LE(held.size(), 7u); // at most the refused value's type code
        EXPECT_EQ(stream.getWriteCounter(), stream.getSize());

        stream << OstValue(static_cast<unsigned short>(0x0102));
        EXPECT_EQ(stream.getSize(), held.size() + 3);
        EXPECT_EQ(hexText(Bytes(stream.getData() + held.size(), stream.getData() + stream.getSize())),
                  "03 01 02");
        EXPECT_EQ(stream.getWriteCounter(), stream.getSize());
    }
}

// A record reads back what was written, into values of the same types (read in place) and of
// other types, wherever the get area ends: the stream's inline writes leave its get area short of
// the data, and the reader goes on through the stream's own reads, which catch up.
TEST(OstRecordReader, ARecordReadsBackWhereverTheAreaEnds)
{
    const MixedRecord written;
    OstMemoryStream whole;
    {
        OstRecordWriter writer(whole);
        written.write(writer);
    }
    const Bytes bytes = SarnTest::bytesOf(whole);

    for (std::size_t areaEnd = 0; areaEnd <= bytes.size(); ++areaEnd) {
        SCOPED_TRACE("area ends at " + std::to_string(areaEnd));
        for (bool sameTypes : {true, false}) {
            OstMemoryStream stream(static_cast<unsigned>(bytes.size()) + 16);
            stream.write(bytes.data(), static_cast<unsigned>(areaEnd));
            for (std::size_t i = areaEnd; i < bytes.size(); ++i) {
                stream.putOstUByte(bytes[i]); // beyond the get area
            }
            MixedRecord read;
            read.address = LocalSVAddress(9, 9, 9);
            for (OstValue& value : read.values) {
                value = sameTypes ? OstValue(value.getOstDataType()) : OstValue(OstString("other"));
            }
            read.fastByte = FastOstValue<unsigned char>(static_cast<unsigned char>(0));
            read.fastDouble = FastOstValue<double>(0.0);
            {
                OstRecordReader reader(stream);
                read.read(reader);
            }
            EXPECT_TRUE(read == written);
            EXPECT_EQ(stream.available(), 0u);
            EXPECT_EQ(stream.getReadCounter(), bytes.size());
        }
    }
}

// Data that ends inside a record fails as the stream's own reads do: the value being read
// keeps its content, and an address cut short names the offset where the data ended.
TEST(OstRecordReader, DataThatEndsInsideARecordFailsLikeTheStreamsReads)
{
    OstMemoryStream whole;
    {
        OstRecordWriter writer(whole);
        writer << OstValue(-6.5f) << OstValue(OstString("Gain")) << LocalSVAddress(1, 2, 3);
    }
    const Bytes bytes = SarnTest::bytesOf(whole); // 5 + 9 + 7 bytes
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        OstMemoryStream stream;
        stream.write(bytes.data(), static_cast<unsigned>(cut));
        OstValue number(1.0f);
        OstValue text(OstString("kept"));
        LocalSVAddress address;
        try {
            OstRecordReader reader(stream);
            reader >> number >> text >> address;
            ADD_FAILURE() << "no exception";
        } catch (const OstStreamReadException& e) {
            if (cut >= 14) {
                EXPECT_EQ(std::string(e.what()), "Stream read error at offset " + std::to_string(cut));
            }
        }
        EXPECT_TRUE(number == (cut >= 5 ? OstValue(-6.5f) : OstValue(1.0f)));
        EXPECT_TRUE(text == (cut >= 14 ? OstValue(OstString("Gain")) : OstValue(OstString("kept"))));
    }
}
