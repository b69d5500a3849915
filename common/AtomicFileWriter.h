#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Ombrel {

// Replaces a file so that it is either entirely the old one or entirely the new one, whatever
// the disk does: the bytes go to a temporary file beside the target, every write is checked,
// the file is synced to the disk and renamed onto the target only when all of that succeeded.
// Any failure removes the temporary file, leaves the target untouched and says why.
//
// A private target (Access::Private) is created with mode 0600 before its first byte is
// written, whatever the umask or the old file's mode; a shared one keeps the old file's mode
// (a new one gets 0666 less the umask).
//
//     AtomicFileWriter writer(path, AtomicFileWriter::Access::Private);
//     if (!writer.open() || !writer.write(bytes.data(), bytes.size()) || !writer.commit())
//         report(writer.errorString());
//
// One writer is used by one thread at a time.
class AtomicFileWriter
{
public:
    enum class Access
    {
        Shared,
        Private
    };

    explicit AtomicFileWriter(std::string path, Access access = Access::Shared);
    // The file `name` (no folder part) in the folder open as the descriptor `folder`, which the
    // writer neither owns nor closes: every step is taken relative to it, so nothing that takes
    // the folder's path on the way (a link to elsewhere) is written. `path` names the file in
    // errors, faults and to the temporary file's observer.
    AtomicFileWriter(int folder, std::string name, std::string path, Access access = Access::Shared);
    // Discards a write that was not committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Names the temporary file (on the target's disk, and not there yet; relative to the folder
    // for a writer given one) instead of a name made up beside the target: for a long write whose
    // unfinished file others recognise by name. Before open().
    void setTemporaryPath(std::string temporaryPath) { m_chosenTemporaryPath = std::move(temporaryPath); }
    // Creates the temporary file.
    bool open();
    // Appends bytes (buffered); false once anything failed.
    bool write(const void* data, std::size_t size);
    // Pushes the buffered bytes to the temporary file.
    bool flush();
    // Flushes, syncs, closes and renames onto the target. False, with the target untouched,
    // when any step failed now or before.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    bool committed() const { return m_committed; }
    const std::string& path() const { return m_path; }
    // The system's error number of the first failure, 0 when there was none.
    int error() const { return m_error; }
    // "Cannot save <path>: <the system's description>", empty when nothing failed.
    std::string errorString() const;

    // Writes the whole file at once.
    static bool writeFile(const std::string& path, const std::string& bytes, Access access,
                          std::string* errorString = nullptr);
    // Removes a file (a missing one counts as removed); "Cannot remove <path>: <why>" on failure.
    static bool removeFile(const std::string& path, std::string* errorString = nullptr);
    // Removes the files in folder named prefix + "<pid>-" + anything whose process has ended:
    // the temporary files of writers that were killed before they could clean up. open() does
    // this for its own target; files of running processes (this one included) stay.
    static void removeStaleTemporaries(const std::string& folder, const std::string& prefix);

    // Test support: makes the writes to one target fail as a full or broken disk would. Any
    // makes every step, and removing, fail (a read-only disk).
    enum class Step
    {
        Create,
        Write,
        Sync,
        Rename,
        Remove,
        Any
    };
    struct Fault
    {
        std::string fileName; // the target's file name (no folder); empty: every target
        Step step = Step::Write;
        std::uint64_t atByte = 0; // Step::Write: the bytes before this offset are written
        int error = 28;           // ENOSPC
    };
    static void injectFault(const Fault& fault);
    static void clearFault();
    // Test support: called with the temporary file's path just before its first byte is
    // written (for example to look at its mode).
    static void setTemporaryFileObserver(std::function<void(const std::string&)> observer);

private:
    bool fail(int error);
    bool writeThrough(const char* data, std::size_t size);
    // The name, relative to m_folder, as the path that callers read.
    std::string shownPath(const std::string& name) const;

    int m_folder;
    std::string m_name;
    std::string m_path;
    std::string m_temporaryName;
    std::string m_chosenTemporaryPath;
    Access m_access;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
    bool m_observed = false;
    std::uint64_t m_written = 0;
    std::string m_buffer;
};

} // namespace Ombrel
