/*
 * Saves files by filling a temporary file and renaming it over the target. open() clears leftovers
 * of ended processes and creates the temporary file, write() gathers small pieces in a buffer,
 * writeThrough() passes them to the descriptor, and commit() flushes, syncs, closes and renames,
 * in that order. The first error stays in m_error, and open(), write() and flush() refuse to go on
 * once it is set. An open descriptor in m_fd marks a temporary file that discard() still has to
 * remove. The test hooks are one process-wide object behind a mutex.
 */
#include "common/AtomicFileWriter.h"

#include "common/FolderNames.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Ombrel {

namespace {

// A write that would take the buffer past this size empties it and then goes straight to the file.
constexpr std::size_t BufferSize = 64 * 1024;

// Shared by all writers of the process; the mutex guards both fields, since writers may run on
// different threads.
struct TestHooks
{
    std::mutex mutex;
    std::optional<AtomicFileWriter::Fault> fault;
    std::function<void(const std::string&)> observer;
};

TestHooks& hooks()
{
    static TestHooks instance;
    return instance;
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives a folder that openat() accepts even when the path names none: "x" gives ".", "/x" gives
// "/" and "a/x" gives "a".
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The injected fault for this target at this step, if any.
std::optional<AtomicFileWriter::Fault> faultFor(const std::string& path, AtomicFileWriter::Step step)
{
    TestHooks& h = hooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    // A fault set for Step::Any matches whichever step is asked about, and an empty file name
    // matches every target; otherwise only the last part of the path is compared.
    if (!h.fault || (h.fault->step != step && h.fault->step != AtomicFileWriter::Step::Any) ||
        (!h.fault->fileName.empty() && h.fault->fileName != fileNameOf(path))) {
        return std::nullopt;
    }
    return h.fault;
}

// Removes, from the folder open as the descriptor, the files named prefix + "<pid>-" + anything
// whose process has ended.
void removeStaleTemporariesIn(int folder, const std::string& prefix)
{
    std::vector<std::string> names;
    FolderNames::of(folder, &names);
    for (const std::string& name : names) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        std::size_t end = prefix.size();
        long long pid = 0;
        // The bound ends the loop before a long run of digits can overflow pid; values from 2^31
        // up are turned down below.
        while (end < name.size() && name[end] >= '0' && name[end] <= '9' && pid < (1LL << 32)) {
            pid = pid * 10 + (name[end++] - '0');
        }
        // With prefix "a.tmp", "a.tmp123-0" yields 123, while "a.tmp-0", "a.tmp123" and "a.tmp0-1"
        // are skipped. Zero must not reach kill(), where it means the caller's own process group.
        if (end == prefix.size() || end >= name.size() || name[end] != '-' || pid <= 0 ||
            pid >= (1LL << 31)) {
            continue;
        }
        // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it runs
        // under another user, so only ESRCH counts as ended.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
}

} // namespace

// m_name copies path before m_path moves it away. Members are initialized in the order the class
// declares them, so m_name has to stay declared before m_path.
AtomicFileWriter::AtomicFileWriter(std::string path, Access access)
    : m_folder(AT_FDCWD)
    , m_name(path)
    , m_path(std::move(path))
    , m_access(access)
{}

AtomicFileWriter::AtomicFileWriter(int folder, std::string name, std::string path, Access access)
    : m_folder(folder)
    , m_name(std::move(name))
    , m_path(std::move(path))
    , m_access(access)
{}

std::string AtomicFileWriter::shownPath(const std::string& name) const
{
    // With AT_FDCWD the name already carries its folder. Otherwise the folder comes from m_path:
    // "a.tmp12-0" for the target "/d/a" reads "/d/a.tmp12-0".
    return m_folder == AT_FDCWD ? name : folderOf(m_path) + "/" + name;
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::fail(int error)
{
    // The EBADF of calls made after a failure must not hide its cause, so a later error is
    // dropped. Zero becomes EIO, because 0 in m_error means no failure.
    if (m_error == 0) {
        m_error = error != 0 ? error : EIO;
    }
    return false;
}

std::string AtomicFileWriter::errorString() const
{
    return m_error == 0 ? std::string() : "Cannot save " + m_path + ": " + std::strerror(m_error);
}

bool AtomicFileWriter::open()
{
    // Shared by all writers, so that those saving the same target on different threads take
    // different numbers.
    static std::atomic<unsigned> counter{0};
    if (m_fd >= 0 || m_error != 0) {
        return fail(EBADF);
    }
    struct stat existing = {};
    const bool exists = ::fstatat(m_folder, m_name.c_str(), &existing, 0) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return fail(EISDIR);
    }
    // A file the user may not write stays as it is, although its folder would allow replacing it.
    if (exists && ::faccessat(m_folder, m_name.c_str(), W_OK, 0) != 0) {
        return fail(errno);
    }
    if (const auto fault = faultFor(m_path, Step::Create)) {
        return fail(fault->error);
    }
    // For a name without a folder part this opens ".", which openat() resolves against m_folder. A
    // failure here only skips the cleaning.
    const int folder = ::openat(m_folder, folderOf(m_name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        removeStaleTemporariesIn(folder, fileNameOf(m_name) + ".tmp");
        ::close(folder);
    }
    const mode_t mode = m_access == Access::Private ? 0600 : 0666;
    if (!m_chosenTemporaryPath.empty()) {
        m_temporaryName = m_chosenTemporaryPath;
        // O_EXCL turns anything already at this name into an error instead of writing into it. A
        // chosen name gets this one try, with no numbered alternative.
        m_fd = ::openat(m_folder, m_temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0) {
            return fail(errno);
        }
    }
    // A name can be taken by a leftover of an earlier process with this same pid, which the
    // cleaning keeps because that pid is running. Then the next number is tried; any other error
    // ends the search.
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        m_temporaryName = m_name + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        m_fd = ::openat(m_folder, m_temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            break;
        }
        if (errno != EEXIST) {
            return fail(errno);
        }
    }
    if (m_fd < 0) {
        return fail(EEXIST);
    }
    // The umask can only narrow a private file; a shared one takes the old file's mode.
    if (m_access == Access::Shared && exists && ::fchmod(m_fd, existing.st_mode & 07777) != 0) {
        // Saved first, because the calls in discard() may change errno.
        const int error = errno;
        discard();
        return fail(error);
    }
    return true;
}

bool AtomicFileWriter::writeThrough(const char* data, std::size_t size)
{
    if (!m_observed) {
        m_observed = true;
        // Copied under the lock and called after its release, so an observer may itself set or
        // clear hooks without blocking on the mutex.
        std::function<void(const std::string&)> observer;
        {
            std::lock_guard<std::mutex> lock(hooks().mutex);
            observer = hooks().observer;
        }
        if (observer) {
            observer(shownPath(m_temporaryName));
        }
    }
    std::size_t allowed = size;
    int injected = 0;
    if (const auto fault = faultFor(m_path, Step::Write)) {
        const std::uint64_t atByte = fault->step == Step::Any ? 0 : fault->atByte;
        // With atByte 100, 60 bytes written and 64 more to come, room is 40: those 40 are written
        // and then the fault is reported. A piece that ends exactly at atByte still succeeds.
        const std::uint64_t room = atByte > m_written ? atByte - m_written : 0;
        if (room < size) {
            allowed = static_cast<std::size_t>(room);
            injected = fault->error;
        }
    }
    while (allowed > 0) {
        const ssize_t done = ::write(m_fd, data, allowed);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        // write() may take fewer bytes than asked for, so the loop goes on with the rest.
        data += done;
        allowed -= static_cast<std::size_t>(done);
        m_written += static_cast<std::uint64_t>(done);
    }
    return injected == 0 || fail(injected);
}

bool AtomicFileWriter::write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_error != 0) {
        return fail(EBADF);
    }
    const char* bytes = static_cast<const char*>(data);
    if (m_buffer.size() + size <= BufferSize) {
        m_buffer.append(bytes, size);
        return true;
    }
    // The buffered bytes are older and have to reach the file first. The new ones skip the buffer,
    // whatever their size.
    return flush() && writeThrough(bytes, size);
}

