#include "Model/lobby/LobbySystemListModel.h"
#include "FakeMixer.h"
#include "Locations.h"
#include "LogCapture.h"
#include "MixerTestFixtures.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/EffectsState.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/MixerSession.h"
#include "Model/mixer/files/LastMixerFile.h"
#include "PipeWatch.h"
#include "QtTestHelpers.h"
#include "SmallDisk.h"
#include "SocketFile.h"
#include "TestFiles.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include <unistd.h>

using namespace Nestra;

namespace {

// Saved-systems lists over a private data folder, without a mixer unless a test gives one.
class LobbySystemListModelTest : public ::testing::Test
{
protected:
    // No list here reconnects to a mixer an earlier test of the program remembered.
    LobbySystemListModelTest() { QFile::remove(LastMixerFile::path()); }

    std::unique_ptr<LobbySystemListModel> open(MixerModel* mixer = nullptr)
    {
        return std::make_unique<LobbySystemListModel>(mixer, nullptr, data.path());
    }
    QString systems() const { return data.path() + QStringLiteral("/MySystems"); }
    QString index() const { return systems() + QStringLiteral("/mySystems.json"); }
    void writeIndex(const QByteArray& bytes)
    {
        QDir().mkpath(systems());
        QFile file(index());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QJsonObject readIndex() const
    {
        QFile file(index());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    static int add(LobbySystemListModel& list, const QString& name, int type = 1)
    {
        list.createNewSystem(name);
        list.editingLobbySystem()->setSystemTypeIndex(type);
        list.addSystemToExistingList(false);
        return list.rowCount() - 1;
    }
    static QStringList names(const LobbySystemListModel& list)
    {
        QStringList out;
        for (int row = 0; row < list.rowCount(); ++row) {
            out << list.getIndexData(row).toString();
        }
        return out;
    }
    // Removal hands the rest to the event queue.
    static void remove(LobbySystemListModel& list, int row)
    {
        QSignalSpy removed(&list, &LobbySystemListModel::systemRemoved);
        list.removeSystemFromExistingList(row);
        QCoreApplication::processEvents();
    }

    QTemporaryDir data;
};

} // namespace

TEST_F(LobbySystemListModelTest, AnEmptyDataFolderGivesThePlaceholderAlone)
{
    auto list = open();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->systemCount(), 1);
    EXPECT_EQ(list->getIndexData(0).toString(), QStringLiteral("Create New System"));
    EXPECT_EQ(list->lobbySystemDefaultName(), QStringLiteral("New System 1"));
    EXPECT_TRUE(list->systemPath().endsWith(QStringLiteral("/MySystems/default")));
    EXPECT_EQ(list->lastSystem(), -1);
    EXPECT_EQ(list->currentSystemIndex(), -1);
    EXPECT_TRUE(list->lobbySystemExists(QStringLiteral("Create New System")));
    EXPECT_FALSE(list->lobbySystemExists(QStringLiteral("create new system")));
    EXPECT_FALSE(list->getIndexData(-1).isValid());
    EXPECT_FALSE(list->getIndexData(1).isValid());
    EXPECT_FALSE(list->getIndexData(0, Qt::DisplayRole).isValid());
    EXPECT_EQ(list->roleNames().size(), 8);
    EXPECT_TRUE(list->loadError().isEmpty());
}

TEST_F(LobbySystemListModelTest, SystemsAreStoredAndComeBack)
{
    {
        auto list = open();
        add(*list, QStringLiteral("New System 1"), 2);
        add(*list, QStringLiteral("New System 3"), 0);
        EXPECT_EQ(list->lobbySystemDefaultName(), QStringLiteral("New System 2"));
        EXPECT_TRUE(QDir(systems() + QStringLiteral("/New System 3")).exists());
        EXPECT_TRUE(list->setData(list->index(1), QStringLiteral("ROCK"), LobbySystemListModel::GenreRole));
    }
    const QJsonObject stored = readIndex();
    EXPECT_EQ(stored.value("lobbySystems").toArray().size(), 2);
    EXPECT_EQ(stored.value("lobbySystems").toArray().at(0).toObject().value("genre").toString(),
              QStringLiteral("ROCK"));

    auto list = open();
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "New System 1", "New System 3"}));
    EXPECT_EQ(list->systemCount(), 3);
    EXPECT_EQ(list->getIndexData(1, LobbySystemListModel::SystemTypeIndexRole).toInt(), 2);
}

// A binding that reads the default name must not see the read announce a change (a binding
// loop at every start); a system that takes the name moves it on, announced once.
TEST_F(LobbySystemListModelTest, TheDefaultNameChangesWithTheListNotWithItsRead)
{
    auto list = open();
    add(*list, QStringLiteral("New System 1"));
    QSignalSpy defaultName(list.get(), &LobbySystemListModel::lobbySystemDefaultNameChanged);
    EXPECT_EQ(list->lobbySystemDefaultName(), QStringLiteral("New System 2"));
    EXPECT_EQ(list->lobbySystemDefaultName(), QStringLiteral("New System 2"));
    EXPECT_EQ(defaultName.count(), 0);
    add(*list, QStringLiteral("New System 2"));
    ASSERT_EQ(defaultName.count(), 1);
    EXPECT_EQ(defaultName.at(0).at(0).toString(), QStringLiteral("New System 3"));
    EXPECT_EQ(list->lobbySystemDefaultName(), QStringLiteral("New System 3"));
}

TEST_F(LobbySystemListModelTest, LastSystemIndicesAreCheckedAgainstTheRows)
{
    QJsonArray systems;
    for (int type : {0, 2, 1}) {
        systems.append(
            QJsonObject{{"systemName", QStringLiteral("S%1").arg(type)}, {"systemTypeIndex", type}});
    }
    // RivoB names a loudspeaker system, RivoC is out of range, the last system key is missing.
    writeIndex(QJsonDocument(QJsonObject{{"lastLobbySystemSpeaker", 1},
                                         {"lastLobbySystemRivoA", 3},
                                         {"lastLobbySystemRivoB", 1},
                                         {"lastLobbySystemRivoC", 9},
                                         {"lobbySystems", systems}})
                   .toJson());
    auto list = open();
    EXPECT_EQ(list->lastSpeakerSystem(), 1);
    EXPECT_EQ(list->lastRivoSystem(1), 3);
    EXPECT_EQ(list->lastRivoSystem(2), -1);
    EXPECT_EQ(list->lastRivoSystem(3), -1);
    EXPECT_EQ(list->lastSystem(), 0);
    // Folders are never made for listed systems at start: a missing one is shown as missing.
    EXPECT_FALSE(QDir(this->systems() + QStringLiteral("/S2")).exists());
    // The first activation with the last system at 0 selects nothing.
    list->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(list->currentLobbySystem(), nullptr);
}

TEST_F(LobbySystemListModelTest, DuplicatesGetNumberedCopyNamesAndTheFolder)
{
    auto list = open();
    const int stage = add(*list, QStringLiteral("Stage"), 2);
    ASSERT_TRUE(
        list->setData(list->index(stage), QStringLiteral("MEDIUM"), LobbySystemListModel::VenueTypeRole));
    ASSERT_TRUE(list->setData(list->index(stage), 2, LobbySystemListModel::VenueTypeIndexRole));
    QFile file(systems() + QStringLiteral("/Stage/ch1"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("strip");
    file.close();

    list->duplicateSystem(stage);
    list->duplicateSystem(stage);
    list->duplicateSystem(2);
    list->duplicateSystem(0); // the placeholder is not a system
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage", "Stage - Copy", "Stage - Copy (1)",
                                         "Stage - Copy - Copy"}));
    EXPECT_EQ(list->systemCount(), 5);
    EXPECT_EQ(list->getIndexData(3, LobbySystemListModel::VenueTypeRole).toString(),
              QStringLiteral("MEDIUM"));
    EXPECT_EQ(list->getIndexData(3, LobbySystemListModel::VenueTypeIndexRole).toInt(), 2);
    EXPECT_EQ(list->getIndexData(3, LobbySystemListModel::SystemTypeIndexRole).toInt(), 2);
    QFile copy(systems() + QStringLiteral("/Stage - Copy (1)/ch1"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("strip"));
    EXPECT_EQ(readIndex().value("lobbySystems").toArray().size(), 4);
}

TEST_F(LobbySystemListModelTest, RemovingTheLastSystemIsStored)
{
    {
        auto list = open();
        add(*list, QStringLiteral("Only"));
        remove(*list, 0); // the placeholder stays
        EXPECT_EQ(list->rowCount(), 2);
        remove(*list, 1);
        EXPECT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->systemCount(), 1);
        EXPECT_FALSE(QDir(systems() + QStringLiteral("/Only")).exists());
        EXPECT_TRUE(QDir(systems()).exists());
    }
    EXPECT_EQ(open()->rowCount(), 1);
    EXPECT_TRUE(readIndex().value("lobbySystems").toArray().isEmpty());
}

