#include "App/DataFolderLock.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace Nestra;

// Held from a missing folder on, which it makes; refused to every other holder, this process's
// included; free again once the holder goes, though its file stays.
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
    {
        const DataFolderLock second(folder);
        EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
        EXPECT_EQ(second.error(), file + QStringLiteral(" is locked by another run"));
    }
    first.reset();
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(DataFolderLock(folder).state(), DataFolderLock::State::Held);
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

// What stops the lock is named: the folder that cannot be made, the lock file that cannot be
// opened (a link to nothing).
TEST(DataFolderLock, AFolderOrFileThatCannotBeUsedIsNamed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    OmbrelTest::writeFile(root.filePath(QStringLiteral("plain")), "a file");
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("data"))));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone/ombrel.lock")),
                            root.filePath(QStringLiteral("data/ombrel.lock"))));
    struct Case
    {
        const char* folder;
        const char* error;
    };
    for (const Case& c : {Case{"plain/Ombrel", "Cannot create the data folder <root>/plain/Ombrel"},
                          Case{"data", "Cannot open <root>/data/ombrel.lock: <why>"}}) {
        SCOPED_TRACE(c.folder);
        const DataFolderLock lock(root.filePath(QLatin1String(c.folder)));
        EXPECT_EQ(lock.state(), DataFolderLock::State::Failed);
        EXPECT_EQ(lock.error(),
                  QString::fromLatin1(c.error)
                      .replace(QStringLiteral("<root>"), root.path())
                      .replace(QStringLiteral("<why>"), QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
}
