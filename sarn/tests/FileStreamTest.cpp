/*
 * Writes and reads real files under HOME and compares their raw bytes, the exceptions thrown and
 * the text printed to stdout. Bytes go in through an output stream or the raw helpers, and come
 * back through an input stream or as hex text. An output stream must leave an existing file alone
 * until it finishes, by close() or by its destructor. One test injects faults into the shared
 * AtomicFileWriter, so it has to clear them again before it goes on.
 */
#include "StreamBytes.h"

#include "sarn/streams/OstFileInputStream.h"
#include "sarn/streams/OstFileOutputStream.h"
#include "sarn/streams/OstString.h"
#include "sarn/streams/SarnException.h"

#include "common/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace Sarn;
using SarnTest::hexText;

namespace {

// A file name in the test's private home.
std::string pathFor(const std::string& name)
{
    return std::string(std::getenv("HOME")) + "/" + name;
}

SarnTest::Bytes fileBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty result here, so a lost file shows up as a
    // mismatch in the comparison that follows.
    std::ifstream in(path, std::ios::binary);
    return SarnTest::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const SarnTest::Bytes& bytes)
{
    // The stream is closed when the function returns, so the bytes are in the file before a test
    // opens it again.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(OstFileStreams, AFileBeginsWithItsHeaderAndReadsBack)
{
    const std::string path = pathFor("values.bin");
    {
        OstFileOutputStream out(path.c_str(), SarnTest::Properties{{1, 1}});
        out.writeOstString("ab");
        out.writeOstULong(7);
        out.close();
    }
    // The header takes 24 bytes: a 1, the count 2, then the pairs 0 to 11 and 1 to 1. The string
    // then takes six bytes and the number 7 four.
    EXPECT_EQ(hexText(fileBytes(path)),
              "00 00 00 01 00 00 00 02 00 00 00 00 00 00 00 0B 00 00 00 01 00 00 00 01 "
              "00 06 00 61 00 62 00 00 00 00 00 07");

    OstFileInputStream in(path.c_str());
    EXPECT_EQ(in.getProperty(0), 11u);
    EXPECT_EQ(in.getProperty(1), 1u);
    OstString text;
    in.readOstString(text);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(in.readOstULong(), 7u);
    EXPECT_THROW(in.readOstUByte(), OstStreamReadException);
    EXPECT_THROW(in.writeOstUByte(1), OstStreamWriteException);
}

TEST(OstFileStreams, MissingAndShortFilesFailWithTheirMessages)
{
    const std::string missing = pathFor("missing.bin");
    // The reason goes to stdout and not into the exception, so the capture has to start before the
    // constructor runs.
    testing::internal::CaptureStdout();
    EXPECT_THROW(OstFileInputStream in(missing.c_str()), OstStreamReadException);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Can't open file for input " + missing + " No such file or directory\n");

    const std::string shortFile = pathFor("short.bin");
    // Six bytes hold the leading 1 and only half of the count, so the header itself ends too
    // early.
    writeFile(shortFile, SarnTest::hex("00 00 00 01 00 00"));
    EXPECT_THROW(OstFileInputStream in(shortFile.c_str()), OstStreamReadException);

    const std::string newer = pathFor("newer.bin");
    // A complete header whose version is 12, one above the 11 that the streams write.
    writeFile(newer, SarnTest::hex("00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 0C"));
    EXPECT_THROW(OstFileInputStream in(newer.c_str()), OstStreamVersionException);

    const std::string noFolder = pathFor("no/such/folder.bin");
    testing::internal::CaptureStdout();
    EXPECT_THROW(OstFileOutputStream out(noFolder.c_str(), {}), OstStreamWriteException);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Can't open file for output " + noFolder + " No such file or directory\n");
}

TEST(OstFileStreams, ClosingTwiceReportsAndWritingAfterCloseFails)
{
    const std::string path = pathFor("closed.bin");
    OstFileOutputStream out(path.c_str(), {});
    EXPECT_THROW(out.readOstUByte(), OstStreamReadException);
    out.close();
    testing::internal::CaptureStdout();
    // The second close() prints its failure and does not throw, whereas the write after it must
    // throw.
    out.close();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't close file Bad file descriptor\n");
    EXPECT_THROW(out.writeOstUByte(1), OstStreamWriteException);
}

TEST(OstFileStreams, AFileIsReplacedOnlyWhenItsWriterFinishes)
{
    const std::string path = pathFor("venue.bin");
    writeFile(path, SarnTest::hex("01 02 03"));

    // A writer abandoned by an exception leaves the old file as it was, and no stray file.
    try {
        // The stream lives inside the try block, so it is destroyed during unwinding, before the
        // handler and the check below run.
        OstFileOutputStream out(path.c_str(), {});
        out.writeOstULong(42);
        throw std::runtime_error("serialisation failed half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(hexText(fileBytes(path)), "01 02 03");

    // While it writes, the old file stays; once it is done the new one takes its place.
    {
        // There is no close() here: leaving the block must finish the file, and flush() alone must
        // not replace it.
        OstFileOutputStream out(path.c_str(), {});
        out.writeOstULong(42);
        out.flush();
        EXPECT_EQ(hexText(fileBytes(path)), "01 02 03");
    }
    const SarnTest::Bytes bytes = fileBytes(path);
    // Without properties the header is 16 bytes; the number 42 adds four, 00 00 00 2A.
    ASSERT_EQ(bytes.size(), 16u + 4u);
    EXPECT_EQ(hexText(SarnTest::Bytes(bytes.end() - 4, bytes.end())), "00 00 00 2A");
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("HOME"))) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// A disk that fails at any step of finishing the file: close() says so, the old file stays and
// the stream does not count as saved.
TEST(OstFileStreams, AFailedCloseIsReportedAndKeepsTheOldFile)
{
    using Ombrel::AtomicFileWriter;
    struct Case
    {
        AtomicFileWriter::Step step;
        // Byte 18 falls in the middle of the number at bytes 16 to 19, so that write breaks off
        // half-way.
        std::uint64_t atByte;
    };
    // The header is 16 bytes: the four bytes after it stay in the buffer until close().
    const Case cases[] = {{AtomicFileWriter::Step::Write, 18},
                          {AtomicFileWriter::Step::Sync, 0},
                          {AtomicFileWriter::Step::Rename, 0}};
    const std::string path = pathFor("full.bin");
    for (const Case& c : cases) {
        writeFile(path, SarnTest::hex("01 02 03"));
        AtomicFileWriter::injectFault({"full.bin", c.step, c.atByte, ENOSPC});
        OstFileOutputStream out(path.c_str(), {});
        out.writeOstULong(42);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(out.close());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't close file No space left on device\n");
        // The fault is not tied to one stream, so it has to go before the next pass and before the
        // good write at the end.
        AtomicFileWriter::clearFault();
        EXPECT_FALSE(out.saved());
        EXPECT_EQ(hexText(fileBytes(path)), "01 02 03");
    }
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("HOME"))) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }

    // The same path must still be writable after three failed attempts, and now saved() turns
    // true.
    OstFileOutputStream out(path.c_str(), {});
    out.writeOstULong(42);
    EXPECT_TRUE(out.close());
    EXPECT_TRUE(out.saved());
    EXPECT_EQ(fileBytes(path).size(), 20u);
}