TEST_F(LobbySystemListModelTest, IndexEntriesThatAreNotPlainNamesAreLeftOut)
{
    QDir().mkpath(data.path() + QStringLiteral("/outside"));
    QJsonArray systems{QJsonObject{{"systemTypeIndex", 1}}, QJsonObject{{"systemName", "../outside"}},
                       QJsonObject{{"systemName", ".."}},   QJsonObject{{"systemName", "mySystems.json"}},
                       QStringLiteral("not an object"),     QJsonObject{{"systemName", "Good"}},
                       QJsonObject{{"systemName", "Good"}}};
    writeIndex(QJsonDocument(QJsonObject{{"lastLobbySystem", 6}, {"lobbySystems", systems}}).toJson());
    auto list = open();
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Good"}));
    EXPECT_EQ(list->lastSystem(), 1); // the sixth entry is the one kept
    EXPECT_FALSE(list->loadError().isEmpty());

    remove(*list, 1);
    EXPECT_TRUE(QDir(data.path() + QStringLiteral("/outside")).exists());
    EXPECT_TRUE(QFile::exists(index()));
}

TEST_F(LobbySystemListModelTest, RenamesMoveTheFolderOrFailVisibly)
{
    auto list = open();
    const int row = add(*list, QStringLiteral("Stage"));
    add(*list, QStringLiteral("Hall"));
    // A folder that holds anything is not taken over; an empty one holds nothing to take.
    OmbrelTest::writeFile(systems() + QStringLiteral("/Taken/notes.txt"), "mine");
    QDir().mkpath(systems() + QStringLiteral("/Empty"));
    QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(list->setData(list->index(row), QStringLiteral("Stage"), LobbySystemListModel::NameRole));
    EXPECT_EQ(changed.count(), 0);
    for (const char* refused : {"Hall", "Taken", "../Stage2", "a/b", "", "..", "mySystems.json"}) {
        EXPECT_FALSE(
            list->setData(list->index(row), QString::fromLatin1(refused), LobbySystemListModel::NameRole))
            << refused;
        EXPECT_EQ(list->getIndexData(row).toString(), QStringLiteral("Stage")) << refused;
    }
    EXPECT_TRUE(QDir(systems() + QStringLiteral("/Stage")).exists());
    EXPECT_TRUE(QDir(systems() + QStringLiteral("/Taken")).exists());
    EXPECT_FALSE(list->setData(list->index(0), QStringLiteral("Mine"), LobbySystemListModel::NameRole));

    EXPECT_TRUE(list->setData(list->index(row), QStringLiteral("Empty"), LobbySystemListModel::NameRole));
    EXPECT_TRUE(list->setData(list->index(row), QStringLiteral("Arena"), LobbySystemListModel::NameRole));
    EXPECT_TRUE(QDir(systems() + QStringLiteral("/Arena")).exists());
    EXPECT_FALSE(QDir(systems() + QStringLiteral("/Stage")).exists());
    EXPECT_FALSE(QDir(systems() + QStringLiteral("/Empty")).exists());
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(readIndex().value("lobbySystems").toArray().at(0).toObject().value("systemName").toString(),
              QStringLiteral("Arena"));

    // A new system under a name that is not plain, or taken, is not added.
    list->createNewSystem(QStringLiteral("x/y"));
    list->addSystemToExistingList(false);
    list->createNewSystem(QStringLiteral("Hall"));
    list->addSystemToExistingList(false);
    EXPECT_EQ(list->rowCount(), 3);
    list->cancelCreatedSystem();
}

TEST_F(LobbySystemListModelTest, CurrentSystemFollowsRemovalsAndRenames)
{
    MixerModel mixer;
    auto list = open(&mixer);
    add(*list, QStringLiteral("First"), 0);
    const int stage = add(*list, QStringLiteral("Stage"), 2);
    QSignalSpy current(list.get(), &LobbySystemListModel::currentLobbySystemChanged);
    list->setCurrentLobbySystemRecord(nullptr); // none is current already: nothing happens
    list->setCurrentLobbySystem(-1);
    EXPECT_EQ(current.count(), 0);

    // The mixer is not connected: selecting a mixer system loads it from its folder.
    list->setEditingLobbySystem(stage);
    LobbySystemDataModel* stageRecord = list->editingLobbySystem();
    list->setCurrentLobbySystem(stageRecord);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(list->currentSystemIndex(), stage);
    EXPECT_EQ(list->currentSystemName(), QStringLiteral("Stage"));
    EXPECT_EQ(list->lastRivoSystem(2), stage);
    EXPECT_EQ(mixer.systemPath(), systems() + QStringLiteral("/Stage"));
    list->setCurrentLobbySystem(stageRecord);
    EXPECT_EQ(current.count(), 1);

    // Renaming the current system: the mirrors and the mixer's folder follow.
    ASSERT_TRUE(list->setData(list->index(stage), QStringLiteral("Arena"), LobbySystemListModel::NameRole));
    EXPECT_EQ(list->currentSystemName(), QStringLiteral("Arena"));
    EXPECT_EQ(mixer.systemPath(), systems() + QStringLiteral("/Arena"));
    EXPECT_EQ(list->systemPath(), systems() + QStringLiteral("/Arena"));

    // Removing a row before it shifts the current row; removing it clears it later.
    remove(*list, 1);
    EXPECT_EQ(list->currentSystemIndex(), 1);
    EXPECT_EQ(list->lastRivoSystem(2), 1);
    list->removeSystemFromExistingList(1);
    EXPECT_EQ(list->currentSystemIndex(), -1);
    EXPECT_EQ(list->currentLobbySystem(), stageRecord);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentLobbySystem(), nullptr);
    EXPECT_EQ(list->currentSystemName(), QString());
    EXPECT_EQ(list->currentSystemTypeIndex(), -1);
}

TEST_F(LobbySystemListModelTest, TheWizardsChoiceIsTheNextOpeningAndIsAnnouncedOnce)
{
    auto list = open();
    QSignalSpy changed(list.get(), &LobbySystemListModel::syncActionChanged);
    struct Case
    {
        SessionOpening chosen;
        SessionOpening action;
        int announced;
    };
    // Until told otherwise an opening sends the stored system; the wizard has nothing to ask.
    const Case cases[] = {
        {SessionOpening::Send, SessionOpening::Send, 0},
        {SessionOpening::New, SessionOpening::New, 1},
        {SessionOpening::Ask, SessionOpening::New, 0},
        {SessionOpening::Receive, SessionOpening::Receive, 1},
        {SessionOpening::Receive, SessionOpening::Receive, 0},
        {SessionOpening::Send, SessionOpening::Send, 1},
    };
    for (const Case& c : cases) {
        changed.clear();
        list->chooseOpening(c.chosen);
        EXPECT_EQ(list->syncAction(), c.action) << int(c.chosen);
        EXPECT_EQ(changed.count(), c.announced) << int(c.chosen);
    }
}

