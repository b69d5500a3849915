#include "common/FolderNames.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace Ombrel {

namespace {

struct ListingHook
{
    std::mutex mutex;
    std::function<void(int)> observer;
};

ListingHook& hook()
{
    static ListingHook instance;
    return instance;
}

} // namespace

bool FolderNames::of(int folder, std::vector<std::string>* names)
{
    // The stream takes the duplicate and closes it. A duplicate made by dup() would lack
    // close-on-exec until the stream set it: a program started meanwhile would inherit it.
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listed < 0) {
        return false;
    }
    std::function<void(int)> observer;
    {
        std::lock_guard<std::mutex> lock(hook().mutex);
        observer = hook().observer;
    }
    if (observer) {
        observer(listed);
    }
    DIR* directory = ::fdopendir(listed);
    if (directory == nullptr) {
        const int error = errno;
        ::close(listed);
        errno = error;
        return false;
    }
    // The duplicate shares the folder's reading position: start from its first entry.
    ::rewinddir(directory);
    errno = 0;
    while (const dirent* entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names->emplace_back(entry->d_name);
        }
    }
    const int error = errno;
    ::closedir(directory);
    errno = error;
    return error == 0;
}

void FolderNames::setListingObserver(std::function<void(int descriptor)> observer)
{
    std::lock_guard<std::mutex> lock(hook().mutex);
    hook().observer = std::move(observer);
}

} // namespace Ombrel
