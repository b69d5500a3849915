/*
 * Reads a whole file into memory, provided it is a regular file no larger than the caller's limit.
 * read() is readAt() relative to the working directory. readAt() checks kind and size by name,
 * opens, checks both again on the descriptor, and then counts the bytes as they arrive, since the
 * file can change between any two of these steps. Each failure comes back as a Result with a
 * status and a reason.
 */
#include "common/PlainFileReader.h"

#include "common/Descriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrel {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

using Result = PlainFileReader::Result;
using Status = PlainFileReader::Status;

Result failed(Status status, std::string reason)
{
    Result result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// A missing file has its own status and no reason, so errorString() gives an empty text for it.
Result systemFailure(int error)
{
    if (error == ENOENT) {
        return failed(Status::Missing, std::string());
    }
    return failed(Status::Failed, std::strerror(error));
}

Result tooLarge(std::uint64_t size, std::uint64_t maxSize)
{
    Result result = failed(Status::TooLarge, "it is larger than " + std::to_string(maxSize) + " bytes");
    result.size = size;
    return result;
}

} // namespace

std::string PlainFileReader::Result::errorString(const std::string& path) const
{
    return reason.empty() ? std::string() : "Cannot read " + path + ": " + reason;
}

std::string PlainFileReader::kindOf(unsigned mode)
{
    // The mask drops the permission bits and leaves the file type.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFIFO:
        return "a named pipe";
    case S_IFSOCK:
        return "a socket";
    case S_IFCHR:
        return "a character device";
    case S_IFBLK:
        return "a block device";
    case S_IFDIR:
        return "a folder";
    case S_IFLNK:
        return "a symbolic link";
    default:
        return "something other than a file";
    }
}

std::string PlainFileReader::notPlainReason(unsigned mode)
{
    return "it is " + kindOf(mode) + ", not a plain file";
}

PlainFileReader::Result PlainFileReader::read(const std::string& path, std::uint64_t maxSize, Links links)
{
    return readAt(AT_FDCWD, path, maxSize, links);
}

PlainFileReader::Result PlainFileReader::readAt(int folder, const std::string& name, std::uint64_t maxSize,
                                                Links links)
{
    const bool follow = links == Links::Follow;
    struct stat seen = {};
    // Checked before opening, because merely opening a pipe or a device can have effects on it.
    if (::fstatat(folder, name.c_str(), &seen, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        return systemFailure(errno);
    }
    if (!S_ISREG(seen.st_mode)) {
        return failed(Status::NotPlain, notPlainReason(seen.st_mode));
    }
    if (static_cast<std::uint64_t>(seen.st_size) > maxSize) {
        return tooLarge(static_cast<std::uint64_t>(seen.st_size), maxSize);
    }
    // Something else may have taken the name since: the opening waits for nothing, takes no
    // terminal and follows no link it was not asked to.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    int descriptor = -1;
    do {
        descriptor = ::openat(folder, name.c_str(), flags);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        // The second look explains the failure by what stands there now, such as a link refused by
        // O_NOFOLLOW; its own call may change errno, so the opening's error is kept.
        const int error = errno;
        struct stat now = {};
        if (::fstatat(folder, name.c_str(), &now, follow ? 0 : AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(now.st_mode)) {
            return failed(Status::NotPlain, notPlainReason(now.st_mode));
        }
        return systemFailure(error);
    }
    // Closes the descriptor on every return below.
    const Descriptor closing(descriptor);
    // Unlike the check by name, this describes the very file that will be read.
    struct stat opened = {};
    if (::fstat(descriptor, &opened) != 0) {
        return systemFailure(errno);
    }
    if (!S_ISREG(opened.st_mode)) {
        return failed(Status::NotPlain, notPlainReason(opened.st_mode));
    }
    if (static_cast<std::uint64_t>(opened.st_size) > maxSize) {
        return tooLarge(static_cast<std::uint64_t>(opened.st_size), maxSize);
    }
    Result result;
    std::string& bytes = result.bytes;
    std::size_t have = 0;
    // Reads until the end instead of trusting st_size, as the file may grow meanwhile. Memory
    // stays within maxSize plus one chunk.
    for (;;) {
        bytes.resize(have + ChunkSize);
        const ssize_t got = ::read(descriptor, &bytes[have], ChunkSize);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemFailure(errno);
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
        if (have > maxSize) {
            // The size reported here is what was read so far, not the file's full size: with
            // maxSize 100000 and two full chunks it is 131072. A file of exactly maxSize bytes
            // passes.
            return tooLarge(have, maxSize);
        }
    }
    // Cuts off the part of the last chunk that no read filled.
    bytes.resize(have);
    result.status = Status::Ok;
    result.size = have;
    return result;
}

} // namespace Ombrel