bool AtomicFileWriter::flush()
{
    if (m_fd < 0 || m_error != 0) {
        return fail(EBADF);
    }
    // The buffer is emptied even if the write then fails; the recorded error rules out another
    // try.
    const std::string pending = std::exchange(m_buffer, std::string());
    return pending.empty() || writeThrough(pending.data(), pending.size());
}

bool AtomicFileWriter::commit()
{
    if (!flush()) {
        discard();
        return false;
    }
    // The sync comes before the rename, or a crash could leave the target's name on a file whose
    // bytes never reached the disk. The descriptor is closed below even when this fails.
    if (const auto fault = faultFor(m_path, Step::Sync)) {
        fail(fault->error);
    } else if (::fsync(m_fd) != 0) {
        fail(errno);
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(m_fd) != 0) {
        fail(errno);
    }
    // From here on discard() finds nothing to remove, so a failure has to unlink the temporary
    // file below.
    m_fd = -1;
    if (m_error == 0) {
        if (const auto fault = faultFor(m_path, Step::Rename)) {
            fail(fault->error);
        } else if (::renameat(m_folder, m_temporaryName.c_str(), m_folder, m_name.c_str()) != 0) {
            fail(errno);
        }
    }
    if (m_error != 0) {
        ::unlinkat(m_folder, m_temporaryName.c_str(), 0);
        return false;
    }
    // The new name reaches the disk with the folder; a folder that cannot be synced changes nothing.
    const int folder = ::openat(m_folder, folderOf(m_name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    m_committed = true;
    return true;
}

// Does nothing to the files when none is open, so it can be called repeatedly and from the
// destructor after a commit. It leaves m_error as it is.
void AtomicFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlinkat(m_folder, m_temporaryName.c_str(), 0);
    }
    m_buffer.clear();
}

