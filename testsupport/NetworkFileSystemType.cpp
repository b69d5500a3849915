// Preloaded into a program (LD_PRELOAD), makes every file system answer statfs and fstatfs as
// a network file system (NFS) does, by its type; everything else is the C library's.

#include <dlfcn.h>
#include <sys/statfs.h>

namespace {

constexpr long NetworkFileSystem = 0x6969;

template <typename Call, typename Argument, typename Result>
int asNetwork(const char* name, Argument argument, Result* result)
{
    static const Call next = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
    const int answer = next != nullptr ? next(argument, result) : -1;
    if (answer == 0) {
        result->f_type = NetworkFileSystem;
    }
    return answer;
}

} // namespace

extern "C" int statfs(const char* path, struct statfs* result)
{
    return asNetwork<int (*)(const char*, struct statfs*)>("statfs", path, result);
}

extern "C" int statfs64(const char* path, struct statfs64* result)
{
    return asNetwork<int (*)(const char*, struct statfs64*)>("statfs64", path, result);
}

extern "C" int fstatfs(int descriptor, struct statfs* result)
{
    return asNetwork<int (*)(int, struct statfs*)>("fstatfs", descriptor, result);
}

extern "C" int fstatfs64(int descriptor, struct statfs64* result)
{
    return asNetwork<int (*)(int, struct statfs64*)>("fstatfs64", descriptor, result);
}
