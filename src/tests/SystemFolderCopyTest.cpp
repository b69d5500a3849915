#include "Model/mixer/files/SystemFolderCopy.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace

// A system folder holding links to itself, to one of its files, to a folder and a file outside
// it and to nothing: the copy ends, takes the folder's own files, and leaves every link out,
// naming it in the log. The system folder itself may be reached through a link.
TEST(SystemFolderCopy, LeavesLinksOutAndNeverCopiesWhatLiesOutside)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString outside = root.filePath(QStringLiteral("outside"));
    OmbrelTest::writeFile(outside + QStringLiteral("/secret"), "outside");
    OmbrelTest::writeFile(outside + QStringLiteral("/deep/more"), "outside too");
    const QString stage = root.filePath(QStringLiteral("Stage"));
    OmbrelTest::writeFile(stage + QStringLiteral("/ch1"), "channel one");
    OmbrelTest::writeFile(stage + QStringLiteral("/presets/ch1"), "preset one");
    const QMap<QString, QByteArray> own = entriesIn(stage);
    const QStringList links{QStringLiteral("loop"), QStringLiteral("presets/first"),
                            QStringLiteral("elsewhere"), QStringLiteral("secret"), QStringLiteral("broken")};
    ASSERT_TRUE(QFile::link(QStringLiteral("."), stage + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../ch1"), stage + QStringLiteral("/presets/first")));
    ASSERT_TRUE(QFile::link(outside, stage + QStringLiteral("/elsewhere")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret"), stage + QStringLiteral("/secret")));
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
