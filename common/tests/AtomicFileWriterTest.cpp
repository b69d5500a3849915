#include "common/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Ombrel::AtomicFileWriter;

namespace {

std::string pathFor(const std::string& name)
{
    return std::string(std::getenv("HOME")) + "/" + name;
}

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const std::string& path, const std::string& bytes, mode_t mode)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(path.c_str(), mode);
}

mode_t modeOf(const std::string& path)
{
    struct stat info = {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

bool strayTemporaryFiles()
{
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("HOME"))) {
        if (entry.path().filename().string().find(".tmp") != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct ScopedFault
{
    explicit ScopedFault(const AtomicFileWriter::Fault& fault) { AtomicFileWriter::injectFault(fault); }
    ~ScopedFault() { AtomicFileWriter::clearFault(); }
};

} // namespace

// Whatever step the disk fails at, the old file stays whole and the error names the file.
TEST(AtomicFileWriter, AFailureAtAnyStepKeepsTheOldFile)
{
    const std::string path = pathFor("list.json");
    const std::string large(200000, 'n'); // larger than the writer's buffer
    const struct
    {
        AtomicFileWriter::Step step;
        std::uint64_t atByte;
        int error;
    } cases[] = {
        {AtomicFileWriter::Step::Create, 0, EROFS},    {AtomicFileWriter::Step::Write, 0, ENOSPC},
        {AtomicFileWriter::Step::Write, 4096, ENOSPC}, {AtomicFileWriter::Step::Write, 199999, ENOSPC},
        {AtomicFileWriter::Step::Sync, 0, EIO},        {AtomicFileWriter::Step::Rename, 0, EXDEV}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step) * 1000000 + c.atByte);
        put(path, "old", 0644);
        ScopedFault fault({"list.json", c.step, c.atByte, c.error});
        std::string error;
        EXPECT_FALSE(AtomicFileWriter::writeFile(path, large, AtomicFileWriter::Access::Shared, &error));
        EXPECT_EQ(error, "Cannot save " + path + ": " + std::strerror(c.error));
        EXPECT_EQ(contents(path), "old");
        EXPECT_FALSE(strayTemporaryFiles());
    }

    // A fault for another file changes nothing here.
    ScopedFault other({"other.json", AtomicFileWriter::Step::Write, 0, ENOSPC});
    EXPECT_TRUE(AtomicFileWriter::writeFile(path, large, AtomicFileWriter::Access::Shared));
    EXPECT_EQ(contents(path), large);
}

// A private file is 0600 before its first byte and after the rename, whatever the old file's mode
// or the umask; a shared file keeps the old file's mode.
TEST(AtomicFileWriter, PrivateFilesAreNeverReadableByOthers)
{
    const std::string path = pathFor("secrets.conf");
    put(path, "old", 0644);
    const mode_t oldMask = ::umask(0);
    mode_t modeWhileWriting = 0;
    AtomicFileWriter::setTemporaryFileObserver(
        [&](const std::string& temporary) { modeWhileWriting = modeOf(temporary); });
    EXPECT_TRUE(AtomicFileWriter::writeFile(path, "Pwd=secret\n", AtomicFileWriter::Access::Private));
    EXPECT_EQ(modeWhileWriting, 0600u);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(contents(path), "Pwd=secret\n");

    const std::string shared = pathFor("shared.json");
    put(shared, "old", 0640);
    EXPECT_TRUE(AtomicFileWriter::writeFile(shared, "new", AtomicFileWriter::Access::Shared));
    EXPECT_EQ(modeWhileWriting, 0640u);
    EXPECT_EQ(modeOf(shared), 0640u);
    AtomicFileWriter::setTemporaryFileObserver(nullptr);
    ::umask(oldMask);
}

