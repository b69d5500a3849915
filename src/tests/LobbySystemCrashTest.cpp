#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemFolders.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "TestFiles.h"
#include "common/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>

using namespace Nestra;

// Delete and Duplicate ended by SIGKILL at every point: a child process runs the real list
// over a data folder and kills itself at the n-th change to the disk (each step of the systems'
// folders, and each file the checked writer begins: copied files, the index), for every n. The
// next start must list every system whole or not at all, and leave no folder it does not list.

namespace {

const char* const ChildVariable = "OMBREL_LOBBY_CRASH_CHILD";

QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(folder.size() + 1), OmbrelTest::readFile(path));
    }
    return files;
}

QStringList rowNames(const LobbySystemListModel& list)
{
    QStringList names;
    for (int row = 1; row < list.rowCount(); ++row) {
        names << list.getIndexData(row).toString();
    }
    return names;
}

// Counts the steps and ends the process with SIGKILL at the chosen one (0: never).
void killAtStep(int chosen)
{
    static int count = 0;
    static int killAt = 0;
    killAt = chosen;
    const auto step = [](const QString& what) {
        ++count;
        std::fprintf(stderr, "step %d: %s\n", count, qPrintable(what));
        if (count == killAt) {
            std::fflush(stderr);
            std::raise(SIGKILL);
        }
    };
    LobbySystemFolders::setStepObserver(step);
    Ombrel::AtomicFileWriter::setTemporaryFileObserver([step](const std::string& temporary) {
        step(QStringLiteral("write %1").arg(QString::fromStdString(temporary).section(QLatin1Char('/'), -2)));
    });
}

class LobbySystemCrash : public ::testing::Test
{
protected:
    QString systems() const { return data.path() + QStringLiteral("/MySystems"); }
    QString folder(const QString& name) const { return systems() + QLatin1Char('/') + name; }

    // Two systems with files, as the list stores them.
    void makeSystems()
    {
        LobbySystemListModel list(nullptr, nullptr, data.path());
        for (const char* name : {"Stage", "Club"}) {
            list.createNewSystem(QString::fromLatin1(name));
            list.editingLobbySystem()->setSystemTypeIndex(2);
            list.addSystemToExistingList(false);
        }
        for (const char* file : {"lineInData", "auxAndMaster", "ch1", "presets/ch1"}) {
            OmbrelTest::writeFile(folder(QStringLiteral("Stage/")) + QLatin1String(file), file);
        }
        OmbrelTest::writeFile(folder(QStringLiteral("Club/ch2")), "club");
        stage = filesIn(folder(QStringLiteral("Stage")));
        club = filesIn(folder(QStringLiteral("Club")));
    }

    // Runs the operation in a child killed at that step; what the child wrote of its steps.
    QString runChild(const QString& operation, int killAt, bool* killed)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable),
                           QStringLiteral("%1 %2 %3").arg(operation).arg(killAt).arg(data.path()));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=LobbySystemCrash.Child")});
        EXPECT_TRUE(child.waitForFinished(120000));
        *killed = child.exitStatus() == QProcess::CrashExit;
        const QString steps = QString::fromLocal8Bit(child.readAllStandardError());
        if (!*killed) {
            EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        }
        return steps;
    }

    // What the next start shows: every listed system whole, nothing else in the systems folder.
    void checkNextStart(const QString& operation, const QString& lastStep)
    {
        SCOPED_TRACE((operation + QStringLiteral(" killed at ") + lastStep).toStdString());
        LobbySystemListModel list(nullptr, nullptr, data.path());
        QStringList listed = rowNames(list);
        // A system whose folder stayed whole while the index let it go comes back at the end.
        std::sort(listed.begin(), listed.end());
        for (int row = 1; row < list.rowCount(); ++row) {
            EXPECT_FALSE(list.getIndexData(row, LobbySystemListModel::FolderMissingRole).toBool())
                << list.getIndexData(row).toString().toStdString();
        }
        QStringList onDisk = QDir(systems()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        onDisk.removeOne(QStringLiteral("default"));
        EXPECT_EQ(onDisk.size(), listed.size()) << onDisk.join(QStringLiteral(", ")).toStdString();
        for (const QString& name : listed) {
            EXPECT_EQ(filesIn(folder(name)), name == QLatin1String("Club") ? club : stage)
                << name.toStdString();
        }
        EXPECT_TRUE(listed.contains(QStringLiteral("Club")));
        if (operation == QLatin1String("delete")) {
            EXPECT_TRUE(listed == QStringList({"Club", "Stage"}) || listed == QStringList({"Club"}))
                << listed.join(QStringLiteral(", ")).toStdString();
        } else {
            EXPECT_TRUE(listed == QStringList({"Club", "Stage"}) ||
                        listed == QStringList({"Club", "Stage", "Stage - Copy"}))
                << listed.join(QStringLiteral(", ")).toStdString();
        }
    }

    QTemporaryDir data;
    QMap<QString, QByteArray> stage;
    QMap<QString, QByteArray> club;
};

} // namespace

TEST_F(LobbySystemCrash, Child)
{
    const QStringList arguments = qEnvironmentVariable(ChildVariable).split(QLatin1Char(' '));
    if (arguments.size() != 3) {
        GTEST_SKIP() << "runs inside DeleteAndDuplicateKilledAtEveryStepLeaveWholeSystems";
    }
    killAtStep(arguments.at(1).toInt());
    LobbySystemListModel list(nullptr, nullptr, arguments.at(2));
    if (arguments.at(0) == QLatin1String("delete")) {
        list.removeSystemFromExistingList(1);
    } else {
        list.duplicateSystem(1);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.duplicateError().isEmpty()) << list.duplicateError().toStdString();
    EXPECT_TRUE(list.saveError().isEmpty()) << list.saveError().toStdString();
}

TEST_F(LobbySystemCrash, DeleteAndDuplicateKilledAtEveryStepLeaveWholeSystems)
{
    if (!qEnvironmentVariableIsEmpty(ChildVariable)) {
        GTEST_SKIP();
    }
    for (const char* operation : {"delete", "duplicate"}) {
        // A whole run counts the steps.
        ASSERT_TRUE(QDir(data.path()).removeRecursively());
        makeSystems();
        bool killed = true;
        const int steps =
            runChild(operation, 0, &killed).split(QLatin1Char('\n')).filter(QStringLiteral("step ")).size();
        ASSERT_FALSE(killed);
        ASSERT_GT(steps, 0);
        checkNextStart(operation, QStringLiteral("no step"));

        QStringList killedAt;
        for (int step = 1; step <= steps; ++step) {
            ASSERT_TRUE(QDir(data.path()).removeRecursively());
            makeSystems();
            const QStringList said =
                runChild(operation, step, &killed).split(QLatin1Char('\n')).filter(QStringLiteral("step "));
            ASSERT_TRUE(killed) << "step " << step;
            ASSERT_FALSE(said.isEmpty());
            killedAt << said.last();
            checkNextStart(operation, said.last());
        }
        std::printf("%s: %d steps, killed at: %s\n", operation, steps,
                    qPrintable(killedAt.join(QStringLiteral("; "))));
    }
}
