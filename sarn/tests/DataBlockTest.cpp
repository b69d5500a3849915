/*
 * Exercises named blocks of bytes held in memory or in a directory, and the manager that finds
 * providers by name. A block is requested for reading or writing, used through the returned object
 * and released by destroying it; listeners hear of a write when the writing block closes, so its
 * lifetime matters. The helpers reading, write and readAll wrap that cycle, and RecordingListener
 * puts the calls into one shared log whose order the tests compare. File tests run in a fresh
 * temporary directory that the fixture creates and removes.
 */
#include "FailureText.h"

#include "sarn/runtime/FileDataBlockProvider.h"
#include "sarn/runtime/MemDataBlock.h"
#include "sarn/runtime/MemDataBlockProvider.h"
#include "sarn/runtime/StorageListener.h"
#include "sarn/runtime/StorageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Sarn;
using SarnTest::failureOf;

namespace {

// Several listeners can share one log, which makes the order between them visible. The log is held
// by reference and must outlive the listener.
class RecordingListener : public StorageListener
{
public:
    RecordingListener(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {}
    // No expected log contains a "provider" entry, so a call of this method would fail the tests
    // that compare logs.
    void onProviderWrite() override { m_log.push_back(m_name + " provider"); }
    void onBlockWrite(const std::string& block) override { m_log.push_back(m_name + " write " + block); }
    void onBlockRename(const std::string& from, const std::string& to) override
    {
        m_log.push_back(m_name + " rename " + from + " " + to);
    }
    void onBlockDelete(const std::string& block) override { m_log.push_back(m_name + " delete " + block); }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// The provider returns a raw pointer that the caller must delete. A null result passes through as
// an empty pointer, which the tests for refused requests depend on.
std::unique_ptr<DataBlock> reading(DataBlockProvider& provider, const std::string& name)
{
    return std::unique_ptr<DataBlock>(provider.requestDataBlockForReading(name));
}

// The block is destroyed on return, and that is what announces the write. ASSERT_NE needs a void
// function and leaves only this helper, not the calling test.
void write(DataBlockProvider& provider, const std::string& name, const std::vector<unsigned char>& bytes)
{
    std::unique_ptr<DataBlock> block(provider.requestDataBlockForWriting(name));
    ASSERT_NE(block, nullptr);
    block->writeData(bytes.data(), static_cast<unsigned>(bytes.size()));
}

// Reads with a single call, so it needs a fresh block that has content: on an empty one, readData
// would throw "End of block" even for zero bytes.
std::string readAll(DataBlock& block)
{
    std::string text(block.getSize(), '\0');
    block.readData(reinterpret_cast<unsigned char*>(&text[0]), static_cast<unsigned>(text.size()));
    return text;
}

} // namespace

TEST(MemDataBlockProvider, ReadsWhatWasWrittenThenEndsTheBlock)
{
    MemDataBlockProvider provider;
    write(provider, "a", {1, 2, 3});
    auto block = reading(provider, "a");
    unsigned char buffer[1000];
    EXPECT_EQ(block->getSize(), 3u);
    // Asking for no bytes at all is an error too, although three are left in this new reader.
    EXPECT_EQ(failureOf([&] { reading(provider, "a")->readData(buffer, 0); }), "End of block");
    // A request for more than is left gets shortened: 1000 asked, 3 returned. Only the next call,
    // with nothing left, throws.
    EXPECT_EQ(block->readData(buffer, 1000), 3u);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 3), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(failureOf([&] { block->readData(buffer, 1000); }), "End of block");

