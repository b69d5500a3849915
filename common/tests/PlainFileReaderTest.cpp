/*
 * Puts different kinds of entries in a file's place and checks what the reader reports for each:
 * status, reason, bytes and error text. A table drives the first test, and a helper builds each
 * entry and hands back a watch when a pipe is involved, so the test can tell whether the reader
 * opened it. The second test checks the size limit on both sides of its boundary.
 */
#include "common/PlainFileReader.h"

#include "PipeWatch.h"
#include "SocketFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using Ombrel::PlainFileReader;

namespace {

std::string folder()
{
    // HOME must be set, since a std::string cannot be built from a null pointer.
    return std::getenv("HOME");
}

// What a case puts in the file's place.
enum class Entry
{
    File,
    Nothing,
    Pipe,
    Socket,
    Folder,
    LinkToFile,
    LinkToPipe,
    LinkToNothing,
    LinkToDevice
};

// Puts the entry at path; a pipe comes with its watch.
std::unique_ptr<OmbrelTest::PipeWatch> make(Entry entry, const std::string& path, const std::string& bytes)
{
    // What a link points to stands beside it under a name of its own, so the entry at path is the
    // link itself.
    const std::string target = path + ".target";
    switch (entry) {
    case Entry::File:
        std::ofstream(path, std::ios::binary) << bytes;
        break;
    case Entry::Nothing:
        break;
    case Entry::Pipe:
        // The caller must keep the returned watch while it reads, or nothing observes the pipe.
        return std::make_unique<OmbrelTest::PipeWatch>(path);
    case Entry::Socket:
        EXPECT_TRUE(OmbrelTest::makeSocketFile(path));
        break;
    case Entry::Folder:
        EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
        break;
    case Entry::LinkToFile:
        std::ofstream(target, std::ios::binary) << bytes;
        EXPECT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        break;
    case Entry::LinkToPipe:
        // A link may be made before its target exists. The watch goes on the target, because that
        // is the pipe a followed link would open.
        EXPECT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        return std::make_unique<OmbrelTest::PipeWatch>(target);
    case Entry::LinkToNothing:
        // The target is left uncreated, so the link dangles.
        EXPECT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        break;
    case Entry::LinkToDevice:
        EXPECT_EQ(::symlink("/dev/null", path.c_str()), 0);
        break;
    }
    return nullptr;
}

} // namespace

// Only a plain file is read, whole; whatever else stands in its place is named and never opened
// (a pipe's opening would wait for a writer without end), a link only where the caller follows
// links; a file larger than the caller takes is not read.
TEST(PlainFileReader, ReadsPlainFilesAloneAndNamesWhatElseIsThere)
{
    using Links = PlainFileReader::Links;
    using Status = PlainFileReader::Status;
    // The reason is empty exactly for the Ok and Missing rows. A dangling link is Missing when
    // followed but NotPlain when refused, since then the link itself is what stands there.
    const struct
    {
        const char* name;
        Entry entry;
        Links links;
        Status status;
        const char* reason;
    } cases[] = {
        {"file", Entry::File, Links::Refuse, Status::Ok, ""},
        {"nothing", Entry::Nothing, Links::Refuse, Status::Missing, ""},
        {"pipe", Entry::Pipe, Links::Refuse, Status::NotPlain, "it is a named pipe, not a plain file"},
        {"socket", Entry::Socket, Links::Follow, Status::NotPlain, "it is a socket, not a plain file"},
        {"folder", Entry::Folder, Links::Follow, Status::NotPlain, "it is a folder, not a plain file"},
        {"link", Entry::LinkToFile, Links::Refuse, Status::NotPlain,
         "it is a symbolic link, not a plain file"},
        {"followed link", Entry::LinkToFile, Links::Follow, Status::Ok, ""},
        {"link to a pipe", Entry::LinkToPipe, Links::Follow, Status::NotPlain,
         "it is a named pipe, not a plain file"},
        {"link to nothing", Entry::LinkToNothing, Links::Follow, Status::Missing, ""},
        {"link to nothing, not followed", Entry::LinkToNothing, Links::Refuse, Status::NotPlain,
         "it is a symbolic link, not a plain file"},
        {"link to a device", Entry::LinkToDevice, Links::Follow, Status::NotPlain,
         "it is a character device, not a plain file"},
    };
    const std::string bytes = "{\"gain\": 0.5}";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The names differ from case to case because mkdir and symlink fail on a path that already
        // exists.
        const std::string path = folder() + "/" + c.name;
        // Lives until the end of this pass, so the watch spans the read and can be asked
        // afterwards.
        auto pipe = make(c.entry, path, bytes);
        const PlainFileReader::Result read = PlainFileReader::read(path, 1024, c.links);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.bytes, c.status == Status::Ok ? bytes : std::string());
        // The first character of the reason decides: a reason gives the full sentence, none gives
        // an empty text.
        EXPECT_EQ(read.errorString(path),
                  *c.reason ? "Cannot read " + path + ": " + c.reason : std::string());
        if (pipe) {
            // Checked first, because an unopened pipe proves nothing if the pipe could not be
            // made.
            ASSERT_TRUE(pipe->made());
            EXPECT_FALSE(pipe->end()) << "the pipe was opened";
        }
    }
}

// The limit is inclusive: 100 bytes pass a limit of 100, while a limit of 99 gives TooLarge with a
// size of 100 and no bytes, not the first 99.
TEST(PlainFileReader, ReadsNoMoreThanTheCallerTakes)
{
    const std::string path = folder() + "/large";
    std::ofstream(path, std::ios::binary) << std::string(100, 'x');
    EXPECT_EQ(PlainFileReader::read(path, 100).bytes, std::string(100, 'x'));
    const PlainFileReader::Result read = PlainFileReader::read(path, 99);
    EXPECT_EQ(read.status, PlainFileReader::Status::TooLarge);
    EXPECT_EQ(read.size, 100U);
    EXPECT_EQ(read.reason, "it is larger than 99 bytes");
    EXPECT_TRUE(read.bytes.empty());
}
