#include "App/FileSystemKind.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <sys/statfs.h>

namespace Nestra {

namespace {

// The types (statfs's f_type) of the file systems other computers share.
constexpr unsigned long SharedTypes[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x73757245, // Coda
    0x5346414F, // AFS
    0x6B414653, // kAFS
    0x564C,     // NCP
    0x00C36400, // Ceph
    0x01021997, // 9P
    0x7461636F, // OCFS2
    0x01161970, // GFS2
    0x0BD00BD0, // Lustre
    0x47504653, // GPFS
    0x65735546, // FUSE (sshfs, rclone and other remote folders)
};

} // namespace

FileSystemKind fileSystemKindOf(const QString& path)
{
    struct statfs found = {};
    if (::statfs(QFile::encodeName(path).constData(), &found) != 0) {
        return FileSystemKind::Shared;
    }
    const auto type = static_cast<unsigned long>(static_cast<unsigned int>(found.f_type));
    return std::find(std::begin(SharedTypes), std::end(SharedTypes), type) != std::end(SharedTypes)
               ? FileSystemKind::Shared
               : FileSystemKind::Local;
}

} // namespace Nestra
