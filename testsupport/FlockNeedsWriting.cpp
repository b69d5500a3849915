// Preloaded into a program (LD_PRELOAD), stands in for a network file system on which flock is
// carried out as a record lock: an exclusive lock asked for through a descriptor open for
// reading only fails with EBADF, as there; everything else is the C library's.

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

extern "C" int flock(int descriptor, int operation)
{
    using Flock = int (*)(int, int);
    static const Flock next = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    const int access = ::fcntl(descriptor, F_GETFL);
    if ((operation & LOCK_EX) != 0 && access >= 0 && (access & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    if (next == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    return next(descriptor, operation);
}
