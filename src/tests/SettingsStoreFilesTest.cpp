#include "SettingsStoreFiles.h"
#include "App/AppAnalytics.h"
#include "App/OnBoardingWizard.h"
#include "App/TarnFirmware.h"
#include "AppSettings.h"
#include "ApplicationState.h"
#include "Constants.h"
#include "Locations.h"
#include "LogCapture.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"
#include "StandIn.h"
#include "TestFiles.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Nestra::SettingsStoreFiles;
using OmbrelTest::StandInKind;

// The application's names, and a system configuration path of two folders of the test's own.
class SettingsStoreFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_organization = QCoreApplication::organizationName();
        m_application = QCoreApplication::applicationName();
        m_configPath = qgetenv("XDG_CONFIG_DIRS");
        QCoreApplication::setOrganizationName(QStringLiteral("Dorvic"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrel"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system(1) + QLatin1Char(':') + system(2)));
        Nestra::createApplicationFolders();
        removeStores();
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AnalyticsUrl,
                                            "http://127.0.0.1:9/collect");
    }

    void TearDown() override
    {
        removeStores();
        Ombrel::NetworkTargets::clearOverrides();
        if (m_configPath.isNull()) {
            qunsetenv("XDG_CONFIG_DIRS");
        } else {
            qputenv("XDG_CONFIG_DIRS", m_configPath);
        }
        QCoreApplication::setOrganizationName(m_organization);
        QCoreApplication::setApplicationName(m_application);
    }

    // What readers wrote to the user's stores.
    static void removeStores()
    {
        for (const SettingsStoreFiles& store : SettingsStoreFiles::everyStore()) {
            QFile::remove(store.store());
        }
    }

    QString system(int folder) const { return m_folder.filePath(QStringLiteral("system%1").arg(folder)); }
    QString elsewhere() const { return m_folder.filePath(QStringLiteral("elsewhere")); }

    QTemporaryDir m_folder;

private:
    QString m_organization;
    QString m_application;
    QByteArray m_configPath;
};

