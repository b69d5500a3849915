// Preloaded into a program (LD_PRELOAD), stands in for a sync tool that restores a folder at the
// worst moment: at the first call that opens an entry whose path matches OMBREL_LINK_AT_OPEN (a
// pattern of fnmatch, "*" within one name), just before the C library carries the call out, the
// entry is moved to OMBREL_LINK_AT_OPEN_ASIDE and a symbolic link to OMBREL_LINK_AT_OPEN_TO takes
// its place. The opening calls are open, openat (relative to any folder's descriptor) and
// opendir, in each of the C library's spellings; everything else is the C library's. One swap per
// process; entries that are not there are passed over.

// The C library's own inline spellings of open would clash with the definitions below.
#undef _FORTIFY_SOURCE

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<bool> swapped{false};

// The absolute path an *at call names.
std::string resolved(int folder, const char* path)
{
    if (path == nullptr || path[0] == '/') {
        return path == nullptr ? std::string() : std::string(path);
    }
    char base[PATH_MAX] = {};
    if (folder == AT_FDCWD) {
        if (::getcwd(base, sizeof base) == nullptr) {
            return {};
        }
    } else {
        const std::string link = "/proc/self/fd/" + std::to_string(folder);
        const ssize_t length = ::readlink(link.c_str(), base, sizeof base - 1);
        if (length <= 0) {
            return {};
        }
        base[length] = '\0';
    }
    return std::string(base) + "/" + path;
}

// Takes the entry's place with the link when it is the one named, once.
void swapAt(int folder, const char* path)
{
    const char* pattern = std::getenv("OMBREL_LINK_AT_OPEN");
    const char* aside = std::getenv("OMBREL_LINK_AT_OPEN_ASIDE");
    const char* target = std::getenv("OMBREL_LINK_AT_OPEN_TO");
    if (pattern == nullptr || aside == nullptr || target == nullptr || swapped.load()) {
        return;
    }
    const std::string entry = resolved(folder, path);
    struct stat there = {};
    if (entry.empty() || ::fnmatch(pattern, entry.c_str(), FNM_PATHNAME) != 0 ||
        ::lstat(entry.c_str(), &there) != 0 || swapped.exchange(true)) {
        return;
    }
    const int error = errno;
    if (::rename(entry.c_str(), aside) != 0 || ::symlink(target, entry.c_str()) != 0) {
        std::fprintf(stderr, "LinkAtOpen: cannot swap %s: %s\n", entry.c_str(), std::strerror(errno));
    }
    errno = error;
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

#define OMBREL_OPEN(name)                                                                                    \
    extern "C" int name(const char* path, int flags, ...)                                                    \
    {                                                                                                        \
        using Open = int (*)(const char*, int, ...);                                                         \
        static const Open call = next<Open>(#name);                                                          \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        const mode_t mode = modeOf(flags, arguments);                                                        \
        va_end(arguments);                                                                                   \
        swapAt(AT_FDCWD, path);                                                                              \
        return call(path, flags, mode);                                                                      \
    }

#define OMBREL_OPENAT(name)                                                                                  \
    extern "C" int name(int folder, const char* path, int flags, ...)                                        \
    {                                                                                                        \
        using OpenAt = int (*)(int, const char*, int, ...);                                                  \
        static const OpenAt call = next<OpenAt>(#name);                                                      \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        const mode_t mode = modeOf(flags, arguments);                                                        \
        va_end(arguments);                                                                                   \
        swapAt(folder, path);                                                                                \
        return call(folder, path, flags, mode);                                                              \
    }

// The checked spellings that fortified code calls: no mode, as no file is made.
#define OMBREL_OPEN_CHECKED(name)                                                                            \
    extern "C" int name(const char* path, int flags)                                                         \
    {                                                                                                        \
        using Open = int (*)(const char*, int);                                                              \
        static const Open call = next<Open>(#name);                                                          \
        swapAt(AT_FDCWD, path);                                                                              \
        return call(path, flags);                                                                            \
    }

#define OMBREL_OPENAT_CHECKED(name)                                                                          \
    extern "C" int name(int folder, const char* path, int flags)                                             \
    {                                                                                                        \
        using OpenAt = int (*)(int, const char*, int);                                                       \
        static const OpenAt call = next<OpenAt>(#name);                                                      \
        swapAt(folder, path);                                                                                \
        return call(folder, path, flags);                                                                    \
    }

OMBREL_OPEN(open)
OMBREL_OPEN(open64)
OMBREL_OPENAT(openat)
OMBREL_OPENAT(openat64)
OMBREL_OPEN_CHECKED(__open_2)
OMBREL_OPEN_CHECKED(__open64_2)
OMBREL_OPENAT_CHECKED(__openat_2)
OMBREL_OPENAT_CHECKED(__openat64_2)

extern "C" DIR* opendir(const char* path)
{
    using OpenDir = DIR* (*)(const char*);
    static const OpenDir call = next<OpenDir>("opendir");
    swapAt(AT_FDCWD, path);
    return call(path);
}
