#include "Model/mixer/files/SystemFolderCopy.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using namespace Nestra;

namespace {

// Every entry below the folder, links not followed: files with their content, folders and
// links marked as such.
QMap<QString, QByteArray> entriesIn(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        entries.insert(path.mid(folder.size() + 1), info.isSymLink() ? QByteArray("<link>")
                                                    : info.isDir()   ? QByteArray("<folder>")
                                                                     : OmbrelTest::readFile(path));
    }
    return entries;
}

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
    const QMap<QString, QByteArray> own = entriesIn(stage);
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
        EXPECT_EQ(entriesIn(copy), own);
        for (const QString& link : links) {
            EXPECT_TRUE(
                log.containsIn("ombrel.mixer", QStringLiteral("Not copying %1/%2: it is a symbolic link")
                                                   .arg(root.filePath(QLatin1String(source)), link)))
                << link.toStdString();
        }
    }
    EXPECT_EQ(entriesIn(outside).size(), 3);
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
        {"presets/ch1", "pipe", "presets/ch1", "Cannot read <stage>/presets/ch1: it is not a plain file"},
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
        const QMap<QString, QByteArray> copied = entriesIn(copy);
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