// Every key and its value, as a QSettings reads them.
QVariantMap allValues(const QSettings& settings)
{
    QVariantMap values;
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

// Each store's files, as the settings reader reads them: the user's store and organisation file,
// then the store and organisation file of each system folder. A key put in each file is read, and
// a key put in all of them has the value of the first, by QSettings and by SettingsStoreReader
// alike.
TEST_F(SettingsStoreFilesTest, ListsEveryFileTheSettingsReaderReads)
{
    const QString user =
        QDir::cleanPath(QFileInfo(QSettings().fileName()).absolutePath() + QStringLiteral("/.."));
    const struct
    {
        SettingsStoreFiles files;
        std::function<QVariantMap()> values;
        QString store;
        QString organization;
    } stores[] = {
        {SettingsStoreFiles::applicationStore(), [] { return allValues(QSettings()); },
         QStringLiteral("Dorvic/Ombrel.conf"), QStringLiteral("Dorvic.conf")},
        {SettingsStoreFiles(speakerSettingsOrganization, speakerSettingsApplication),
         [] { return allValues(QSettings(speakerSettingsOrganization, speakerSettingsApplication)); },
         QStringLiteral("DorvicPro/TarnConnect.conf"), QStringLiteral("DorvicPro.conf")},
    };
    for (const auto& store : stores) {
        SCOPED_TRACE(store.store.toStdString());
        const QStringList expected{
            user + QLatin1Char('/') + store.store,
            user + QLatin1Char('/') + store.organization,
            system(1) + QLatin1Char('/') + store.store,
            system(2) + QLatin1Char('/') + store.store,
            system(1) + QLatin1Char('/') + store.organization,
            system(2) + QLatin1Char('/') + store.organization,
        };
        EXPECT_EQ(store.files.files(), expected);
        QStringList keys{QStringLiteral("Group/shared"), QStringLiteral("shared")};
        for (int i = 0; i < store.files.files().size(); ++i) {
            keys << QStringLiteral("file%1").arg(i);
            // The last file first, so that no file's time tells the order.
            const int file = store.files.files().size() - 1 - i;
            ASSERT_NO_FATAL_FAILURE(OmbrelTest::writeFile(
                store.files.files().at(file),
                QStringLiteral("[General]\nfile%1=1\nshared=%1\n[Group]\nshared=\"a, %1\"\n")
                    .arg(file)
                    .toUtf8()));
        }
        const QVariantMap read = store.values();
        QStringList readKeys = read.keys();
        readKeys.sort();
        keys.sort();
        EXPECT_EQ(readKeys, keys);
        EXPECT_EQ(read.value(QStringLiteral("shared")), QStringLiteral("0"));
        EXPECT_EQ(read.value(QStringLiteral("Group/shared")), QStringLiteral("a, 0"));

        const Nestra::SettingsStoreReader reader(store.files);
        EXPECT_TRUE(reader.errors().isEmpty()) << reader.errors().join(QLatin1Char('\n')).toStdString();
        for (const QString& key : keys) {
            EXPECT_TRUE(reader.contains(key)) << key.toStdString();
            EXPECT_EQ(reader.value(key), read.value(key))
                << key.toStdString() << ": " << reader.value(key).toString().toStdString() << " for "
                << read.value(key).toString().toStdString();
        }
        EXPECT_FALSE(reader.contains(QStringLiteral("absent")));
        EXPECT_EQ(reader.value(QStringLiteral("absent"), 7), QVariant(7));
        for (const QString& file : store.files.files()) {
            QFile::remove(file);
        }
    }
}

// What stands in a file's place is looked at, never opened: a missing file, a plain file and a
// link to one (or to nothing, read as empty) are no obstacle; anything else is named, with what it
// is, wherever it is among the files.
TEST_F(SettingsStoreFilesTest, NamesWhatIsNoPlainFileWithoutOpeningIt)
{
    const SettingsStoreFiles store = SettingsStoreFiles::applicationStore();
    const struct
    {
        StandInKind kind;
        const char* kindName;
        const char* named; // null: no obstacle
    } kinds[] = {
        {StandInKind::PlainFile, "plain file", nullptr},
        {StandInKind::LinkToPlainFile, "link to a plain file", nullptr},
        {StandInKind::LinkToNothing, "link to nothing", nullptr},
        {StandInKind::Pipe, "pipe", "a named pipe"},
        {StandInKind::Socket, "socket", "a socket"},
        {StandInKind::Folder, "folder", "a folder"},
        {StandInKind::LinkToPipe, "link to a pipe", "a link to a named pipe"},
        {StandInKind::LinkToFolder, "link to a folder", "a link to a folder"},
        {StandInKind::LinkToDevice, "link to a device", "a link to a character device"},
    };
    EXPECT_TRUE(store.notPlain().isEmpty());
    // The store itself, the organisation's file and the last system folder's organisation file.
    for (const QString& file : {store.files().first(), store.files().at(1), store.files().last()}) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(file.toStdString() + ": " + k.kindName);
            OmbrelTest::StandIn standIn(k.kind, file, elsewhere());
            ASSERT_TRUE(standIn.made());
            const QList<SettingsStoreFiles::NotPlain> found = store.notPlain();
            if (k.named == nullptr) {
                EXPECT_TRUE(found.isEmpty()) << found.value(0).text().toStdString();
            } else {
                ASSERT_EQ(found.size(), 1);
                EXPECT_EQ(found.first().path, file);
                EXPECT_EQ(found.first().text(),
                          QStringLiteral("%1 is %2, not a plain file").arg(file, k.named));
            }
            EXPECT_FALSE(standIn.pipeOpened()) << "the pipe was opened";
        }
    }
}

