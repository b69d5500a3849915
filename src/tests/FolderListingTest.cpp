#include "Model/mixer/files/SystemFolderCopy.h"
#include "TestFiles.h"
#include "common/AtomicFileWriter.h"
#include "common/FolderNames.h"
#include "common/FolderRemover.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace Nestra;

namespace {

// What the descriptors of a program started now lead to, as it reads them itself: one path a line.
QStringList inheritedByAProgramStartedNow()
{
    int out[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    char shell[] = "sh";
    char option[] = "-c";
    char script[] = "for f in /proc/$$/fd/*; do readlink \"$f\"; done";
    char* arguments[] = {shell, option, script, nullptr};
    pid_t child = -1;
    const int started = posix_spawn(&child, "/bin/sh", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    QByteArray said;
    char chunk[4096];
    for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) != 0;) {
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            break;
        }
        said.append(chunk, int(got));
    }
    ::close(out[0]);
    if (started != 0) {
        ADD_FAILURE() << "the program did not start";
        return {};
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromLocal8Bit(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// A program that another thread starts while a folder is listed inherits nothing of the listing:
// each listing's own descriptor is closed on exec. Here the program is started from within each
// listing of a Duplicate's copy, of the checked writer's look for stale temporary files and of a
// removal, and says what its descriptors lead to.
TEST(FolderListings, AProgramStartedDuringAListingInheritsNothingOfIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString stage = root.filePath(QStringLiteral("Stage"));
    OmbrelTest::writeFile(stage + QStringLiteral("/ch1"), "channel one");
    OmbrelTest::writeFile(stage + QStringLiteral("/presets/ch1"), "preset one");
    const struct
    {
        const char* listing;
        std::function<void()> run;
    } cases[] = {
        {"a Duplicate's copy",
         [&] { EXPECT_EQ(SystemFolderCopy::copy(stage, root.filePath(QStringLiteral("Copy"))), QString()); }},
        {"the checked writer's look for stale temporary files",
         [&] {
             EXPECT_TRUE(Ombrel::AtomicFileWriter::writeFile(QFile::encodeName(stage).toStdString() + "/ch2",
                                                             "channel two",
                                                             Ombrel::AtomicFileWriter::Access::Shared));
         }},
        {"a removal",
         [&] { EXPECT_TRUE(Ombrel::FolderRemover::remove(QFile::encodeName(stage).toStdString())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listing);
        QStringList listed;
        QStringList leaked;
        Ombrel::FolderNames::setListingObserver([&](int descriptor) {
            const QString folder = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
            listed << folder;
            if (inheritedByAProgramStartedNow().contains(folder)) {
                leaked << folder;
            }
        });
        c.run();
        Ombrel::FolderNames::setListingObserver({});
        EXPECT_FALSE(listed.isEmpty());
        EXPECT_EQ(leaked, QStringList()) << "listed: " << listed.join(QStringLiteral(", ")).toStdString();
    }
}
