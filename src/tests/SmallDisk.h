#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace OmbrelTest {

// A real disk that fills up or turns read-only: a test program runs one of its tests once more,
// in a private mount namespace, on a 1 MiB tmpfs that holds the child's whole test folder
// (TMPDIR). Needs the right to make mount namespaces (root).
//
//     TEST(Suite, Child) { if (!SmallDisk::inChild("VARIABLE")) GTEST_SKIP(); ...SmallDisk::fill(...) }
//     TEST(Suite, Run) { SmallDisk::runChild("VARIABLE", "Suite.Child"); }
class SmallDisk
{
public:
    static bool inChild(const char* variable) { return qEnvironmentVariableIsSet(variable); }

    // The disk's folder, in the child.
    static QString folder() { return qEnvironmentVariable("TMPDIR"); }

    // Runs the test named by filter in the child and expects it to pass; skips where no
    // mount namespace can be made.
    static void runChild(const char* variable, const char* filter)
    {
        if (inChild(variable) || ::geteuid() != 0 ||
            QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) !=
                0) {
            GTEST_SKIP() << "needs a private mount namespace";
        }
        QTemporaryDir disk;
        ASSERT_TRUE(disk.isValid());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
        environment.insert(QStringLiteral("TMPDIR"), disk.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // ThreadSanitizer keeps a deleted file of its own open in TMPDIR, named after the
        // process, which a read-only remount refuses to pass ("mount point is busy"); a file
        // of that name made first (the shell's process id is the test program's after exec)
        // makes it do without.
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=1m tmpfs \"$0\" && : >\"$0/tsan.rodata.$$\" && "
                                    "exec \"$1\" \"$2\""),
                     disk.path(), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=") + QString::fromLatin1(filter)});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }

    // Fills the disk until only about `room` bytes are left; empty() gives them back.
    static void fill(qint64 room)
    {
        QFile filler(fillerPath());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size() && filler.flush()) {
        }
        filler.close();
        filler.resize(std::max<qint64>(0, filler.size() - room));
    }
    static void empty() { QFile::remove(fillerPath()); }

    // Remounts the disk read-only, or writable again.
    static bool setReadOnly(bool readOnly)
    {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"),
                                  readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"),
                                  folder()}) == 0;
    }

private:
    static QString fillerPath() { return folder() + QStringLiteral("/filler"); }
};

} // namespace OmbrelTest