// The stores' files are named without a reading: with a pipe in the store's place, nothing opens
// it to learn its name.
TEST_F(SettingsStoreFilesTest, TheStoresAreNamedWithoutAReading)
{
    const SettingsStoreFiles application = SettingsStoreFiles::applicationStore();
    const SettingsStoreFiles speaker(speakerSettingsOrganization, speakerSettingsApplication);
    for (const SettingsStoreFiles& store : {application, speaker}) {
        OmbrelTest::StandIn pipe(StandInKind::Pipe, store.store(), elsewhere());
        ASSERT_TRUE(pipe.made());
        EXPECT_EQ(Nestra::PrivateSettingsFile::applicationStore(), application.store());
        EXPECT_EQ(
            Nestra::PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication),
            speaker.store());
        EXPECT_FALSE(pipe.pipeOpened()) << "the pipe was opened";
    }
}

// A store whose file is replaced by a named pipe while the application runs, in the user's
// folder, the organisation's file or a system folder: nothing that reads settings waits on it
// (or opens it), the log names it, and the store's other files are still read.
TEST_F(SettingsStoreFilesTest, AStoreFileThatBecameAPipeHoldsNoReader)
{
    Nestra::SpeakersModeModel speakers;
    Nestra::ApplicationState state(&speakers);
    Nestra::TarnFirmware firmware(&speakers);
    const SettingsStoreFiles application = SettingsStoreFiles::applicationStore();
    const SettingsStoreFiles speaker(speakerSettingsOrganization, speakerSettingsApplication);
    const struct
    {
        const char* name;
        const SettingsStoreFiles& store;
        std::function<void()> read;
    } readers[] = {
        {"application settings", application, [] { Nestra::AppSettings settings; }},
        {"tour step", application,
         [] { Nestra::OnBoardingWizard::instance()->isStepShown(QStringLiteral("OB_ADD_INSTRUMENT")); }},
        {"analytics", application,
         [] {
             AppAnalytics analytics;
             analytics.sendPlatformData();
         }},
        {"Wi-Fi settings", speaker, [&state] { state.readWapSettings(); }},
        {"system settings", speaker, [&state] { state.readSystemSettings(); }},
        {"current venue", speaker, [&state] { state.readCurrentFile(); }},
        {"stored firmware", speaker,
         [&firmware] {
             OmbrelTest::writeFile(firmware.localImagePath(), "image");
             firmware.readFirmwareSettings();
         }},
    };
    for (const SettingsStoreFiles& store : {application, speaker}) {
        ASSERT_NO_FATAL_FAILURE(OmbrelTest::writeFile(store.files().at(4), "[General]\nkept=1\n"));
    }
    for (const auto& reader : readers) {
        for (const QString& file :
             {reader.store.files().first(), reader.store.files().at(1), reader.store.files().at(3)}) {
            SCOPED_TRACE(std::string(reader.name) + ": " + file.toStdString());
            removeStores();
            OmbrelTest::StandIn pipe(StandInKind::Pipe, file, elsewhere());
            ASSERT_TRUE(pipe.made());
            const LogCapture log;
            reader.read();
            EXPECT_FALSE(pipe.pipeOpened()) << "the pipe was opened";
            EXPECT_TRUE(
                log.contains(QStringLiteral("The settings of %1 are read without one of their files: %2 "
                                            "cannot be read: it is a named pipe, not a plain file")
                                 .arg(reader.store.store(), file)));
            const Nestra::SettingsStoreReader read(reader.store);
            EXPECT_EQ(
                read.errors(),
                QStringList{file + QStringLiteral(" cannot be read: it is a named pipe, not a plain file")});
            EXPECT_EQ(read.value(QStringLiteral("kept")), QStringLiteral("1"));
            EXPECT_FALSE(pipe.pipeOpened()) << "the pipe was opened";
        }
    }
    for (const SettingsStoreFiles& store : {application, speaker}) {
        QFile::remove(store.files().at(4));
    }
}

} // namespace