    auto& memory = static_cast<MemDataBlock&>(*block);
    // The position just past the last byte, 3 for three bytes, may be sought; one further may not.
    memory.seek(3);
    EXPECT_EQ(failureOf([&] { memory.seek(4); }), "End of block");
}

TEST(MemDataBlockProvider, ReadsALargeBlockInPiecesOfTheConsolesChunk)
{
    MemDataBlockProvider provider;
    provider.addBlock("big", new std::vector<unsigned char>(2500, 0x5a));
    auto block = reading(provider, "big");
    unsigned char buffer[1000];
    std::vector<unsigned> pieces;
    // Each step subtracts what was really read, so left goes 2500, 1500, 500, 0 and the last piece
    // is shorter than the request.
    for (unsigned left = block->getSize(); left > 0; left -= pieces.back()) {
        pieces.push_back(block->readData(buffer, 1000));
    }
    EXPECT_EQ(pieces, (std::vector<unsigned>{1000, 1000, 500}));
}

TEST(MemDataBlockProvider, ListsAndFindsBlocksByName)
{
    MemDataBlockProvider provider;
    for (const char* name : {"b", "A", "a"}) {
        provider.addBlock(name, new std::vector<unsigned char>{'x'});
    }
    // The name "*" yields a listing with one name on each line, sorted by character code, so "A"
    // (65) comes before "a" (97).
    EXPECT_EQ(readAll(*reading(provider, "*")), "A\na\nb\n");
    // An empty name gives null, while an unknown name throws. Callers have to handle both.
    EXPECT_EQ(reading(provider, ""), nullptr);
    EXPECT_EQ(failureOf([&] { reading(provider, "c"); }), "Resource not found");

    // A writing request creates the block at once, empty, and empties an open reader's bytes.
    auto reader = reading(provider, "a");
    std::unique_ptr<DataBlock> writer(provider.requestDataBlockForWriting("a"));
    EXPECT_EQ(reader->getSize(), 0u);
    std::unique_ptr<DataBlock> fresh(provider.requestDataBlockForWriting("new"));
    EXPECT_TRUE(provider.hasDataBlock("new"));

    std::string text;
    // The block exists but is empty, and that is reported as false, so a false result does not
    // mean that the block is absent.
    EXPECT_FALSE(provider.getBlockAsString("new", text));
    EXPECT_TRUE(provider.setBlockFromString("new", "hello"));
    EXPECT_TRUE(provider.getBlockAsString("new", text));
    EXPECT_EQ(text, "hello");
}

TEST(MemDataBlockProvider, TellsItsListenersInOrderOnlyWhatHappened)
{
    MemDataBlockProvider provider;
    std::vector<std::string> log;
    RecordingListener l1("L1", log), l2("L2", log), l3("L3", log);
    provider.addListener(&l1);
    provider.addListener(&l2);
    provider.addListener(&l3);
    // Adding a listener again moves it to the end instead of calling it twice, hence the order L2,
    // L3, L1 in the log.
    provider.addListener(&l1);

    write(provider, "a", {1});
    write(provider, "b", {2});
    reading(provider, "a");
    reading(provider, "*");
    // The next three calls change nothing and must stay silent: "b" is already taken as a target,
    // and "x" does not exist.
    provider.renameDataBlock("a", "b");
    provider.renameDataBlock("x", "y");
    provider.deleteDataBlock("x");
    provider.renameDataBlock("a", "c");
    provider.removeListener(&l2);
    provider.deleteDataBlock("c");
    EXPECT_EQ(log, (std::vector<std::string>{"L2 write a", "L3 write a", "L1 write a", "L2 write b",
                                             "L3 write b", "L1 write b", "L2 rename a c", "L3 rename a c",
                                             "L1 rename a c", "L3 delete c", "L1 delete c"}));
}

TEST(MemDataBlockProvider, ALockedProviderHandsOutNothing)
{
    MemDataBlockProvider provider;
    write(provider, "a", {1});
    std::vector<std::string> log;
    RecordingListener listener("L", log);
    provider.addListener(&listener);
    ASSERT_TRUE(provider.lock());
    // The lock does not nest. The second attempt fails, and the single unlock below opens the
    // provider again.
    EXPECT_FALSE(provider.lock());
    EXPECT_EQ(provider.requestDataBlockForWriting("a"), nullptr);
    // While locked, a reading request returns null for blocks and for the listing alike, without
    // throwing.
    EXPECT_EQ(reading(provider, "a"), nullptr);
    EXPECT_EQ(reading(provider, "*"), nullptr);
    EXPECT_FALSE(provider.setBlockFromString("a", "x"));
    // Both calls return without effect, as the block is still there under its old name and the log
    // is empty.
    provider.deleteDataBlock("a");
    provider.renameDataBlock("a", "b");
    EXPECT_TRUE(provider.hasDataBlock("a"));
    EXPECT_TRUE(log.empty());
    provider.unlock();
    EXPECT_NE(reading(provider, "a"), nullptr);
}

TEST(MemDataBlockProvider, OpenBlocksOutliveTheirBlockAndTheirProvider)
{
    std::vector<std::string> log;
    RecordingListener listener("L", log);
    auto provider = std::make_unique<MemDataBlockProvider>();
    provider->addListener(&listener);
    write(*provider, "a", {1, 2});
    auto reader = reading(*provider, "a");
    std::unique_ptr<DataBlock> writer(provider->requestDataBlockForWriting("b"));
    // The listing is fixed when it is requested. It still names "a" after the deletion, and it has
    // "b" because the writing request created that block at once.
    auto listing = reading(*provider, "*");
    provider->deleteDataBlock("a");
    // From here on the reader, the writer and the listing have to work from what they hold
    // themselves.
    provider.reset();

    EXPECT_EQ(readAll(*reader), std::string("\x01\x02", 2));
    writer->writeData(reinterpret_cast<const unsigned char*>("z"), 1);
    writer.reset(); // its provider is gone: nobody to tell
    EXPECT_EQ(readAll(*listing), "a\nb\n");
    // There is no "L write b": the request alone announces nothing, and the writer closed after
    // its provider was gone.
    EXPECT_EQ(log, (std::vector<std::string>{"L write a", "L delete a"}));
}

// Gives each test its own directory, named after the test. The log is declared before the listener
// that refers to it, and the provider last, so that members are destroyed in the opposite order.
class FileDataBlockProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        directory = std::filesystem::temp_directory_path() /
                    ("sarn-blocks-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since the tests expect to start without
        // files.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        provider = std::make_unique<FileDataBlockProvider>(directory.string());
        provider->addListener(&listener);
    }
    void TearDown() override
    {
        // The provider goes first, so nothing uses the directory any more when it is removed.
        provider.reset();
        std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
    std::vector<std::string> log;
    RecordingListener listener{"L", log};
    std::unique_ptr<FileDataBlockProvider> provider;
};

// Only the path is built, so these directories need not exist. A separator is added when the
// directory does not end in "/" or "\"; an empty directory gets none, which keeps "x.bin" relative
// instead of turning it into "/x.bin". The suite name differs from the fixture's because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(FileDataBlockProvider, MapsNamesIntoItsDirectory)
{
    EXPECT_EQ(FileDataBlockProvider("/data/blocks").getFilePath("x.bin"), "/data/blocks/x.bin");
    EXPECT_EQ(FileDataBlockProvider("/data/blocks/").getFilePath("x.bin"), "/data/blocks/x.bin");
    EXPECT_EQ(FileDataBlockProvider("C:\\blocks\\").getFilePath("x.bin"), "C:\\blocks\\x.bin");
    EXPECT_EQ(FileDataBlockProvider("").getFilePath("x.bin"), "x.bin");
}

TEST_F(FileDataBlockProviderTest, WritesReadsRenamesAndDeletesFiles)
{
    EXPECT_TRUE(provider->setBlockFromString("x.bin", "payload"));
    EXPECT_TRUE(std::filesystem::exists(directory / "x.bin"));
    std::string text;
    EXPECT_TRUE(provider->getBlockAsString("x.bin", text));
    EXPECT_EQ(text, "payload");
    provider->renameDataBlock("x.bin", "y.bin");
    EXPECT_TRUE(provider->hasDataBlock("y.bin"));
    EXPECT_FALSE(provider->hasDataBlock("x.bin"));
    provider->deleteDataBlock("y.bin");
    EXPECT_FALSE(std::filesystem::exists(directory / "y.bin"));
    EXPECT_EQ(log, (std::vector<std::string>{"L write x.bin", "L rename x.bin y.bin", "L delete y.bin"}));

    // For writing, "*" is an ordinary file name, not the listing. This needs a file system that
    // permits the character, which Windows does not.
    std::unique_ptr<DataBlock> star(provider->requestDataBlockForWriting("*"));
    star.reset();
    EXPECT_TRUE(std::filesystem::exists(directory / "*"));
}

TEST_F(FileDataBlockProviderTest, AMissingFileReadsAsEmptyAndAFailedChangeIsNotAnnounced)
{
    auto block = reading(*provider, "missing");
    // Here the file provider differs from the memory one, which throws "Resource not found": a
    // missing file gives a block of size 0, and the error comes with the first read.
    ASSERT_NE(block, nullptr);
    unsigned char buffer[10];
    EXPECT_EQ(block->getSize(), 0u);
    EXPECT_EQ(failureOf([&] { block->readData(buffer, 10); }), "End of block");
    provider->deleteDataBlock("missing");
    provider->renameDataBlock("missing", "other");
    EXPECT_TRUE(log.empty());
}

TEST_F(FileDataBlockProviderTest, RefusesNamesThatLeaveItsDirectory)
{
    std::filesystem::create_directories(directory / "sub");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // loop tries to reach it. As it really exists, "sub/inner" must be turned down for its name.
    std::ofstream(directory / "sub" / "inner") << "secret";
    // Both kinds of slash are refused, and so is ".." anywhere in a name: "a..b" would stay inside
    // the directory but is rejected as well.
    for (const std::string name : {"../escape", "sub/inner", "sub\\inner", "..", "a..b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(provider->requestDataBlockForWriting(name), nullptr);
        EXPECT_EQ(reading(*provider, name), nullptr);
        EXPECT_FALSE(provider->hasDataBlock(name));
        provider->deleteDataBlock(name);
        provider->renameDataBlock(name, "taken");
        provider->renameDataBlock("x", name);
    }
    EXPECT_TRUE(std::filesystem::exists(directory / "sub" / "inner"));
    EXPECT_FALSE(std::filesystem::exists(directory.parent_path() / "escape"));
    EXPECT_TRUE(log.empty());
}

TEST(StorageManager, RegistersProvidersByName)
{
    StorageManager storage;
    MemDataBlockProvider memory;
    storage.addDataProvider("mem", &memory);
    // The name alone decides: even the same provider cannot be registered twice under it.
    EXPECT_EQ(failureOf([&] { storage.addDataProvider("mem", &memory); }), "Provider already exists");
    EXPECT_EQ(storage.getDataProvider("mem"), &memory);
    storage.removeDataProvider("mem");
    // Removing a name that is no longer registered is silently accepted, whereas asking for an
    // unknown one throws and names it. The provider is a local object here, so the manager must
    // not delete it.
    storage.removeDataProvider("mem");
    EXPECT_FALSE(storage.hasDataProvider("mem"));
    EXPECT_EQ(failureOf([&] { storage.getDataProvider("flash"); }), "Data provider does not exist : flash");
}
