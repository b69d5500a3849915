#include "PrivateSettingsFile.h"
#include "App/AppAnalytics.h"
#include "App/AppAnalyticsPrivate.h"
#include "AppSettings.h"
#include "ApplicationState.h"
#include "Constants.h"
#include "Locations.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "PipeWatch.h"
#include "SmallDisk.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using Nestra::PrivateSettingsFile;
using Ombrel::AtomicFileWriter;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

// Puts bytes in place the way another program would, readable by everybody.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), 0644);
}

QString speakerStore()
{
    return PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication);
}

// What a write did: whether it reports the value saved, the error it shows, and whether the
// object keeps or announced the new value.
struct Outcome
{
    bool saved;
    QString error;
    bool announced;
};

class PrivateSettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Dorvic"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrel"));
        Nestra::createApplicationFolders();
        QFile::remove(PrivateSettingsFile::applicationStore());
        QFile::remove(speakerStore());
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AnalyticsUrl,
                                            "http://127.0.0.1:9/collect");
        AtomicFileWriter::setTemporaryFileObserver([this](const std::string& temporary) {
            m_modesWhileWriting.append(modeOf(QString::fromStdString(temporary)));
        });
    }

    void TearDown() override
    {
        AtomicFileWriter::setTemporaryFileObserver(nullptr);
        AtomicFileWriter::clearFault();
        Ombrel::NetworkTargets::clearOverrides();
    }

    QList<mode_t> m_modesWhileWriting;
};

// Every write of the two settings stores: private from the first byte on, also over a store
// that others could read; on a disk that fails, the store keeps its old bytes, the caller gets
// an error naming the file and nothing is kept or announced as saved.
TEST_F(PrivateSettingsFileTest, EveryWriteOfTheStoresIsPrivateAndSafeOnAFullDisk)
{
    Nestra::SpeakersModeModel speakers;
    Nestra::FileService files(speakers);
    Nestra::ApplicationState state(&speakers, &files);
    Nestra::AppSettings settings;
    AppAnalytics analytics;
    int round = 0;

    struct Case
    {
        const char* name;
        std::function<QString()> store;
        std::function<Outcome()> write;
    };
    const Case cases[] = {
        {"AppSettings network name", &PrivateSettingsFile::applicationStore,
         [&] {
             QSignalSpy changed(&settings, &Nestra::AppSettings::ssidChanged);
             const QString value = QStringLiteral("secret %1").arg(++round);
             settings.setSsid(value);
             return Outcome{settings.ssid() == value, settings.settingsError(),
                            changed.count() > 0 || settings.ssid() == value};
         }},
        {"AppSettings tour flag", &PrivateSettingsFile::applicationStore,
         [&] {
             QSignalSpy changed(&settings, &Nestra::AppSettings::showMixerOnBoardingChanged);
             const bool value = !settings.showMixerOnBoarding();
             settings.setShowMixerOnBoarding(value);
             return Outcome{settings.showMixerOnBoarding() == value, settings.settingsError(),
                            changed.count() > 0 || settings.showMixerOnBoarding() == value};
         }},
        {"Wi-Fi network", &speakerStore,
         [&] {
             const QString value = QStringLiteral("pass phrase %1").arg(++round);
             const bool saved = state.writeWapSettings(QStringLiteral("Hall"), value);
             return Outcome{saved, state.settingsError(), state.wapPwd() == value};
         }},
        {"system settings", &speakerStore,
         [&] {
             state.setFaderUpdateInterval(QString::number(50 * ++round));
             return Outcome{state.writeSystemSettings(), state.settingsError(), false};
         }},
        {"current venue", &speakerStore,
         [&] {
             state.setVenueName(QStringLiteral("Venue %1").arg(++round));
             return Outcome{state.setCurrentFile(), state.settingsError(), false};
         }},
        {"analytics platform event", &PrivateSettingsFile::applicationStore,
         [&] {
             const int queued = analytics.delivery()->queue().size();
             analytics.sendPlatformData();
             const bool added = analytics.delivery()->queue().size() > queued;
             return Outcome{added, analytics.fileError(), added};
         }},
        {"analytics choice", &PrivateSettingsFile::applicationStore,
         [&] {
             analytics.setIsAnalyticsAllowed(false);
             analytics.setIsAnalyticsAllowed(true);
             return Outcome{analytics.isAnalyticsAllowed(), analytics.fileError(),
                            analytics.isAnalyticsAllowed()};
         }},
        {"analytics client id", &PrivateSettingsFile::applicationStore,
         [&] {
             AppAnalytics fresh;
             const QString stored = QSettings().value(QStringLiteral("AppAnalytics-cid")).toString();
             return Outcome{stored == fresh.delivery()->clientId(), QString(), false};
         }},
    };

    const QByteArray before = "[General]\nkeep=1\n\n[Other]\nkeep=2\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString store = c.store();
        put(store, before);
        m_modesWhileWriting.clear();
        const Outcome written = c.write();
        EXPECT_TRUE(written.saved);
        EXPECT_TRUE(written.error.isEmpty()) << written.error.toStdString();
        ASSERT_FALSE(m_modesWhileWriting.isEmpty());
        for (mode_t mode : m_modesWhileWriting) {
            EXPECT_EQ(mode, 0600u);
        }
        EXPECT_EQ(modeOf(store), 0600u);
        EXPECT_TRUE(contents(store).contains("keep=2"));

        // The disk fills up while the store is rewritten.
        put(store, before);
        AtomicFileWriter::injectFault(
            {QFileInfo(store).fileName().toStdString(), AtomicFileWriter::Step::Write, 8});
        const Outcome failed = c.write();
        AtomicFileWriter::clearFault();
        EXPECT_FALSE(failed.saved);
        EXPECT_FALSE(failed.announced);
        if (std::string(c.name) != "analytics client id") {
            EXPECT_TRUE(failed.error.contains(store)) << failed.error.toStdString();
            EXPECT_TRUE(failed.error.contains(QStringLiteral("No space left on device")))
                << failed.error.toStdString();
        }
        EXPECT_EQ(contents(store), before);
        EXPECT_EQ(modeOf(store), 0644u);
    }
}