TEST_F(LobbySystemListModelTest, ChangingThePrimaryComponentEmptiesAMixerSystemsFolder)
{
    struct Case
    {
        int from;
        int to;
        bool kept;
    };
    const Case cases[] = {{0, 2, true}, {2, 1, false}, {3, 0, false}};
    auto list = open();
    for (const Case& c : cases) {
        const QString name = QStringLiteral("S%1%2").arg(c.from).arg(c.to);
        const int row = add(*list, name, c.from);
        QFile file(systems() + QLatin1Char('/') + name + QStringLiteral("/speakers.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_TRUE(list->setData(list->index(row), c.to, LobbySystemListModel::SystemTypeIndexRole));
        EXPECT_EQ(file.exists(), c.kept) << c.from << "->" << c.to;
        EXPECT_TRUE(QDir(systems() + QLatin1Char('/') + name).exists());
    }
    // The first system of a mixer model without mixer state: its folder holds nothing but
    // the effects, group and aux files.
    QFile(systems() + QStringLiteral("/S21/fxPreset")).open(QIODevice::WriteOnly);
    ASSERT_NE(list->firstEmptySystem(1), nullptr);
    EXPECT_EQ(list->firstEmptySystem(1)->systemName(), QStringLiteral("S21"));
    EXPECT_EQ(list->firstEmptySystem(3), nullptr);
    QFile(systems() + QStringLiteral("/S21/ch1")).open(QIODevice::WriteOnly);
    EXPECT_EQ(list->firstEmptySystem(1), nullptr);
}

TEST_F(LobbySystemListModelTest, SelectionConsumesTheWizardsMixerAndAppliesTheVenueOnce)
{
    MixerModel mixer;
    auto list = open(&mixer);
    const int row = add(*list, QStringLiteral("Club"), 1);
    list->setIndexData(row, 2, LobbySystemListModel::VenueTypeIndexRole);
    QSignalSpy address(list.get(), &LobbySystemListModel::selectedIpAddressChanged);
    list->setSelectedIpAddress(QStringLiteral("127.0.0.1"));
    list->setSelectedRivoModel(QStringLiteral("rivoa"));
    address.clear();

    list->setEditingLobbySystem(row);
    LobbySystemDataModel* club = list->editingLobbySystem();
    list->setCurrentLobbySystem(club);
    EXPECT_EQ(mixer.ipAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(list->selectedIpAddress().isEmpty());
    EXPECT_TRUE(list->selectedRivoModel().isEmpty());
    EXPECT_EQ(address.count(), 0);

    // The new system's first Load put its venue's reverb on, and says so for that system.
    EXPECT_TRUE(club->venueLoaded());
    EXPECT_EQ(list->currentVenueTypeIndex(), 2);
    EXPECT_EQ(mixer.effectsState().slot(0).presetName, QStringLiteral("Medium Hall"));

    // A copy holds the effects it was copied with: its own venue goes on no more, and its flag
    // stays as it is.
    list->duplicateSystem(row);
    const int copyRow = list->rowCount() - 1;
    ASSERT_EQ(list->getIndexData(copyRow).toString(), QStringLiteral("Club - Copy"));
    list->setIndexData(copyRow, 3, LobbySystemListModel::VenueTypeIndexRole);
    list->setEditingLobbySystem(copyRow);
    LobbySystemDataModel* copy = list->editingLobbySystem();
    list->setCurrentLobbySystem(copy);
    EXPECT_FALSE(copy->venueLoaded());
    EXPECT_EQ(mixer.effectsState().slot(0).presetName, QStringLiteral("Medium Hall"));
    const QJsonArray stored = readIndex().value(QStringLiteral("lobbySystems")).toArray();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(stored.at(0).toObject().value(QStringLiteral("venueLoaded")).toBool());
    EXPECT_FALSE(stored.at(1).toObject().value(QStringLiteral("venueLoaded")).toBool());
}

TEST_F(LobbySystemListModelTest, FirstActivationSelectsTheLastSystemAndLoudspeakerModeItsOwn)
{
    QJsonArray stored{QJsonObject{{"systemName", "Speakers"}, {"systemTypeIndex", 0}},
                      QJsonObject{{"systemName", "Band"}, {"systemTypeIndex", 3}}};
    writeIndex(QJsonDocument(QJsonObject{{"lastLobbySystem", 2},
                                         {"lastLobbySystemSpeaker", 1},
                                         {"lastLobbySystemRivoC", 2},
                                         {"lobbySystems", stored}})
                   .toJson());
    QDir().mkpath(systems() + QStringLiteral("/Speakers"));
    QDir().mkpath(systems() + QStringLiteral("/Band"));
    auto list = open();
    QSignalSpy current(list.get(), &LobbySystemListModel::currentLobbySystemChanged);
    list->onInMixerModeChanged(false); // before the first activation: nothing
    list->onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(current.count(), 0);

    list->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(list->currentSystemName(), QStringLiteral("Band"));
    list->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(current.count(), 1);

    list->setCurrentLobbySystem(nullptr, true);
    EXPECT_EQ(list->lastSpeakerSystem(), -1);
    EXPECT_EQ(readIndex().value("lastLobbySystemSpeaker").toInt(), -1);
    list->setCurrentLobbySystem(1);
    EXPECT_EQ(list->lastSpeakerSystem(), 1);
    list->setCurrentLobbySystem(nullptr);
    list->onInMixerModeChanged(true);
    EXPECT_EQ(list->currentLobbySystem(), nullptr);
    list->onInMixerModeChanged(false);
    EXPECT_EQ(list->currentSystemName(), QStringLiteral("Speakers"));
    EXPECT_EQ(list->currentSystemTypeIndex(), 0);
    EXPECT_EQ(readIndex().value("lastLobbySystem").toInt(), 1);
}

TEST_F(LobbySystemListModelTest, AConnectedMixerAsksBeforeTakingAStoredSystem)
{
    FakeMixer fake;
    fake.answerKeepAlive = true;
    const QString savedDataLocation = g_genericDataLocation;
    g_genericDataLocation = data.path();
    QDir().mkpath(systems() + QStringLiteral("/default"));
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    const MixerLinkTimings timings = fastLinkTimings();
    {
        MixerModel mixer(timings);
        auto list = open(&mixer);
        const int row = add(*list, QStringLiteral("Band"), 2);
        QSignalSpy allCommands(&mixer, &MixerModel::allCommandsReceived);
        fake.setModelLine("SETS^model^rivob\n");
        mixer.connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return allCommands.count() > 0 && !mixer.isDisconnected(); }));
        // The list's first word sends the folder in use, no system being current; once the mixer
        // has read it the session runs as sent.
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return list->syncAction() == SessionOpening::Receive; }));

        QSignalSpy prompt(list.get(), &LobbySystemListModel::promptSendReceive);
        mixer.tellSession(SessionEvent::QuestionOpened);
        list->setCurrentLobbySystem(row);
        EXPECT_EQ(prompt.count(), 1);
        EXPECT_EQ(list->currentSystemName(), QStringLiteral("Band"));
        EXPECT_EQ(mixer.systemPath(), systems() + QStringLiteral("/Band"));
    }
    Ombrel::NetworkTargets::clearOverrides();
    g_genericDataLocation = savedDataLocation;
}

TEST_F(LobbySystemListModelTest, ASystemForAConnectedMixerIsAddedAndSelected)
{
    struct Case
    {
        const char* token;
        const char* type;
        int typeIndex;
    };
    const Case cases[] = {{"rivoc", "BELVANE RivoC", 3}, {"rivoa", "BELVANE RivoA", 1}, {"rivox", "", 0}};
    auto list = open();
    for (const Case& c : cases) {
        const QString name = QStringLiteral("From %1").arg(QString::fromLatin1(c.token));
        list->createNewSystemAndSync(name, QString::fromLatin1(c.token));
        EXPECT_EQ(list->currentSystemName(), name);
        EXPECT_EQ(list->currentSystemType(), QString::fromLatin1(c.type)) << c.token;
        EXPECT_EQ(list->currentSystemTypeIndex(), c.typeIndex) << c.token;
        EXPECT_EQ(list->currentVenueType(), QStringLiteral("NONE"));
        EXPECT_EQ(list->currentSystemIndex(), list->rowCount() - 1);
        EXPECT_EQ(list->editingLobbySystem(), nullptr);
        EXPECT_FALSE(list->currentLobbySystem()->isNew());
    }
    EXPECT_EQ(readIndex().value("lobbySystems").toArray().size(), 3);
    EXPECT_EQ(readIndex().value("lastLobbySystemRivoC").toInt(), 1);
}

TEST_F(LobbySystemListModelTest, AFailedIndexWriteLeavesTheStoredIndexWhole)
{
    auto list = open();
    add(*list, QStringLiteral("Kept"));
    const QByteArray before = [&] {
        QFile file(index());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    Ombrel::AtomicFileWriter::Fault fault;
    fault.fileName = "mySystems.json";
    fault.atByte = 10;
    Ombrel::AtomicFileWriter::injectFault(fault);
    list->createNewSystem(QStringLiteral("Later"));
    list->addSystemToExistingList(false);
    EXPECT_FALSE(list->saveIndex());
    Ombrel::AtomicFileWriter::clearFault();
    QFile file(index());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(systems()).entryList(QDir::Files | QDir::Hidden), QStringList{"mySystems.json"});
    EXPECT_TRUE(list->saveIndex());
    EXPECT_EQ(readIndex().value("lobbySystems").toArray().size(), 2);
}

// A read-only disk: the list keeps what the user did and says that the index does not hold it,
// until a later write stores the whole list.
TEST_F(LobbySystemListModelTest, AnIndexThatCannotBeWrittenIsSaidUntilALaterWriteStoresTheList)
{
    auto list = open();
    add(*list, QStringLiteral("Band"));
    QSignalSpy said(list.get(), &LobbySystemListModel::saveErrorChanged);
    struct ReadOnlyIndex
    {
        ReadOnlyIndex()
        {
            Ombrel::AtomicFileWriter::Fault fault;
            fault.fileName = "mySystems.json";
            fault.step = Ombrel::AtomicFileWriter::Step::Any;
            fault.error = EROFS;
            Ombrel::AtomicFileWriter::injectFault(fault);
        }
        ~ReadOnlyIndex() { Ombrel::AtomicFileWriter::clearFault(); }
    };
    {
        const ReadOnlyIndex readOnly;
        add(*list, QStringLiteral("Club"));
        EXPECT_EQ(names(*list), (QStringList{"Create New System", "Band", "Club"}));
        EXPECT_EQ(said.count(), 1);
        const QString error = list->saveError();
        EXPECT_TRUE(error.startsWith(QStringLiteral("Your systems were not stored (Cannot save ") + index()))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EROFS)))) << error.toStdString();
        EXPECT_EQ(readIndex().value("lobbySystems").toArray().size(), 1);
        // What the next start would show.
        EXPECT_EQ(names(*open()), (QStringList{"Create New System", "Band"}));
    }
    EXPECT_TRUE(list->setData(list->index(2), QStringLiteral("VENUE"), LobbySystemListModel::VenueTypeRole));
    EXPECT_TRUE(list->saveError().isEmpty());
    EXPECT_EQ(said.count(), 2);
    EXPECT_EQ(names(*open()), names(*list));
}

