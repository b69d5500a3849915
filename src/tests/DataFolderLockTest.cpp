#include "App/DataFolderLock.h"
#include "App/DataFolderLockKeeper.h"
#include "App/FileSystemKind.h"
#include "LogCapture.h"
#include "QtTestHelpers.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

using namespace Nestra;

namespace {

// Whether another holder than the one asking would be refused the path's lock: a start of an
// earlier version, which locked the lock file through a descriptor open for reading.
bool lockedElsewhere(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool refused = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return refused;
}

// A lock of the kernel's on the path, held as long as the object lives, as another run holds it.
class OtherHolder
{
public:
    OtherHolder(const QString& path, int flags)
        : m_descriptor(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600))
    {
        EXPECT_GE(m_descriptor, 0) << path.toStdString();
        EXPECT_EQ(::flock(m_descriptor, LOCK_EX | LOCK_NB), 0) << path.toStdString();
    }
    ~OtherHolder() { ::close(m_descriptor); }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;

private:
    int m_descriptor;
};

} // namespace

// Held from a missing folder on, which it makes with its lock file; both the folder and the file
// are locked; refused to every other holder, this process's included; free again once the holder
// goes, though its file stays.
TEST(DataFolderLock, OneHolderAtATimeUntilItGoes)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data/Ombrel"));
    const QString file = folder + QStringLiteral("/ombrel.lock");

    auto first = std::make_unique<DataFolderLock>(folder);
    EXPECT_EQ(first->state(), DataFolderLock::State::Held);
    EXPECT_EQ(first->error(), QString());
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(lockedElsewhere(folder));
    EXPECT_TRUE(lockedElsewhere(file));
    {
        const DataFolderLock second(folder);
        EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
        EXPECT_EQ(second.error(), folder + QStringLiteral(" is locked by another run"));
    }
    first.reset();
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_FALSE(lockedElsewhere(folder));
    EXPECT_FALSE(lockedElsewhere(file));
    EXPECT_EQ(DataFolderLock(folder).state(), DataFolderLock::State::Held);
}

// Either lock held by another run refuses a start: the folder's (where the other run could not
// open the lock file, another user's), the file's through a descriptor open for writing (a run on
// a file system that locks no folder) or for reading (a run of an earlier version). The refused
// start creates nothing: a folder without its lock file stays without.
TEST(DataFolderLock, EitherLockHeldElsewhereRefusesTheStart)
{
    const struct
    {
        const char* held;
        int flags;
        bool lockFileThere;
    } cases[] = {
        {"folder", O_RDONLY | O_DIRECTORY, false},
        {"ombrel.lock", O_RDWR | O_CREAT, true},
        {"ombrel.lock", O_RDONLY | O_CREAT, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString held = c.lockFileThere ? root.filePath(QLatin1String(c.held)) : root.path();
        const OtherHolder other(held, c.flags);
        const DataFolderLock lock(root.path());
        EXPECT_EQ(lock.state(), DataFolderLock::State::HeldElsewhere);
        EXPECT_EQ(lock.error(), held + QStringLiteral(" is locked by another run"));
        EXPECT_EQ(QDir(root.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  c.lockFileThere ? QStringList{QStringLiteral("ombrel.lock")} : QStringList());
    }
}

// A program the holder starts (a browser, an installer) does not keep the folder locked after
// the holder has let go.
TEST(DataFolderLock, AProgramStartedWhileHeldDoesNotKeepIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    auto holder = std::make_unique<DataFolderLock>(root.path());
    ASSERT_EQ(holder->state(), DataFolderLock::State::Held);
    QProcess started;
    started.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(started.waitForStarted());
    holder.reset();
    EXPECT_EQ(DataFolderLock(root.path()).state(), DataFolderLock::State::Held);
    started.kill();
    started.waitForFinished();
}

// A folder that cannot be made is named. A link in the lock file's place is not followed:
// nothing is made where it leads, and the folder's own lock holds the folder.
TEST(DataFolderLock, AFolderThatCannotBeMadeIsNamedAndALinkIsNotFollowed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    OmbrelTest::writeFile(root.filePath(QStringLiteral("plain")), "a file");
    const DataFolderLock unmade(root.filePath(QStringLiteral("plain/Ombrel")));
    EXPECT_EQ(unmade.state(), DataFolderLock::State::Failed);
    EXPECT_EQ(unmade.error(),
              QStringLiteral("Cannot create the data folder %1/plain/Ombrel").arg(root.path()));

    const QString folder = root.filePath(QStringLiteral("data"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(
        QFile::link(elsewhere + QStringLiteral("/ombrel.lock"), folder + QStringLiteral("/ombrel.lock")));
    const DataFolderLock linked(folder);
    EXPECT_EQ(linked.state(), DataFolderLock::State::Held);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/ombrel.lock")).isSymLink());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_EQ(DataFolderLock(folder).state(), DataFolderLock::State::HeldElsewhere);
}

// The lock file removed while the holder runs (a clean-up tool), or replaced by another file (a
// sync tool restoring the folder): a start that locks the new file would not see the holder. The
// holder makes and locks it again when it looks; one that another run locked first is named in
// the log. The keeper looks as soon as the folder changes.
TEST(DataFolderLock, ALockFileRemovedOrReplacedIsLockedAgain)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.filePath(QStringLiteral("ombrel.lock"));
    const auto replace = [&] {
        const QString made = root.filePath(QStringLiteral("restored"));
        OmbrelTest::writeFile(made, "");
        ASSERT_EQ(::rename(QFile::encodeName(made).constData(), QFile::encodeName(file).constData()), 0);
    };
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"removed", [&] { ASSERT_TRUE(QFile::remove(file)); }},
        {"replaced", replace},
    };
    DataFolderLock holder(root.path());
    ASSERT_EQ(holder.state(), DataFolderLock::State::Held);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        change.make();
        EXPECT_FALSE(lockedElsewhere(file));
        const LogCapture log;
        holder.recheck();
        EXPECT_TRUE(lockedElsewhere(file));
        EXPECT_TRUE(log.contains(file + QStringLiteral(" was removed or replaced; locked again")));
        holder.recheck();
        EXPECT_EQ(log.count(QStringLiteral("locked again")), 1);
    }

    // Another run was quicker.
    ASSERT_TRUE(QFile::remove(file));
    {
        const OtherHolder other(file, O_RDWR | O_CREAT);
        const LogCapture log;
        holder.recheck();
        holder.recheck();
        EXPECT_EQ(
            log.count(file + QStringLiteral(" was removed or replaced and another run locked the new one")),
            1);
    }
    // Once it has gone, and the file is replaced, the holder has it again.
    replace();
    holder.recheck();
    EXPECT_TRUE(lockedElsewhere(file));

    const DataFolderLockKeeper keeper(holder, FileSystemKind::Local);
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_TRUE(OmbrelTest::waitFor([&] { return lockedElsewhere(file); }));
}