bool AtomicFileWriter::writeFile(const std::string& path, const std::string& bytes, Access access,
                                 std::string* errorString)
{
    AtomicFileWriter writer(path, access);
    // The chain stops at the first failure, and the writer's destructor then removes a temporary
    // file that is still open.
    const bool saved = writer.open() && writer.write(bytes.data(), bytes.size()) && writer.commit();
    if (!saved && errorString != nullptr) {
        *errorString = writer.errorString();
    }
    return saved;
}

bool AtomicFileWriter::removeFile(const std::string& path, std::string* errorString)
{
    int error = 0;
    if (const auto fault = faultFor(path, Step::Remove)) {
        error = fault->error;
    } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = errno;
    }
    if (error != 0 && errorString != nullptr) {
        *errorString = "Cannot remove " + path + ": " + std::strerror(error);
    }
    return error == 0;
}

void AtomicFileWriter::removeStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        removeStaleTemporariesIn(descriptor, prefix);
        ::close(descriptor);
    }
}

void AtomicFileWriter::injectFault(const Fault& fault)
{
    std::lock_guard<std::mutex> lock(hooks().mutex);
    // Replaces an earlier fault; the new one stays in force for every matching step until
    // clearFault().
    hooks().fault = fault;
}

void AtomicFileWriter::clearFault()
{
    std::lock_guard<std::mutex> lock(hooks().mutex);
    hooks().fault.reset();
}

void AtomicFileWriter::setTemporaryFileObserver(std::function<void(const std::string&)> observer)
{
    std::lock_guard<std::mutex> lock(hooks().mutex);
    hooks().observer = std::move(observer);
}

} // namespace Ombrel
