#include "common/FolderRemover.h"

#include "common/Descriptor.h"
#include "common/FolderNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Ombrel {

namespace {

class Removal
{
public:
    // Removes the entry `name` of the open folder `parent`; `path` names it in the failure.
    void removeEntry(int parent, const std::string& name, const std::string& path)
    {
        struct stat entry = {};
        if (::fstatat(parent, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                fail(path, errno);
            }
            return;
        }
        if (S_ISDIR(entry.st_mode)) {
            if (emptied(parent, name, path) &&
                (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT)) {
                return;
            }
            // No folder any more (a link took its place): that goes, and nothing it leads to.
            if (errno != ELOOP && errno != ENOTDIR) {
                fail(path, errno);
                return;
            }
        }
        if (::unlinkat(parent, name.c_str(), 0) != 0 && errno != ENOENT) {
            fail(path, errno);
        }
    }

    const std::string& failure() const { return m_failure; }

private:
    // Opens the folder `name` of `parent` without following a link and removes what it holds;
    // false, with errno set, when it did not open.
    bool emptied(int parent, const std::string& name, const std::string& path)
    {
        const Descriptor folder(
            ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.valid()) {
            return false;
        }
        std::vector<std::string> names;
        if (!FolderNames::of(folder.get(), &names)) {
            fail(path, errno);
        }
        for (const std::string& entry : names) {
            removeEntry(folder.get(), entry, path + "/" + entry);
        }
        return true;
    }

    void fail(const std::string& path, int error)
    {
        if (m_failure.empty()) {
            m_failure = "Cannot remove " + path + ": " + std::strerror(error);
        }
    }

    std::string m_failure;
};

} // namespace

bool FolderRemover::remove(const std::string& path, std::string* error)
{
    std::string entry = path;
    while (entry.size() > 1 && entry.back() == '/') {
        entry.pop_back();
    }
    const std::size_t slash = entry.rfind('/');
    const std::string parentPath = slash == std::string::npos ? std::string(".")
                                   : slash == 0               ? std::string("/")
                                                              : entry.substr(0, slash);
    const std::string name = slash == std::string::npos ? entry : entry.substr(slash + 1);
    const auto failed = [&](int why) {
        if (error != nullptr) {
            *error = "Cannot remove " + path + ": " + std::strerror(why);
        }
        return false;
    };
    if (name.empty() || name == "." || name == "..") {
        return failed(EINVAL);
    }
    // The folders above it are reached as the path says; nothing below it is followed.
    const Descriptor parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid()) {
        return errno == ENOENT || failed(errno);
    }
    Removal removal;
    removal.removeEntry(parent.get(), name, entry);
    if (!removal.failure().empty() && error != nullptr) {
        *error = removal.failure();
    }
    return removal.failure().empty();
}

} // namespace Ombrel