// A store the settings reader cannot make sense of is kept beside it before it is rewritten.
TEST_F(PrivateSettingsFileTest, ADamagedStoreIsReportedAndKeptBeforeItIsRewritten)
{
    const QString store = PrivateSettingsFile::applicationStore();
    static const char bytes[] = "[WAP\nSSID=Hall\n\0\x01\xff";
    const QByteArray damaged(bytes, sizeof bytes - 1);
    put(store, damaged);
    Nestra::AppSettings settings;
    EXPECT_TRUE(settings.settingsError().contains(store)) << settings.settingsError().toStdString();

    settings.setSsid(QStringLiteral("Club"));
    EXPECT_EQ(settings.ssid(), QStringLiteral("Club"));
    EXPECT_TRUE(settings.settingsError().isEmpty()) << settings.settingsError().toStdString();
    EXPECT_EQ(contents(store + QStringLiteral(".damaged")), damaged);
    EXPECT_EQ(Nestra::AppSettings().ssid(), QStringLiteral("Club"));

    put(speakerStore(), damaged);
    Nestra::ApplicationState state;
    state.readWapSettings();
    EXPECT_TRUE(state.settingsError().contains(speakerStore())) << state.settingsError().toStdString();
    EXPECT_TRUE(state.writeWapSettings(QStringLiteral("Club"), QStringLiteral("phrase")));
    EXPECT_EQ(contents(speakerStore() + QStringLiteral(".damaged")), damaged);
}

// A store that a failed writer emptied or cut short reads as settings all the same: it is
// reported, not taken silently for a store that never held a pass phrase.
TEST_F(PrivateSettingsFileTest, AnEmptyOrCutShortStoreIsReported)
{
    const QString store = PrivateSettingsFile::applicationStore();
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "is empty"},
        {"blank", "\n\n", "is empty"},
        {"cut short", "[General]\nPASSWORD=phra", "is cut short"},
        {"whole", "[General]\nPASSWORD=phrase\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(store, c.bytes);
        const QString damage = PrivateSettingsFile::damage(store);
        if (c.says == nullptr) {
            EXPECT_TRUE(damage.isEmpty()) << damage.toStdString();
        } else {
            EXPECT_TRUE(damage.contains(QLatin1String(c.says))) << damage.toStdString();
            EXPECT_TRUE(damage.contains(store));
            EXPECT_FALSE(Nestra::AppSettings().settingsError().isEmpty());
        }
    }
}

// A store that is a named pipe (whose opening would wait for a writer without end) is neither
// opened nor replaced: the check and a write name it, and the pipe stays as it is.
TEST_F(PrivateSettingsFileTest, AStoreThatIsNoPlainFileIsNamedAndNeverWaitedOn)
{
    const QString store =
        QFileInfo(PrivateSettingsFile::applicationStore()).absolutePath() + QStringLiteral("/Piped.conf");
    QDir().mkpath(QFileInfo(store).absolutePath());
    OmbrelTest::PipeWatch pipe(QFile::encodeName(store).toStdString());
    ASSERT_TRUE(pipe.made());
    const QString named =
        QStringLiteral("%1 cannot be read: it is a named pipe, not a plain file").arg(store);
    EXPECT_EQ(PrivateSettingsFile::damage(store), named);
    PrivateSettingsFile write(store);
    write.setValue(QStringLiteral("SSID"), QStringLiteral("Stage"));
    EXPECT_FALSE(write.commit());
    EXPECT_EQ(write.errorString(), QStringLiteral("Cannot save %1: %2").arg(store, named));
    struct stat there = {};
    ASSERT_EQ(::lstat(QFile::encodeName(store).constData(), &there), 0);
    EXPECT_TRUE(S_ISFIFO(there.st_mode));
    EXPECT_FALSE(pipe.end()) << "the pipe was opened";
}

