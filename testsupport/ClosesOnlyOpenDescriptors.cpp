// Preloaded into a program (LD_PRELOAD), ends it at once when it closes a descriptor it does
// not hold (-1, or one already closed), naming the descriptor on standard error: such a close
// fails harmlessly only until that number is another part's file. Everything else is the C
// library's.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" int close(int descriptor)
{
    using Close = int (*)(int);
    static const Close next = reinterpret_cast<Close>(::dlsym(RTLD_NEXT, "close"));
    if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
        std::fprintf(stderr, "close of a descriptor that is not open: %d\n", descriptor);
        std::abort();
    }
    if (next == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    return next(descriptor);
}