TEST_F(LobbySystemListModelTest, NamesThatAreNoPlainFolderNamesAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        QString name;
        QString error;
    };
    const QString invalid = QStringLiteral("' is not a valid system name.");
    const Case cases[] = {
        {QStringLiteral("Create New System"), QStringLiteral("'Create New System' already exits.")},
        {QStringLiteral("Band"), QStringLiteral("'Band' already exits.")},
        {QString(), QStringLiteral("'") + invalid},
        {QStringLiteral("   "), QStringLiteral("'   ") + invalid},
        {QStringLiteral(".."), QStringLiteral("'..") + invalid},
        {QStringLiteral("."), QStringLiteral("'.") + invalid},
        {QStringLiteral("../Outside"), QStringLiteral("'../Outside") + invalid},
        {QStringLiteral("/"), QStringLiteral("'/") + invalid},
        {QStringLiteral("a\\b"), QStringLiteral("'a\\b") + invalid},
        {QStringLiteral("tab\there"), QStringLiteral("'tab\there") + invalid},
        {QStringLiteral("line\nbreak"), QStringLiteral("'line\nbreak") + invalid},
        // The folder of "no system" and the index file are not systems' folders.
        {QStringLiteral("default"), QStringLiteral("'default") + invalid},
        {QStringLiteral("mySystems.json"), QStringLiteral("'mySystems.json") + invalid},
        // A folder no row names (left by hand, or hidden by a lost index) is not taken over.
        {QStringLiteral("Stray"),
         QStringLiteral("'Stray' cannot be used: the folder %1/Stray is there already, "
                        "and no system in the list has it.")
             .arg(systems())},
    };
    auto list = open();
    OmbrelTest::writeFile(systems() + QStringLiteral("/Stray/notes.txt"), "mine");
    const int band = add(*list, QStringLiteral("Band"));
    const QByteArray indexBefore = [&] {
        QFile file(index());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QStringList folderBefore = QDir(systems()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList outsideBefore = QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Case& c : cases) {
        EXPECT_EQ(list->systemNameError(c.name), c.error) << c.name.toStdString();
        list->createNewSystem(c.name);
        list->addSystemToExistingList(false);
        list->cancelCreatedSystem();
        list->createNewSystemAndSync(c.name, QStringLiteral("rivoa"));
        list->cancelCreatedSystem();
        if (c.name != QLatin1String("Band")) {
            EXPECT_FALSE(list->setData(list->index(band), c.name, LobbySystemListModel::NameRole))
                << c.name.toStdString();
        }
    }
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Band"}));
    EXPECT_EQ(list->currentLobbySystem(), nullptr);
    QFile file(index());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), indexBefore);
    EXPECT_EQ(QDir(systems()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folderBefore);
    EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outsideBefore);
    EXPECT_TRUE(list->systemNameError(QStringLiteral("Gig 2")).isEmpty());
    EXPECT_TRUE(list->systemNameError(QStringLiteral("band")).isEmpty());
    // The name the lobby proposes is never one of these.
    OmbrelTest::writeFile(systems() + QStringLiteral("/New System 1/notes.txt"), "mine");
    EXPECT_EQ(list->lobbySystemDefaultName(), QStringLiteral("New System 2"));
}