// A lock that is not held is left as it is: nothing is made or locked.
TEST(DataFolderLock, OnlyAHeldLockIsRenewed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const OtherHolder other(root.path(), O_RDONLY | O_DIRECTORY);
    DataFolderLock refused(root.path());
    ASSERT_EQ(refused.state(), DataFolderLock::State::HeldElsewhere);
    refused.recheck();
    EXPECT_TRUE(QDir(root.path()).isEmpty());
}

// What takes the lock file's place and cannot be locked (a link, a folder) is told once, with
// the lock through which another start still finds this run: here the folder's own. Once it
// has gone, the file is made and locked again.
TEST(DataFolderLock, WhatTakesTheLockFilesPlaceAndCannotBeLockedIsToldOnce)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data"));
    const QString file = folder + QStringLiteral("/ombrel.lock");
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    const struct
    {
        const char* what;
        std::function<bool()> make;
        int error;
    } places[] = {
        {"a link", [&] { return QFile::link(elsewhere, file); }, ELOOP},
        {"a folder", [&] { return QDir().mkdir(file); }, EISDIR},
    };
    DataFolderLock holder(folder);
    ASSERT_EQ(holder.state(), DataFolderLock::State::Held);
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(place.make());
        const LogCapture log;
        holder.recheck();
        holder.recheck();
        EXPECT_EQ(
            log.count(QStringLiteral("%1 was removed or replaced and cannot be locked again: cannot open "
                                     "it: %2; another start still finds this run through the lock on %3")
                          .arg(file, QString::fromLocal8Bit(std::strerror(place.error)), folder)),
            1);
        EXPECT_FALSE(QFileInfo::exists(elsewhere));
        ASSERT_TRUE(QFileInfo(file).isSymLink() ? QFile::remove(file) : QDir().rmdir(file));
        holder.recheck();
        EXPECT_TRUE(lockedElsewhere(file));
        EXPECT_EQ(log.count(file + QStringLiteral(" was removed or replaced; locked again")), 1);
    }
}