TEST(AtomicFileWriter, AnUncommittedWriteLeavesNothingBehind)
{
    const std::string path = pathFor("dropped.json");
    put(path, "old", 0644);
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write("new", 3));
        ASSERT_TRUE(writer.flush());
    }
    EXPECT_EQ(contents(path), "old");
    EXPECT_FALSE(strayTemporaryFiles());

    const std::string folder = pathFor("a-folder");
    std::filesystem::create_directory(folder);
    std::string error;
    EXPECT_FALSE(AtomicFileWriter::writeFile(folder, "x", AtomicFileWriter::Access::Shared, &error));
    EXPECT_EQ(error, "Cannot save " + folder + ": " + std::strerror(EISDIR));
}

// A writer killed before it could clean up leaves its temporary file beside the target: the
// next write of that target removes it, while the files of running writers stay.
TEST(AtomicFileWriter, TemporaryFilesOfEndedProcessesAreRemovedAtTheNextWrite)
{
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) {
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);

    const std::string path = pathFor("venue.js");
    const std::string left = path + ".tmp" + std::to_string(ended) + "-3";
    const std::string running = path + ".tmp" + std::to_string(::getpid()) + "-999";
    const std::string other = pathFor("index.json.tmp") + std::to_string(ended) + "-0";
    for (const std::string& file : {left, running, other}) {
        put(file, "half", 0644);
    }
    ASSERT_TRUE(AtomicFileWriter::writeFile(path, "whole", AtomicFileWriter::Access::Shared));
    EXPECT_EQ(contents(path), "whole");
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other)) << "another target's files wait for its own write";
    for (const std::string& file : {running, other}) {
        std::filesystem::remove(file);
    }
}

// A long write may name its unfinished file: it is there while the write goes on, and becomes
// the target only at the commit; a name that is taken fails the write before anything is written.
TEST(AtomicFileWriter, AChosenTemporaryNameHoldsTheUnfinishedFile)
{
    const std::string path = pathFor("1.2.0.dmg");
    const std::string partial = path + ".tmp";
    {
        AtomicFileWriter writer(path);
        writer.setTemporaryPath(partial);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write("image", 5));
        ASSERT_TRUE(writer.flush());
        EXPECT_EQ(contents(partial), "image");
        EXPECT_FALSE(std::filesystem::exists(path));
        ASSERT_TRUE(writer.commit());
    }
    EXPECT_EQ(contents(path), "image");
    EXPECT_FALSE(std::filesystem::exists(partial));

    std::filesystem::create_directory(partial);
    AtomicFileWriter blocked(path);
    blocked.setTemporaryPath(partial);
    EXPECT_FALSE(blocked.open());
    EXPECT_EQ(blocked.error(), EEXIST);
    EXPECT_EQ(contents(path), "image");
    std::filesystem::remove(partial);
}

// A writer given a folder's descriptor writes into that folder, whatever takes the folder's path
// meanwhile (a link to another folder); the path names the file to the observer and in errors.
TEST(AtomicFileWriter, AWriterInAnOpenFolderWritesThereWhateverTakesItsPath)
{
    const std::string folder = pathFor("Stage");
    const std::string moved = pathFor("Stage moved");
    const std::string outside = pathFor("outside");
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(outside);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory_symlink(outside, folder);

    std::string observed;
    AtomicFileWriter::setTemporaryFileObserver(
        [&observed](const std::string& temporary) { observed = temporary; });
    AtomicFileWriter writer(descriptor, "ch1", folder + "/ch1");
    EXPECT_TRUE(writer.open() && writer.write("strip", 5) && writer.commit());
    AtomicFileWriter::setTemporaryFileObserver({});
    EXPECT_EQ(contents(moved + "/ch1"), "strip");
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_EQ(observed.rfind(folder + "/ch1.tmp", 0), 0U) << observed;
    {
        AtomicFileWriter::Fault fault;
        fault.fileName = "ch1";
        fault.step = AtomicFileWriter::Step::Create;
        fault.error = EROFS;
        const ScopedFault failing(fault);
        AtomicFileWriter refused(descriptor, "ch1", folder + "/ch1");
        EXPECT_FALSE(refused.open());
        EXPECT_EQ(refused.errorString(), "Cannot save " + folder + "/ch1: " + std::strerror(EROFS));
    }
    ::close(descriptor);
    for (const std::string& path : {folder, moved, outside}) {
        std::filesystem::remove_all(path);
    }
}
