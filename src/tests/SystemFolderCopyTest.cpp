#include "Model/mixer/files/SystemFolderCopy.h"
#include "LogCapture.h"
#include "PipeWatch.h"
#include "SocketFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>

using namespace Nestra;

namespace {

// A system's folder, "Stage" (ch1 and presets/ch1), and beside it a folder whose files must never
// be brought into a copy, "outside" (ch1 and presets/ch1 too, each reading "outside...").
struct StageBesideOutside
{
    explicit StageBesideOutside(const QTemporaryDir& root)
        : stage(root.filePath(QStringLiteral("Stage")))
        , outside(root.filePath(QStringLiteral("outside")))
    {
        OmbrelTest::writeFile(outside + QStringLiteral("/ch1"), "outside");
        OmbrelTest::writeFile(outside + QStringLiteral("/presets/ch1"), "outside too");
        OmbrelTest::writeFile(stage + QStringLiteral("/ch1"), "channel one");
        OmbrelTest::writeFile(stage + QStringLiteral("/presets/ch1"), "preset one");
    }

    const QString stage;
    const QString outside;
};

} // namespace

// A system folder holding links to itself, to one of its files, to a folder and a file outside
// it and to nothing: the copy ends, takes the folder's own files, and leaves every link out,
// naming it in the log. The system folder itself may be reached through a link.
TEST(SystemFolderCopy, LeavesLinksOutAndNeverCopiesWhatLiesOutside)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const StageBesideOutside folders(root);
    const QString& stage = folders.stage;
    const QString& outside = folders.outside;
    const QMap<QString, QByteArray> own = OmbrelTest::entriesIn(stage);
    const QStringList links{QStringLiteral("loop"), QStringLiteral("presets/first"),
                            QStringLiteral("elsewhere"), QStringLiteral("secret"), QStringLiteral("broken")};
    ASSERT_TRUE(QFile::link(QStringLiteral("."), stage + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../ch1"), stage + QStringLiteral("/presets/first")));
    ASSERT_TRUE(QFile::link(outside, stage + QStringLiteral("/elsewhere")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/ch1"), stage + QStringLiteral("/secret")));
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("nowhere")), stage + QStringLiteral("/broken")));
    ASSERT_TRUE(QFile::link(stage, root.filePath(QStringLiteral("Linked"))));

    for (const char* source : {"Stage", "Linked"}) {
        SCOPED_TRACE(source);
        const QString copy = root.filePath(QStringLiteral("Copy of ") + QLatin1String(source));
        const LogCapture log;
        EXPECT_EQ(SystemFolderCopy::copy(root.filePath(QLatin1String(source)), copy), QString());
        EXPECT_EQ(OmbrelTest::entriesIn(copy), own);
        for (const QString& link : links) {
            EXPECT_TRUE(
                log.containsIn("ombrel.mixer", QStringLiteral("Not copying %1/%2: it is a symbolic link")
                                                   .arg(root.filePath(QLatin1String(source)), link)))
                << link.toStdString();
        }
    }
    EXPECT_EQ(OmbrelTest::entriesIn(outside).size(), 3);
}

// While the copy runs, a sub-folder or a file is swapped for a link to what lies outside the
// system's folder (a sync tool restoring it), or a file for a pipe, after the copy has listed its
// folder: nothing outside is copied, and the copy does not wait. A link is left out, named in the
// log, as one found at the start would be; a pipe fails the copy, named.
TEST(SystemFolderCopy, NothingThatTakesAnEntrysPlaceDuringTheCopyBringsInWhatLiesOutside)
{
    const struct
    {
        const char* swapped;
        const char* by;
        const char* before; // the swap comes just before this file is copied
        const char* failure;
    } cases[] = {
        {"presets", "link", "ch1", ""},
        {"presets/ch1", "link", "presets/ch1", ""},
        {"presets/ch1", "pipe", "presets/ch1",
         "Cannot read <stage>/presets/ch1: it is a named pipe, not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.swapped) + " by a " + c.by);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const StageBesideOutside folders(root);
        const QString& stage = folders.stage;
        const QString& outside = folders.outside;
        const QString swapped = stage + QLatin1Char('/') + QLatin1String(c.swapped);
        const bool byLink = QLatin1String(c.by) == QLatin1String("link");
        const auto swap = [&](const QString& file) {
            if (file != stage + QLatin1Char('/') + QLatin1String(c.before)) {
                return;
            }
            ASSERT_TRUE(QDir().rename(swapped, root.filePath(QStringLiteral("moved"))));
            if (byLink) {
                ASSERT_TRUE(QFile::link(outside + QLatin1Char('/') + QFileInfo(swapped).fileName(), swapped));
            } else {
                ASSERT_EQ(::mkfifo(QFile::encodeName(swapped).constData(), 0600), 0);
            }
        };
        const QString copy = root.filePath(QStringLiteral("Copy"));
        const LogCapture log;
        EXPECT_EQ(SystemFolderCopy::copy(stage, copy, swap),
                  QString::fromLatin1(c.failure).replace(QStringLiteral("<stage>"), stage));
        const QMap<QString, QByteArray> copied = OmbrelTest::entriesIn(copy);
        for (const QByteArray& content : copied) {
            EXPECT_FALSE(content.startsWith("outside"));
        }
        EXPECT_EQ(copied.value(QStringLiteral("ch1")), QByteArray("channel one"));
        if (byLink) {
            EXPECT_FALSE(copied.contains(QLatin1String(c.swapped)));
            EXPECT_TRUE(log.containsIn(
                "ombrel.mixer", QStringLiteral("Not copying %1: it is a symbolic link to").arg(swapped)));
        }
    }
}

// A pipe or a socket in the folder when the copy lists it fails the copy, named, as one that
// takes a file's place later does: the copy says which entry it could not take, and never waits
// on the pipe. What was copied before goes with the failed copy (its caller discards it).
TEST(SystemFolderCopy, APipeOrSocketInTheFolderFailsTheCopyNamed)
{
    const struct
    {
        const char* entry;
        const char* failure;
    } cases[] = {
        {"presets/pipe", "Cannot read <stage>/presets/pipe: it is a named pipe, not a plain file"},
        {"socket", "Cannot read <stage>/socket: it is a socket, not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const StageBesideOutside folders(root);
        const QString entry = folders.stage + QLatin1Char('/') + QLatin1String(c.entry);
        std::unique_ptr<OmbrelTest::PipeWatch> pipe;
        if (QFileInfo(entry).fileName() == QLatin1String("pipe")) {
            pipe = std::make_unique<OmbrelTest::PipeWatch>(QFile::encodeName(entry).toStdString());
            ASSERT_TRUE(pipe->made());
        } else {
            ASSERT_TRUE(OmbrelTest::makeSocketFile(QFile::encodeName(entry).toStdString()));
        }
        EXPECT_EQ(SystemFolderCopy::copy(folders.stage, root.filePath(QStringLiteral("Copy"))),
                  QString::fromLatin1(c.failure).replace(QStringLiteral("<stage>"), folders.stage));
        if (pipe) {
            EXPECT_FALSE(pipe->end()) << "the pipe was opened";
        }
    }
}
