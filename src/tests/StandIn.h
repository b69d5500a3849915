#pragma once

#include "PipeWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace OmbrelTest {

// What can stand at a file's path.
enum class StandInKind
{
    PlainFile,
    LinkToPlainFile,
    LinkToNothing,
    Pipe,
    Socket,
    Folder,
    LinkToPipe,
    LinkToFolder,
    LinkToDevice
};

// Something at a path for as long as the object lives: a plain file, a named pipe, a socket, a
// folder, or a link to one of those (or to /dev/null, a device), what a link leads to made in
// the folder `elsewhere`. A pipe is watched (PipeWatch): whatever opens it to read is let go at
// once, and seen.
//
//     OmbrelTest::StandIn standIn(OmbrelTest::StandInKind::LinkToPipe, store, folder + "/elsewhere");
//     ASSERT_TRUE(standIn.made());
//     ... the code under test ...
//     EXPECT_FALSE(standIn.pipeOpened());
class StandIn
{
public:
    StandIn(StandInKind kind, const QString& path, const QString& elsewhere)
        : m_path(path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QDir().mkpath(elsewhere);
        switch (kind) {
        case StandInKind::PlainFile:
            m_made = makePlainFile(path);
            break;
        case StandInKind::Pipe:
            m_made = makePipe(path);
            break;
        case StandInKind::Socket:
            m_made = makeSocket(path);
            break;
        case StandInKind::Folder:
            m_made = QDir().mkdir(path);
            break;
        case StandInKind::LinkToPlainFile:
            m_target = elsewhere + QStringLiteral("/file");
            m_made = makePlainFile(m_target) && link();
            break;
        case StandInKind::LinkToNothing:
            m_target = elsewhere + QStringLiteral("/nothing");
            m_made = link();
            break;
        case StandInKind::LinkToPipe:
            m_target = elsewhere + QStringLiteral("/pipe");
            m_made = makePipe(m_target) && link();
            break;
        case StandInKind::LinkToFolder:
            m_target = elsewhere + QStringLiteral("/folder");
            m_made = QDir().mkdir(m_target) && link();
            break;
        case StandInKind::LinkToDevice:
            m_made = ::symlink("/dev/null", QFile::encodeName(path).constData()) == 0;
            break;
        }
    }
    ~StandIn()
    {
        pipeOpened();
        if (m_socket >= 0) {
            ::close(m_socket);
        }
        for (const QString& path : {m_path, m_target}) {
            if (!path.isEmpty()) {
                const QByteArray name = QFile::encodeName(path);
                if (::unlink(name.constData()) != 0) {
                    ::rmdir(name.constData());
                }
            }
        }
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool made() const { return m_made; }
    // Ends the pipe's watch: true when something opened it to read.
    bool pipeOpened() { return m_pipe && m_pipe->end(); }

private:
    static bool makePlainFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("[General]\nkept=1\n") > 0;
    }
    bool makePipe(const QString& path)
    {
        m_pipe = std::make_unique<PipeWatch>(QFile::encodeName(path).toStdString());
        return m_pipe->made();
    }
    bool makeSocket(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_socket >= 0 &&
               ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    bool link() const
    {
        return ::symlink(QFile::encodeName(m_target).constData(), QFile::encodeName(m_path).constData()) == 0;
    }

    QString m_path;
    QString m_target;
    std::unique_ptr<PipeWatch> m_pipe;
    int m_socket = -1;
    bool m_made = false;
};

} // namespace OmbrelTest