// The scratch copies of a process killed in the middle of a write do not pile up beside the
// store: the next write removes them, and leaves those of running processes alone.
TEST_F(PrivateSettingsFileTest, ScratchCopiesOfEndedProcessesAreRemoved)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    ASSERT_GT(gone, 0);

    const QString store = PrivateSettingsFile::applicationStore();
    const QFileInfo info(store);
    const QString folder = info.absolutePath();
    const QString left = folder + QStringLiteral("/.%1.%2-AbCdEf").arg(info.fileName()).arg(gone);
    const QString check = folder + QStringLiteral("/.check-%1-AbCdEf.conf").arg(gone);
    const QString running =
        folder +
        QStringLiteral("/.%1.%2-AbCdEf").arg(info.fileName()).arg(QCoreApplication::applicationPid());
    for (const QString& file : {left, check, running}) {
        put(file, "SSID=Hall\n");
    }
    PrivateSettingsFile write(store);
    write.setValue(QStringLiteral("SSID"), QStringLiteral("Club"));
    ASSERT_TRUE(write.commit());
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(QFile::exists(check));
    EXPECT_TRUE(QFile::exists(running));
    QFile::remove(running);
}

} // namespace

// --- A real full disk -------------------------------------------------------------------
//
// The parent runs this program once more in a private mount namespace, on a 1 MiB tmpfs that
// holds the child's whole test folder; the child fills the disk and then writes the stores
// and the analytics queue. Runs where the test may create mount namespaces (as root).

const char* const FullDiskVariable = "OMBREL_FULL_DISK_CHILD";

TEST(FullDisk, Child)
{
    if (!OmbrelTest::SmallDisk::inChild(FullDiskVariable)) {
        GTEST_SKIP() << "runs inside FullDisk.StoresAndQueueKeepTheirContent";
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvic"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrel"));
    Nestra::createApplicationFolders();
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AnalyticsUrl, "http://127.0.0.1:9/collect");

    // Room left on the disk, and the length of the value that no longer fits. A short value with
    // one page left gets past the copy of the store and fails inside the settings writer.
    const std::pair<qint64, int> cases[] = {{0, 8000}, {4096, 100}, {4096, 8000}, {6000, 8000}};
    for (const auto& [room, length] : cases) {
        SCOPED_TRACE(QStringLiteral("%1 bytes left, %2 to write").arg(room).arg(length).toStdString());
        OmbrelTest::SmallDisk::empty();
        Nestra::AppSettings settings;
        settings.setSsid(QString(500, QLatin1Char('a')) + QString::number(room));
        ASSERT_TRUE(settings.settingsError().isEmpty()) << settings.settingsError().toStdString();
        Nestra::ApplicationState state;
        ASSERT_TRUE(state.writeWapSettings(QStringLiteral("Hall"), QString(500, QLatin1Char('b'))));
        auto analytics = std::make_unique<AppAnalytics>();
        for (int i = 0; i < 3; ++i) {
            analytics->sendEvent(QStringLiteral("c"), QStringLiteral("saved %1").arg(i));
        }
        analytics->delivery()->onApplicationStateChanged(Qt::ApplicationInactive);
        const QString queueFile = analytics->delivery()->queueFilePath();
        const QByteArray store = contents(PrivateSettingsFile::applicationStore());
        const QByteArray speakers = contents(speakerStore());
        const QByteArray queue = contents(queueFile);
        ASSERT_FALSE(queue.isEmpty());

        OmbrelTest::SmallDisk::fill(room);
        settings.setSsid(QString(length, QLatin1Char('c')));
        EXPECT_TRUE(settings.ssid().startsWith(QLatin1Char('a')));
        EXPECT_TRUE(settings.settingsError().contains(PrivateSettingsFile::applicationStore()));
        EXPECT_EQ(contents(PrivateSettingsFile::applicationStore()), store);

        EXPECT_FALSE(state.writeWapSettings(QStringLiteral("Hall"), QString(length, QLatin1Char('d'))));
        EXPECT_TRUE(state.wapPwd().startsWith(QLatin1Char('b')));
        EXPECT_EQ(contents(speakerStore()), speakers);

        for (int i = 0; i < 300; ++i) {
            analytics->sendEvent(QStringLiteral("c"), QStringLiteral("unsaved %1").arg(i));
        }
        analytics->delivery()->onApplicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(analytics->delivery()->queue().size(), 300);
        EXPECT_FALSE(analytics->fileError().isEmpty());
        EXPECT_EQ(contents(queueFile), queue);

        OmbrelTest::SmallDisk::empty();
        analytics.reset();
        EXPECT_EQ(QJsonDocument::fromJson(contents(queueFile)).array().size(), 303);
        QFile::remove(queueFile);
    }
}

TEST(FullDisk, StoresAndQueueKeepTheirContent)
{
    OmbrelTest::SmallDisk::runChild(FullDiskVariable, "FullDisk.Child");
}
