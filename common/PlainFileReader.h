#pragma once

#include <cstdint>
#include <string>

namespace Ombrel {

// Reads a whole file, only when it is a plain file, and never waits on it. What stands in a
// file's place is looked at before it is opened: a named pipe (whose opening would wait for a
// writer without end, and whose reading for its data), a socket, a device or a folder is not
// opened, and is named. The opening itself does not wait either (a pipe put there in between),
// and what it opened is read only when it, too, is a plain file. Reads stop past the most the
// caller takes, so a file that grows while it is read is not read without end.
//
//     const PlainFileReader::Result read = PlainFileReader::read(path, MaxSize);
//     if (read.status != PlainFileReader::Status::Ok)
//         report(read.errorString(path));
//
// Callable from any thread.
class PlainFileReader
{
public:
    // Whether a symbolic link in the file's place is followed. A file the application keeps in
    // its own data folder is never a link (its writer replaces a link with the file); one the
    // user names or keeps elsewhere may be.
    enum class Links
    {
        Refuse,
        Follow
    };

    enum class Status
    {
        Ok,
        Missing,  // nothing of that name (or a link to nothing, followed)
        NotPlain, // a pipe, socket, device, folder, or a link that is not followed
        TooLarge, // more bytes than the caller takes
        Failed    // there, but it could not be read
    };

    struct Result
    {
        Status status = Status::Missing;
        std::string bytes;
        // The file's size as the disk gave it (for TooLarge, at least one past the most taken).
        std::uint64_t size = 0;
        // Why it was not read, as the end of a sentence ("it is a named pipe, not a plain file");
        // empty when it was read or is missing.
        std::string reason;

        // "Cannot read <path>: <reason>"; empty when it was read or is missing.
        std::string errorString(const std::string& path) const;
    };

    static Result read(const std::string& path, std::uint64_t maxSize, Links links = Links::Refuse);
    // The file `name` in the folder open as the descriptor `folder` (neither owned nor closed).
    static Result readAt(int folder, const std::string& name, std::uint64_t maxSize,
                         Links links = Links::Refuse);

    // What an entry of this mode (st_mode) is, when it is not a plain file: "a named pipe",
    // "a socket", "a character device", "a block device", "a folder", "a symbolic link";
    // empty for a plain file.
    static std::string kindOf(unsigned mode);
    // "it is <kindOf(mode)>, not a plain file".
    static std::string notPlainReason(unsigned mode);
};

} // namespace Ombrel