// Renaming and deleting the system in use, and loading another, while a mixer is connected:
// both models keep writing into the folder of the system in use, never into an old one.
TEST_F(LobbySystemListModelTest, ModelsFollowTheSystemInUseWhileTheMixerIsConnected)
{
    FakeMixer fake("SETS^model^rivob\n", QHostAddress(QStringLiteral("127.0.143.1")), 0);
    ASSERT_TRUE(fake.listening()) << fake.errorString().toStdString();
    const QString savedDataLocation = g_genericDataLocation;
    g_genericDataLocation = data.path();
    Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::MixerPort, std::to_string(fake.port()));
    const MixerLinkTimings timings = fastLinkTimings();
    {
        MixerModel mixer(timings);
        SpeakersModeModel speakers;
        LobbySystemListModel list(&mixer, &speakers, data.path());
        const int band = add(list, QStringLiteral("Band"), 2);
        const int club = add(list, QStringLiteral("Club"), 2);
        QSignalSpy allCommands(&mixer, &MixerModel::allCommandsReceived);
        mixer.connectToDevice(QStringLiteral("127.0.143.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(OmbrelTest::waitFor([&] { return allCommands.count() > 0 && !mixer.isDisconnected(); }));

        // Loading: the stored system is sent, both models on its folder.
        list.loadSystem(band);
        EXPECT_EQ(mixer.systemPath(), systems() + QStringLiteral("/Band"));
        EXPECT_EQ(speakers.systemPath(), systems() + QStringLiteral("/Band"));
        // Loading with the mixer's settings kept: the loudspeakers still come from the system.
        list.chooseOpening(SessionOpening::Receive);
        list.setCurrentLobbySystem(club);
        EXPECT_EQ(mixer.systemPath(), systems() + QStringLiteral("/Club"));
        EXPECT_EQ(speakers.systemPath(), systems() + QStringLiteral("/Club"));

        // Renaming it: both follow the folder.
        ASSERT_TRUE(list.setData(list.index(club), QStringLiteral("Arena"), LobbySystemListModel::NameRole));
        EXPECT_EQ(mixer.systemPath(), systems() + QStringLiteral("/Arena"));
        EXPECT_EQ(speakers.systemPath(), systems() + QStringLiteral("/Arena"));
        mixer.saveSystemData();
        EXPECT_FALSE(QFileInfo::exists(systems() + QStringLiteral("/Club")));
        EXPECT_TRUE(QFileInfo::exists(systems() + QStringLiteral("/Arena/auxAndMaster")));

        // Deleting it: the folder goes and stays gone whatever the models save afterwards.
        remove(list, club);
        EXPECT_EQ(list.currentLobbySystem(), nullptr);
        EXPECT_EQ(mixer.systemPath(), list.defaultFolder());
        EXPECT_EQ(speakers.systemPath(), list.defaultFolder());
        mixer.saveSystemData();
        speakers.saveSystemData();
        EXPECT_FALSE(QFileInfo::exists(systems() + QStringLiteral("/Arena")));
        EXPECT_TRUE(QFileInfo::exists(list.defaultFolder() + QStringLiteral("/auxAndMaster")));
        EXPECT_EQ(readIndex().value("lobbySystems").toArray().size(), 1);
    }
    Ombrel::NetworkTargets::clearOverrides();
    g_genericDataLocation = savedDataLocation;
}

// ---- Duplicates on a disk that refuses writes -----------------------------------------------

namespace {

// Makes the system of this row the one in use; the mixer, not connected, takes its folder.
// Makes the row's system the one in use, as the user has it a moment later: what its Load sent
// has come back from the link.
void use(LobbySystemListModel& list, int row, const MixerModel& mixer)
{
    list.setEditingLobbySystem(row);
    list.setCurrentLobbySystem(list.editingLobbySystem());
    list.setEditingLobbySystem(nullptr);
    EXPECT_TRUE(OmbrelTest::waitFor([&] { return !mixer.systemBusy(); }));
}

QString why(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Every file of the copy fails (a full disk, a read-only one): no copy is listed or stored,
// its folder goes, and the user is told which system and why. Once the disk takes writes
// again, a Duplicate copies every file.
TEST_F(LobbySystemListModelTest, ACopyWhoseFilesCannotBeWrittenIsNeitherListedNorStored)
{
    using Step = Ombrel::AtomicFileWriter::Step;
    const struct
    {
        const char* disk;
        Step step;
        int error;
    } cases[] = {{"full", Step::Write, ENOSPC}, {"read-only", Step::Any, EROFS}};
    auto list = open();
    const int stage = add(*list, QStringLiteral("Stage"), 2);
    for (const char* file : {"lineInData", "auxAndMaster", "fxPreset", "presets/ch1"}) {
        OmbrelTest::writeFile(systems() + QStringLiteral("/Stage/") + QLatin1String(file), file);
    }
    const QMap<QString, QByteArray> original = OmbrelTest::filesIn(systems() + QStringLiteral("/Stage"));
    ASSERT_EQ(original.size(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disk);
        QSignalSpy inserted(list.get(), &QAbstractItemModel::rowsInserted);
        Ombrel::AtomicFileWriter::Fault fault;
        fault.step = c.step;
        fault.error = c.error;
        Ombrel::AtomicFileWriter::injectFault(fault);
        list->duplicateSystem(stage);
        Ombrel::AtomicFileWriter::clearFault();
        EXPECT_EQ(inserted.count(), 0);
        EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage"}));
        EXPECT_FALSE(QFileInfo::exists(systems() + QStringLiteral("/Stage - Copy")));
        const QString error = list->duplicateError();
        EXPECT_TRUE(error.startsWith(QStringLiteral("'Stage' could not be copied (Cannot save ") + systems() +
                                     QStringLiteral("/Stage - Copy/")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(why(c.error))) << error.toStdString();
        // The error is the last Duplicate's: one that had nothing to copy says nothing.
        list->duplicateSystem(0);
        EXPECT_TRUE(list->duplicateError().isEmpty());
        // The disk takes writes again: neither the index nor the next start has a copy.
        EXPECT_TRUE(list->saveIndex());
        EXPECT_EQ(names(*open()), names(*list));
    }
    list->duplicateSystem(stage);
    EXPECT_TRUE(list->duplicateError().isEmpty());
    EXPECT_EQ(names(*open()), (QStringList{"Create New System", "Stage", "Stage - Copy"}));
    EXPECT_EQ(OmbrelTest::filesIn(systems() + QStringLiteral("/Stage - Copy")), original);
}

// The system in use is copied as the user has it: when its own files cannot be saved, no copy
// is made, and the notice names those files and why.
TEST_F(LobbySystemListModelTest, ASystemInUseWhoseFilesCannotBeSavedIsNotCopied)
{
    MixerModel mixer;
    auto list = open(&mixer);
    const int stage = add(*list, QStringLiteral("Stage"), 2);
    use(*list, stage, mixer);
    const QString folder = systems() + QStringLiteral("/Stage");
    ASSERT_EQ(mixer.systemPath(), folder);
    ASSERT_TRUE(mixer.saveSystemData().isEmpty());
    const QMap<QString, QByteArray> saved = OmbrelTest::filesIn(folder);
    // A new system's first Load put its venue's reverb on its first engine: fxPreset holds it.
    ASSERT_EQ(saved.keys(), (QStringList{"auxAndMaster", "fxChannelData", "fxPreset", "lineInData"}));

    Ombrel::AtomicFileWriter::injectFault({"", Ombrel::AtomicFileWriter::Step::Write, 0, ENOSPC});
    list->duplicateSystem(stage);
    Ombrel::AtomicFileWriter::clearFault();
    EXPECT_EQ(list->duplicateError(),
              QStringLiteral("'Stage' could not be copied: its files auxAndMaster, fxChannelData, lineInData "
                             "could not be saved (Cannot save %1/auxAndMaster: %2).")
                  .arg(folder, why(ENOSPC)));
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage"}));
    EXPECT_FALSE(QFileInfo::exists(systems() + QStringLiteral("/Stage - Copy")));
    EXPECT_EQ(OmbrelTest::filesIn(folder), saved);

    list->duplicateSystem(stage);
    EXPECT_TRUE(list->duplicateError().isEmpty());
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage", "Stage - Copy"}));
    EXPECT_EQ(OmbrelTest::filesIn(systems() + QStringLiteral("/Stage - Copy")), OmbrelTest::filesIn(folder));
}

// A folder left under a copy's name (by hand, or by an earlier run) is not taken for the copy.
TEST_F(LobbySystemListModelTest, ACopyIsNeverMadeIntoAFolderThatIsThereAlready)
{
    auto list = open();
    const int stage = add(*list, QStringLiteral("Stage"), 2);
    OmbrelTest::writeFile(systems() + QStringLiteral("/Stage/lineInData"), "stage");
    OmbrelTest::writeFile(systems() + QStringLiteral("/Stage - Copy/ch3"), "stray");
    list->duplicateSystem(stage);
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage", "Stage - Copy (1)"}));
    EXPECT_EQ(OmbrelTest::filesIn(systems() + QStringLiteral("/Stage - Copy (1)")).keys(),
              QStringList{"lineInData"});
    EXPECT_EQ(OmbrelTest::readFile(systems() + QStringLiteral("/Stage - Copy/ch3")), QByteArray("stray"));
}

// The same on a real disk that is full or read-only: the parent runs the child below on a small
// disk of its own.
namespace {
const char* const SmallDiskVariable = "OMBREL_LOBBY_SMALL_DISK_CHILD";
}

TEST_F(LobbySystemListModelTest, DuplicatesOnARealDiskThatRefusesWrites)
{
    OmbrelTest::SmallDisk::runChild(SmallDiskVariable,
                                    "LobbySystemListModelTest.DuplicatesOnARealDiskThatRefusesWritesChild");
}

TEST_F(LobbySystemListModelTest, DuplicatesOnARealDiskThatRefusesWritesChild)
{
    using OmbrelTest::SmallDisk;
    if (!SmallDisk::inChild(SmallDiskVariable)) {
        GTEST_SKIP() << "runs inside DuplicatesOnARealDiskThatRefusesWrites";
    }
    const struct
    {
        const char* disk;
        std::function<void(bool)> refuse;
        int error;
    } cases[] = {{"read-only", [](bool on) { ASSERT_TRUE(SmallDisk::setReadOnly(on)); }, EROFS},
                 {"full", [](bool on) { on ? SmallDisk::fill(0) : SmallDisk::empty(); }, ENOSPC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disk);
        QDir(systems()).removeRecursively();
        MixerModel mixer;
        auto list = open(&mixer);
        const int stage = add(*list, QStringLiteral("Stage"), 2);
        const int club = add(*list, QStringLiteral("Club"), 2);
        OmbrelTest::writeFile(systems() + QStringLiteral("/Club/ch1"), "club");
        use(*list, stage, mixer);
        ASSERT_TRUE(mixer.saveSystemData().isEmpty());
        const QString folder = systems() + QStringLiteral("/Stage");
        ASSERT_EQ(OmbrelTest::filesIn(folder).size(), 4);

        c.refuse(true);
        list->duplicateSystem(stage);
        const QString notSaved = list->duplicateError();
        list->duplicateSystem(club);
        const QString notCopied = list->duplicateError();
        c.refuse(false);

        EXPECT_TRUE(notSaved.startsWith(QStringLiteral("'Stage' could not be copied: its files auxAndMaster, "
                                                       "fxChannelData, lineInData could not be saved")))
            << notSaved.toStdString();
        EXPECT_TRUE(notSaved.contains(why(c.error))) << notSaved.toStdString();
        EXPECT_TRUE(notCopied.startsWith(QStringLiteral("'Club' could not be copied (")))
            << notCopied.toStdString();
        EXPECT_TRUE(notCopied.contains(why(c.error))) << notCopied.toStdString();
        EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage", "Club"}));
        EXPECT_TRUE(list->saveIndex());
        EXPECT_EQ(names(*open()), names(*list));
        EXPECT_EQ(QDir(systems()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{"Club", "Stage"}));

        list->duplicateSystem(stage);
        list->duplicateSystem(club);
        EXPECT_TRUE(list->duplicateError().isEmpty());
        EXPECT_EQ(names(*open()),
                  (QStringList{"Create New System", "Stage", "Club", "Stage - Copy", "Club - Copy"}));
        EXPECT_EQ(OmbrelTest::filesIn(systems() + QStringLiteral("/Stage - Copy")),
                  OmbrelTest::filesIn(folder));
        EXPECT_EQ(OmbrelTest::filesIn(systems() + QStringLiteral("/Club - Copy")).keys(), QStringList{"ch1"});
    }
}

// The copy of a system whose name is near the longest a folder can have would be named beyond
// it: the user is told, as for the other copies that fail, and nothing is made.
TEST_F(LobbySystemListModelTest, ACopyWhoseNameNoFolderCanHaveIsTold)
{
    const struct
    {
        QString name;
        int copyBytes; // 0: copied
    } cases[] = {{QString(248, QLatin1Char('a')), 0},
                 {QString(249, QLatin1Char('b')), 256},
                 {QString(85, QChar(0x20AC)), 262}};
    auto list = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toUtf8().size());
        const int row = add(*list, c.name, 2);
        OmbrelTest::writeFile(systems() + QLatin1Char('/') + c.name + QStringLiteral("/ch1"), "strip");
        QSignalSpy inserted(list.get(), &QAbstractItemModel::rowsInserted);
        list->duplicateSystem(row);
        if (c.copyBytes == 0) {
            EXPECT_TRUE(list->duplicateError().isEmpty()) << list->duplicateError().toStdString();
            EXPECT_EQ(inserted.count(), 1);
            EXPECT_EQ(
                OmbrelTest::readFile(systems() + QLatin1Char('/') + c.name + QStringLiteral(" - Copy/ch1")),
                QByteArray("strip"));
            continue;
        }
        EXPECT_EQ(list->duplicateError(),
                  QStringLiteral("'%1' could not be copied (the copy's name would be %2 "
                                 "bytes long; a folder name holds at most 255).")
                      .arg(c.name)
                      .arg(c.copyBytes));
        EXPECT_EQ(inserted.count(), 0);
    }
    EXPECT_EQ(names(*open()).size(), 5);
    QStringList folders = QDir(systems()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(folders.size(), 4) << folders.join(QStringLiteral(", ")).toStdString();
}

// A listed system whose folder is not there (deleted by hand, or by a crash of an older
// version) stays listed and says so; it is neither given an empty folder, nor loaded, nor
// copied, nor taken for an empty system, until its folder is back.
TEST_F(LobbySystemListModelTest, AListedSystemWhoseFolderIsMissingIsShownNeverFilledWithDefaults)
{
    QJsonArray stored{QJsonObject{{"systemName", "Gone"}, {"systemTypeIndex", 1}},
                      QJsonObject{{"systemName", "Here"}, {"systemTypeIndex", 1}}};
    writeIndex(QJsonDocument(QJsonObject{{"lastLobbySystem", 1}, {"lobbySystems", stored}}).toJson());
    QDir().mkpath(systems() + QStringLiteral("/Here"));
    const QString gone = systems() + QStringLiteral("/Gone");
    auto list = open();
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Gone", "Here"}));
    EXPECT_TRUE(list->getIndexData(1, LobbySystemListModel::FolderMissingRole).toBool());
    EXPECT_FALSE(list->getIndexData(2, LobbySystemListModel::FolderMissingRole).toBool());
    EXPECT_FALSE(list->getIndexData(0, LobbySystemListModel::FolderMissingRole).toBool());

    // The last system of the previous run: not loaded at start.
    list->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(list->currentLobbySystem(), nullptr);
    EXPECT_EQ(list->loadRefusal(1),
              QStringLiteral("'Gone' cannot be loaded: its folder %1 is missing.").arg(gone));
    EXPECT_TRUE(list->loadRefusal(2).isEmpty());
    list->setCurrentLobbySystem(1);
    EXPECT_EQ(list->currentLobbySystem(), nullptr);
    list->duplicateSystem(1);
    EXPECT_EQ(list->duplicateError(),
              QStringLiteral("'Gone' could not be copied (its folder %1 is missing).").arg(gone));
    EXPECT_EQ(list->firstEmptySystem(1)->systemName(), QStringLiteral("Here"));
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Gone", "Here"}));

    // Its folder back (restored by the user): the row follows at the next look.
    QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
    OmbrelTest::writeFile(gone + QStringLiteral("/ch1"), "restored");
    EXPECT_TRUE(list->loadRefusal(1).isEmpty());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(),
              QVector<int>{LobbySystemListModel::FolderMissingRole});
    EXPECT_FALSE(list->getIndexData(1, LobbySystemListModel::FolderMissingRole).toBool());
    list->setCurrentLobbySystem(1);
    EXPECT_EQ(list->currentSystemName(), QStringLiteral("Gone"));
}

// A system whose files are not all plain files (a named pipe, whose opening would hold the window
// without end, a socket, a link) is not loaded: the refusal names the file and what it is, and
// nothing opens it.
TEST_F(LobbySystemListModelTest, ASystemWithAFileThatIsNoPlainFileIsNotLoadedAndSaysWhy)
{
    const struct
    {
        const char* file;
        const char* what;
    } cases[] = {
        {"ch3", "a named pipe"},
        {"speakers.json", "a socket"},
        {"lineInData", "a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QDir(systems()).removeRecursively();
        auto list = open();
        const int club = add(*list, QStringLiteral("Club"));
        const QString folder = systems() + QStringLiteral("/Club");
        OmbrelTest::writeFile(folder + QStringLiteral("/ch1"), "{}");
        const QString file = folder + QLatin1Char('/') + QLatin1String(c.file);
        std::unique_ptr<OmbrelTest::PipeWatch> pipe;
        if (QLatin1String(c.what) == QLatin1String("a named pipe")) {
            pipe = std::make_unique<OmbrelTest::PipeWatch>(QFile::encodeName(file).toStdString());
            ASSERT_TRUE(pipe->made());
        } else if (QLatin1String(c.what) == QLatin1String("a socket")) {
            ASSERT_TRUE(OmbrelTest::makeSocketFile(QFile::encodeName(file).toStdString()));
        } else {
            ASSERT_TRUE(QFile::link(folder + QStringLiteral("/ch1"), file));
        }
        EXPECT_EQ(list->loadRefusal(club),
                  QStringLiteral("'Club' cannot be loaded: its file %1 is %2, not a plain file.")
                      .arg(file, QLatin1String(c.what)));
        // By its row, as Load asks, and by its record, as the list picks the last system itself.
        list->setCurrentLobbySystem(club);
        EXPECT_EQ(list->currentLobbySystem(), nullptr);
        list->setEditingLobbySystem(club);
        list->setCurrentLobbySystem(list->editingLobbySystem());
        EXPECT_EQ(list->currentLobbySystem(), nullptr);
        if (pipe) {
            EXPECT_FALSE(pipe->end()) << "the pipe was opened";
        }
    }
}

// The system in use at the last end, when it cannot be loaded at the next start, is not loaded
// and the start keeps why, in the words of its Load, until the user has seen it; a start whose
// last system loads has nothing to say.
TEST_F(LobbySystemListModelTest, TheStartKeepsWhyTheLastSystemWasNotLoadedUntilItIsSeen)
{
    enum class Fault
    {
        None,
        Pipe,
        MissingFolder
    };
    for (const Fault fault : {Fault::None, Fault::Pipe, Fault::MissingFolder}) {
        SCOPED_TRACE(static_cast<int>(fault));
        QDir(systems()).removeRecursively();
        const QString folder = systems() + QStringLiteral("/Hall");
        {
            auto list = open();
            list->setCurrentLobbySystem(add(*list, QStringLiteral("Hall"), 3));
            ASSERT_EQ(list->currentSystemName(), QStringLiteral("Hall"));
        }
        std::unique_ptr<OmbrelTest::PipeWatch> pipe;
        if (fault == Fault::Pipe) {
            pipe = std::make_unique<OmbrelTest::PipeWatch>(
                QFile::encodeName(folder + QStringLiteral("/lineInData")).toStdString());
            ASSERT_TRUE(pipe->made());
        } else if (fault == Fault::MissingFolder) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        }
        auto list = open();
        QSignalSpy told(list.get(), &LobbySystemListModel::startRefusalChanged);
        EXPECT_TRUE(list->startRefusal().isEmpty()) << "nothing is said before the start's Load";
        list->onApplicationStateChanged(Qt::ApplicationActive);
        if (fault == Fault::None) {
            EXPECT_EQ(list->currentSystemName(), QStringLiteral("Hall"));
            EXPECT_TRUE(list->startRefusal().isEmpty());
            EXPECT_EQ(told.count(), 0);
            continue;
        }
        EXPECT_EQ(list->currentLobbySystem(), nullptr);
        EXPECT_FALSE(list->startRefusal().isEmpty());
        EXPECT_EQ(list->startRefusal(), list->loadRefusal(1));
        EXPECT_TRUE(list->startRefusal().startsWith(QStringLiteral("'Hall' cannot be loaded: its ")));
        EXPECT_EQ(told.count(), 1);
        // Later changes of the application's state take nothing up again and say nothing more.
        list->onApplicationStateChanged(Qt::ApplicationInactive);
        list->onApplicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(told.count(), 1);
        list->acknowledgeStartRefusal();
        EXPECT_TRUE(list->startRefusal().isEmpty());
        EXPECT_EQ(told.count(), 2);
        list->acknowledgeStartRefusal();
        EXPECT_EQ(told.count(), 2);
        // The index still names it as the last system: the user may put the file right.
        EXPECT_EQ(list->lastSystem(), 1);
        if (pipe) {
            EXPECT_FALSE(pipe->end()) << "the pipe was opened";
        }
    }
}

// A mixer named at start-up makes its system the start's: when that system cannot be loaded, the
// start says why once, in the words of its Load, whichever system was in use last and whether the
// activation came before or after; a start that took up the named system takes up no other.
TEST_F(LobbySystemListModelTest, TheStartOfANamedMixerKeepsWhyItsSystemWasNotLoaded)
{
    const QString named = QStringLiteral("Mixer 127.0.0.1");
    struct Case
    {
        const char* last;    // the system in use when the application last ended
        bool pipe;           // the named system's lineInData is a pipe, or its folder is missing
        bool activatedFirst; // the activation comes before the named mixer is taken up
        const char* current; // the system in use after both, or none
    };
    const Case cases[] = {
        {"Mixer 127.0.0.1", true, false, nullptr},
        {"Hall", false, false, nullptr},
        {"Mixer 127.0.0.1", true, true, nullptr},
        {"Hall", true, true, "Hall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("last %1, %2, %3")
                         .arg(QLatin1String(c.last), c.pipe ? "pipe" : "missing folder",
                              c.activatedFirst ? "activated first" : "named first")
                         .toStdString());
        QDir(systems()).removeRecursively();
        const QString folder = systems() + QLatin1Char('/') + named;
        {
            auto list = open();
            const int hall = add(*list, QStringLiteral("Hall"), 3);
            const int mixer = add(*list, named, 3);
            list->setCurrentLobbySystem(QLatin1String(c.last) == named ? mixer : hall);
            ASSERT_EQ(list->currentSystemName(), QString::fromLatin1(c.last));
        }
        std::unique_ptr<OmbrelTest::PipeWatch> pipe;
        if (c.pipe) {
            pipe = std::make_unique<OmbrelTest::PipeWatch>(
                QFile::encodeName(folder + QStringLiteral("/lineInData")).toStdString());
            ASSERT_TRUE(pipe->made());
        } else {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        }
        auto list = open();
        QSignalSpy told(list.get(), &LobbySystemListModel::startRefusalChanged);
        if (c.activatedFirst) {
            list->onApplicationStateChanged(Qt::ApplicationActive);
        }
        list->takeUpNamedMixer(QStringLiteral("127.0.0.1"), QStringLiteral("rivoc"));
        list->onApplicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(list->currentSystemName(), QString::fromLatin1(c.current ? c.current : ""));
        ASSERT_EQ(list->getIndexData(2).toString(), named);
        EXPECT_EQ(list->startRefusal(), list->loadRefusal(2));
        EXPECT_TRUE(
            list->startRefusal().startsWith(QStringLiteral("'Mixer 127.0.0.1' cannot be loaded: its ")));
        EXPECT_EQ(told.count(), 1);
        list->acknowledgeStartRefusal();
        list->onApplicationStateChanged(Qt::ApplicationInactive);
        list->onApplicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(told.count(), 2) << "told once, and heard once";
        EXPECT_EQ(list->rowCount(), 3) << "no second system of the mixer";
        if (pipe) {
            EXPECT_FALSE(pipe->end()) << "the pipe was opened";
        }
    }
}

// Removing a system: the index lets it go before its folder goes. While the index cannot be
// written, the folder stays: the next start shows the system whole, not a row without a folder.
TEST_F(LobbySystemListModelTest, ARemovalTheIndexDoesNotHoldKeepsTheFolder)
{
    {
        auto list = open();
        add(*list, QStringLiteral("Stage"));
        OmbrelTest::writeFile(systems() + QStringLiteral("/Stage/ch1"), "strip");
        Ombrel::AtomicFileWriter::Fault fault;
        fault.fileName = "mySystems.json";
        fault.step = Ombrel::AtomicFileWriter::Step::Any;
        fault.error = EROFS;
        Ombrel::AtomicFileWriter::injectFault(fault);
        remove(*list, 1);
        EXPECT_EQ(names(*list), QStringList{"Create New System"});
        EXPECT_FALSE(list->saveError().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(systems() + QStringLiteral("/Stage/ch1")));
        EXPECT_EQ(readIndex().value("lobbySystems").toArray().size(), 1);
        Ombrel::AtomicFileWriter::clearFault();
        // The list is stored once it can be: the next start removes what the user removed.
    }
    EXPECT_EQ(names(*open()), QStringList{"Create New System"});
    EXPECT_EQ(QDir(systems()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// ---- What the next start keeps and lists again ----------------------------------------------

// At start only this application's work in flight goes: the staging and set-aside folders of
// processes that have ended. A folder under a system's name stays whatever it holds, marks of
// earlier versions included, and one that holds a system's files without a row is listed again.
TEST_F(LobbySystemListModelTest, TheNextStartRemovesOnlyWorkInFlightAndListsUnlistedSystemsAgain)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 gonePid = ended.processId() > 0 ? ended.processId() : 999999;
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());
    const struct
    {
        QString folder;
        QStringList files;
        bool kept;
        bool listed;
    } cases[] = {
        {QStringLiteral("Listed"), {QStringLiteral(".unlisted"), QStringLiteral("ch1")}, true, true},
        // Restored from a backup taken while a Duplicate ran: the mark came with it.
        {QStringLiteral("Restored"),
         {QStringLiteral(".unlisted"), QStringLiteral("ch0"), QStringLiteral("lineInData"),
          QStringLiteral("auxAndMaster"), QStringLiteral("speakers.json")},
         true,
         true},
        {QStringLiteral("By hand"), {QStringLiteral("speakers.json")}, true, true},
        {QStringLiteral("Marked, no system"), {QStringLiteral(".unlisted")}, true, false},
        {QStringLiteral("Photos"), {QStringLiteral("photo.jpg")}, true, false},
        {QStringLiteral(":copy-%1-1").arg(gonePid), {QStringLiteral("ch1")}, false, false},
        {QStringLiteral(":removed-%1-2").arg(gonePid), {QStringLiteral("ch1")}, false, false},
        {QStringLiteral(":copy-%1-1").arg(running.processId()), {QStringLiteral("ch1")}, true, false},
        {QStringLiteral(":copy-x-1"), {QStringLiteral("ch1")}, true, false},
    };
    for (const auto& c : cases) {
        for (const QString& file : c.files) {
            OmbrelTest::writeFile(systems() + QLatin1Char('/') + c.folder + QLatin1Char('/') + file, "x");
        }
    }
    writeIndex(QJsonDocument(QJsonObject{{"lobbySystems", QJsonArray{QJsonObject{{"systemName", "Listed"}}}}})
                   .toJson());
    auto list = open();
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Listed", "By hand", "Restored"}));
    EXPECT_EQ(names(*open()), names(*list)) << "the index was stored with them";
    const QString notice = list->indexNotice();
    EXPECT_TRUE(notice.contains(QStringLiteral("listed again: By hand, Restored."))) << notice.toStdString();
    for (const auto& c : cases) {
        const QString folder = systems() + QLatin1Char('/') + c.folder;
        EXPECT_EQ(QFileInfo::exists(folder), c.kept) << c.folder.toStdString();
        EXPECT_EQ(list->lobbySystemExists(c.folder), c.listed) << c.folder.toStdString();
        if (c.kept && !c.folder.startsWith(QLatin1Char(':'))) {
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
                      c.files.size() - c.files.count(QStringLiteral(".unlisted")))
                << c.folder.toStdString();
        }
    }
    running.kill();
    running.waitForFinished();
}

// A listed system with a stale mark (a Duplicate whose index write failed, in an earlier
// version), then an index that could not be read once and the Create the first run asks for:
// the start after still has the system, whole.
TEST_F(LobbySystemListModelTest, AStaleMarkAndAnIndexThatDidNotReadOnceLoseNothing)
{
    writeIndex(QJsonDocument(QJsonObject{{"lobbySystems", QJsonArray{QJsonObject{{"systemName", "Stage"},
                                                                                 {"systemTypeIndex", 1}}}}})
                   .toJson());
    for (const char* file : {".unlisted", "ch0", "lineInData", "auxAndMaster"}) {
        OmbrelTest::writeFile(systems() + QStringLiteral("/Stage/") + QLatin1String(file), file);
    }
    const QMap<QString, QByteArray> stage = OmbrelTest::filesIn(systems() + QStringLiteral("/Stage"));
    writeIndex("{\"lobbySystems\": [");
    {
        auto list = open();
        ASSERT_FALSE(list->indexNotice().isEmpty());
        list->acknowledgeIndexNotice();
        list->createNewSystem(list->lobbySystemDefaultName());
        list->addSystemToExistingList(true);
    }
    auto list = open();
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage", "New System 1"}));
    // Files that tell no mixer model: listed as the largest, which holds all they hold.
    EXPECT_EQ(list->getIndexData(1, LobbySystemListModel::SystemTypeIndexRole).toInt(), 3);
    EXPECT_EQ(OmbrelTest::filesIn(systems() + QStringLiteral("/Stage")), stage);
}

// The index cannot be stored after a Duplicate (a read-only disk until the end of the run): the
// copy is taken away at once and the user told, so that no system the user could load and work
// in is missing or hidden at the next start.
TEST_F(LobbySystemListModelTest, ACopyWhoseIndexCannotBeStoredIsTakenAwayAndTold)
{
    QStringList shown;
    {
        auto list = open();
        add(*list, QStringLiteral("Stage"), 2);
        OmbrelTest::writeFile(systems() + QStringLiteral("/Stage/lineInData"), "stage");
        Ombrel::AtomicFileWriter::Fault fault;
        fault.fileName = "mySystems.json";
        fault.step = Ombrel::AtomicFileWriter::Step::Any;
        fault.error = EROFS;
        Ombrel::AtomicFileWriter::injectFault(fault);
        list->duplicateSystem(1);
        EXPECT_EQ(
            list->duplicateError(),
            QStringLiteral("'Stage' could not be copied: the list of systems could not be stored (Cannot "
                           "save %1: %2).")
                .arg(index(), why(EROFS)));
        EXPECT_FALSE(QFileInfo::exists(systems() + QStringLiteral("/Stage - Copy")));
        // The user works in every system the list shows.
        for (int row = 1; row < list->rowCount(); ++row) {
            shown << list->getIndexData(row).toString();
            OmbrelTest::writeFile(systems() + QLatin1Char('/') + shown.last() + QStringLiteral("/ch1"),
                                  "work");
        }
    }
    Ombrel::AtomicFileWriter::clearFault();
    auto list = open();
    for (const QString& name : shown) {
        EXPECT_TRUE(list->lobbySystemExists(name)) << name.toStdString();
        EXPECT_EQ(OmbrelTest::readFile(systems() + QLatin1Char('/') + name + QStringLiteral("/ch1")),
                  QByteArray("work"))
            << name.toStdString();
    }
    EXPECT_EQ(names(*list), (QStringList{"Create New System", "Stage"}));
}

// A lost or unreadable index: the systems in their folders are listed again, from what their
// files say, and the user is told (the file, the reason, where it is kept). Nothing is stored
// over the index until then; after, it is kept aside whole and a new one lists them.
namespace {

const char* const OrdinaryUserVariable = "OMBREL_LOBBY_ORDINARY_USER_CHILD";

// The index as the file system has it: whether it is there, its size, mode and time.
QString indexState(const QString& index)
{
    const QFileInfo info(index);
    return info.exists() ? QStringLiteral("%1 bytes, mode %2, %3")
                               .arg(info.size())
                               .arg(int(info.permissions()), 0, 16)
                               .arg(info.lastModified().toMSecsSinceEpoch())
                         : QStringLiteral("none");
}

// Three systems as the models keep them: loudspeakers alone, a RivoA and a RivoC.
void makeThreeSystems(const QString& dataFolder)
{
    const QString systems = dataFolder + QStringLiteral("/MySystems/");
    {
        LobbySystemListModel list(nullptr, nullptr, dataFolder);
        for (const auto& system :
             {std::make_pair("Hall", 0), std::make_pair("Club", 1), std::make_pair("Arena", 3)}) {
            list.createNewSystem(QString::fromLatin1(system.first));
            list.editingLobbySystem()->setSystemTypeIndex(system.second);
            list.addSystemToExistingList(false);
        }
    }
    OmbrelTest::writeFile(systems + QStringLiteral("Hall/speakers.json"), "{}");
    for (int channel = 0; channel < 20; ++channel) {
        // A RivoA's channel holds one aux send for each of its two buses.
        if (channel < 8) {
            OmbrelTest::writeFile(systems + QStringLiteral("Club/ch%1").arg(channel),
                                  "{\"auxSendsValues\": [{\"auxSendGain0\": 0}, {\"auxSendGain1\": 0}]}");
        }
        OmbrelTest::writeFile(systems + QStringLiteral("Arena/ch%1").arg(channel), "{}");
    }
    OmbrelTest::writeFile(systems + QStringLiteral("Club/lineInData"), "{}");
    OmbrelTest::writeFile(systems + QStringLiteral("Arena/auxAndMaster"), "{}");
    OmbrelTest::writeFile(systems + QStringLiteral("Arena/speakers.json"), "{}");
}

void expectListedAgainAndTold(const QString& dataFolder, const QString& reason, bool keptAside)
{
    const QString systems = dataFolder + QStringLiteral("/MySystems");
    const QString index = systems + QStringLiteral("/mySystems.json");
    const QString before = indexState(index);
    {
        LobbySystemListModel list(nullptr, nullptr, dataFolder);
        QStringList names;
        QList<int> types;
        for (int row = 1; row < list.rowCount(); ++row) {
            names << list.getIndexData(row).toString();
            types << list.getIndexData(row, LobbySystemListModel::SystemTypeIndexRole).toInt();
        }
        EXPECT_EQ(names, (QStringList{"Arena", "Club", "Hall"}));
        EXPECT_EQ(types, (QList<int>{3, 1, 0}));
        EXPECT_EQ(list.getIndexData(3, LobbySystemListModel::SystemTypeRole).toString(),
                  QStringLiteral("Velk Tarn SPEAKERS ONLY"));
        const QString notice = list.indexNotice();
        EXPECT_TRUE(notice.startsWith(QStringLiteral("Your saved systems index %1 ").arg(index)))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains(reason)) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("listed again: Arena, Club, Hall.")))
            << notice.toStdString();
        // The user goes on working; the index stays as it is until the notice was seen.
        list.duplicateSystem(2);
        EXPECT_TRUE(list.duplicateError().isEmpty()) << list.duplicateError().toStdString();
        EXPECT_EQ(indexState(index), before);

        list.acknowledgeIndexNotice();
        EXPECT_TRUE(list.indexNotice().isEmpty());
        EXPECT_TRUE(list.saveError().isEmpty()) << list.saveError().toStdString();
        const QStringList aside = QDir(systems).entryList({QStringLiteral("mySystems.json.unreadable-*")},
                                                          QDir::Files | QDir::System);
        if (keptAside) {
            ASSERT_EQ(aside.size(), 1);
            EXPECT_TRUE(notice.contains(QStringLiteral("kept as %1/%2").arg(systems, aside.first())))
                << notice.toStdString();
            EXPECT_EQ(indexState(systems + QLatin1Char('/') + aside.first()), before);
        } else {
            EXPECT_TRUE(aside.isEmpty());
        }
    }
    LobbySystemListModel again(nullptr, nullptr, dataFolder);
    EXPECT_TRUE(again.indexNotice().isEmpty()) << again.indexNotice().toStdString();
    EXPECT_TRUE(again.loadError().isEmpty()) << again.loadError().toStdString();
    EXPECT_EQ(again.rowCount(), 5);
    EXPECT_TRUE(again.lobbySystemExists(QStringLiteral("Club - Copy")));
}

} // namespace