// The keeper rechecks a held lock when the folder changes; where the folder's file system is
// shared with other computers, whose changes raise no event here, it also looks at a steady
// interval, and finds what no event told: here a data folder reached through a link that now
// leads elsewhere. On this computer's own disk it sets no timer: nothing wakes an idle run.
TEST(DataFolderLock, TheKeeperLooksAtAnIntervalOnlyOnASharedFileSystem)
{
    for (const FileSystemKind kind : {FileSystemKind::Local, FileSystemKind::Shared}) {
        const bool shared = kind == FileSystemKind::Shared;
        SCOPED_TRACE(shared ? "shared" : "local");
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString link = root.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("a/Ombrel"))));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("b"))));
        ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("a")), link));
        DataFolderLock holder(link + QStringLiteral("/Ombrel"));
        ASSERT_EQ(holder.state(), DataFolderLock::State::Held);
        const LogCapture log;
        const DataFolderLockKeeper keeper(holder, kind, 1);
        EXPECT_EQ(
            log.count(QStringLiteral("is on a shared file system: its lock is also looked at every 1 ms")),
            shared ? 1 : 0);
        const QList<QTimer*> timers = keeper.findChildren<QTimer*>();
        EXPECT_EQ(std::count_if(timers.begin(), timers.end(),
                                [](const QTimer* timer) { return timer->isActive(); }),
                  shared ? 1 : 0);
        if (!shared) {
            continue;
        }
        const QString moved = root.filePath(QStringLiteral("moved"));
        ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("b")), moved));
        ASSERT_EQ(::rename(QFile::encodeName(moved).constData(), QFile::encodeName(link).constData()), 0);
        EXPECT_TRUE(OmbrelTest::waitFor(
            [&] { return lockedElsewhere(root.filePath(QStringLiteral("b/Ombrel/ombrel.lock"))); }));
        EXPECT_TRUE(lockedElsewhere(root.filePath(QStringLiteral("b/Ombrel"))));
    }
}

// On a file system whose flock needs a descriptor open for writing, and so locks no folder (a
// network file system), only the lock file holds. The lock closes only descriptors it holds, a
// refused start's included, and a lock file replaced by a link is told as leaving this run
// findable by no other start. Run as a child of the next test, with that file system's stand-in
// and a check of every close preloaded.
TEST(DataFolderLock, OnAFileSystemThatLocksNoFolderChild)
{
    if (!qEnvironmentVariableIsSet("OMBREL_LOCKS_NO_FOLDER")) {
        GTEST_SKIP() << "run by DataFolderLock.ClosesOnlyWhatItHoldsWhereNoFolderIsLocked";
    }
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.filePath(QStringLiteral("ombrel.lock"));
    {
        const OtherHolder other(file, O_RDWR | O_CREAT);
        const DataFolderLock refused(root.path());
        EXPECT_EQ(refused.state(), DataFolderLock::State::HeldElsewhere);
        EXPECT_EQ(refused.error(), file + QStringLiteral(" is locked by another run"));
    }
    DataFolderLock holder(root.path());
    ASSERT_EQ(holder.state(), DataFolderLock::State::Held);
    const LogCapture log;
    holder.recheck();
    EXPECT_EQ(log.count(QStringLiteral("removed or replaced")), 0);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("elsewhere")), file));
    holder.recheck();
    holder.recheck();
    EXPECT_EQ(
        log.count(QStringLiteral("%1 was removed or replaced and cannot be locked again: cannot open it: "
                                 "%2; this run now holds no lock another start can find, and one may use "
                                 "the data folder at the same time")
                      .arg(file, QString::fromLocal8Bit(std::strerror(ELOOP)))),
        1);
    ASSERT_TRUE(QFile::remove(file));
    holder.recheck();
    EXPECT_EQ(log.count(file + QStringLiteral(" was removed or replaced; locked again")), 1);
}

TEST(DataFolderLock, ClosesOnlyWhatItHoldsWhereNoFolderIsLocked)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMBREL_LOCKS_NO_FOLDER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       QStringLiteral(OMBREL_FLOCK_NEEDS_WRITING ":" OMBREL_CLOSES_ONLY_OPEN_DESCRIPTORS));
    // AddressSanitizer's run-time library would have to come first.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan.isEmpty() ? QStringLiteral("verify_asan_link_order=0")
                                      : asan + QStringLiteral(":verify_asan_link_order=0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DataFolderLock.OnAFileSystemThatLocksNoFolderChild")});
    ASSERT_TRUE(child.waitForFinished(OmbrelTest::patientMs(60000)));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