TEST_F(LobbySystemListModelTest, ALostOrUnreadableIndexListsTheSystemsAgainAndSaysSo)
{
    // A pipe in the index's place would hold the start without end, were it opened.
    std::unique_ptr<OmbrelTest::PipeWatch> pipe;
    const struct
    {
        const char* index;
        std::function<void(const QString&)> spoil;
        QString reason;
        bool keptAside;
    } cases[] = {
        {"deleted", [](const QString& index) { ASSERT_TRUE(QFile::remove(index)); },
         QStringLiteral("is missing."), false},
        {"emptied", [](const QString& index) { OmbrelTest::writeFile(index, ""); },
         QStringLiteral("cannot be read (it is empty)."), true},
        {"corrupt",
         [](const QString& index) { OmbrelTest::writeFile(index, "{\"lobbySystems\": [ {\"syst"); },
         QStringLiteral("cannot be read ("), true},
        {"a named pipe",
         [&pipe](const QString& index) {
             ASSERT_TRUE(QFile::remove(index));
             pipe = std::make_unique<OmbrelTest::PipeWatch>(QFile::encodeName(index).toStdString());
             ASSERT_TRUE(pipe->made());
         },
         QStringLiteral("cannot be read (it is a named pipe, not a plain file)."), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(QDir(data.path()).removeRecursively());
        makeThreeSystems(data.path());
        c.spoil(index());
        expectListedAgainAndTold(data.path(), c.reason, c.keptAside);
        if (pipe) {
            EXPECT_FALSE(pipe->end()) << "the pipe was opened";
        }
    }
}

// The same for an index its user cannot read (mode 000): the test runs the child below as an
// ordinary user (the tests run as root, who reads any file). That user must reach the child's data
// and make the temporary folders every test program makes: both are in the machine's shared
// temporary folder, since this program's own (TMPDIR) may be private to its user.
TEST_F(LobbySystemListModelTest, AnIndexTheUserCannotReadListsTheSystemsAgainAndSaysSo)
{
    if (qEnvironmentVariableIsSet(OrdinaryUserVariable)) {
        GTEST_SKIP();
    }
    const QTemporaryDir shared(QStringLiteral("/tmp/ombrel-ordinary-user-XXXXXX"));
    ASSERT_TRUE(shared.isValid()) << shared.errorString().toStdString();
    const QString dataFolder = shared.path() + QStringLiteral("/data");
    const QString temporary = shared.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    ASSERT_TRUE(QDir().mkpath(temporary));
    makeThreeSystems(dataFolder);
    const QString systems = dataFolder + QStringLiteral("/MySystems");
    const QString index = systems + QStringLiteral("/mySystems.json");
    const QByteArray original = OmbrelTest::readFile(index);
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(QFile::setPermissions(index, QFileDevice::Permissions()));
    QStringList command{
        QCoreApplication::applicationFilePath(),
        QStringLiteral("--gtest_filter=LobbySystemListModelTest.AnIndexTheUserCannotReadChild")};
    if (::geteuid() == 0) {
        const QString nobody = QStringLiteral("65534");
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("chown"),
                              {QStringLiteral("-R"), nobody + QLatin1Char(':') + nobody, shared.path()}),
            0);
        command = QStringList{QStringLiteral("--reuid=") + nobody, QStringLiteral("--regid=") + nobody,
                              QStringLiteral("--clear-groups")} +
                  command;
        command.prepend(QStringLiteral("setpriv"));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(OrdinaryUserVariable), dataFolder);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    // The leak check of the AddressSanitizer build stops the process's threads through the
    // kernel's tracing, which an ordinary user may be refused; this child's code runs in the
    // other cases of this file too.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty()
                                                           ? QStringLiteral("detect_leaks=0")
                                                           : asan + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.takeFirst(), command);
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    const QStringList aside =
        QDir(systems).entryList({QStringLiteral("mySystems.json.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(OmbrelTest::readFile(systems + QLatin1Char('/') + aside.first()), original);
}

TEST_F(LobbySystemListModelTest, AnIndexTheUserCannotReadChild)
{
    const QString dataFolder = qEnvironmentVariable(OrdinaryUserVariable);
    if (dataFolder.isEmpty()) {
        GTEST_SKIP() << "runs inside AnIndexTheUserCannotReadListsTheSystemsAgainAndSaysSo";
    }
    ASSERT_FALSE(QFile(dataFolder + QStringLiteral("/MySystems/mySystems.json")).open(QIODevice::ReadOnly))
        << "the index must not be readable here";
    expectListedAgainAndTold(dataFolder,
                             QStringLiteral("cannot be read (") + why(EACCES) + QStringLiteral(")."), true);
}
