/*
 * Drives the loudspeaker layout through its whole life on disk: loudspeakers are placed in groups,
 * turned into a document, written as JSON, read back and compared. Two routes share the same
 * models: the file service reads and writes named venue files, and the speakers model reads and
 * writes the one file of a saved system. The tests look at the bytes on disk, the layout in
 * memory, the current venue name, the dirty flag and the status messages. The fixture points the
 * static venue folder into a temporary folder before it builds the file service, and resets it
 * afterwards.
 */
#include "Model/loudspeakers/VenueDocument.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "TestFiles.h"
#include "common/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Nestra;
using OmbrelTest::readFile;
using OmbrelTest::writeFile;

namespace {

// The loudspeaker system as the application starts it, with its venue folder and a saved
// system's folder in a temporary folder.
class VenueDocumentTest : public LoudspeakerDeviceFixture
{
protected:
    // The base fixture comes first because it provides the speakers model, the state and the first
    // locator used below. The message spy comes last, so a test counts only messages sent after
    // initialization.
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        ASSERT_TRUE(m_root.isValid());
        m_venues = m_root.path() + QStringLiteral("/Documents/Tarn");
        m_system = m_root.path() + QStringLiteral("/MySystems/Club");
        QDir().mkpath(m_system);
        FileService::setDocsFolder(m_venues);
        m_files = std::make_unique<FileService>(*m_speakers);
        // The service locator with the file service; the fixture's own one leaves first (its quit
        // sequence clears the system).
        m_locator.reset();
        m_locator = std::make_unique<ServiceLocator>(nullptr, nullptr, m_speakers.get(), m_state.get(),
                                                     m_files.get());
        m_speakers->initialize();
        m_messages = std::make_unique<QSignalSpy>(m_files.get(), &FileService::NotifyStatusMessage);
    }
    // Takes things down against the order of SetUp: the layout is cleared while the file service
    // and locator still exist, and the locator goes before the file service whose pointer it was
    // given. The venue folder and the write fault are static and outlive the fixture, so they are
    // reset here or the next test in the process would inherit them.
    void TearDown() override
    {
        m_speakers->clearProject();
        m_messages.reset();
        m_locator.reset();
        m_files.reset();
        FileService::setDocsFolder(QString());
        Ombrel::AtomicFileWriter::clearFault();
        LoudspeakerDeviceFixture::TearDown();
    }

    // A product of the model placed at the end of the group.
    SpeakerModel* place(GroupModel* group, SpeakerModel::DeviceType type, const QString& name = QString())
    {
        // Stays null when the product list has no such type; with several of one type, the last
        // one wins. The result may be null too, so it is checked before the name is set.
        SpeakerModel* product = nullptr;
        for (SpeakerModel* candidate : m_speakers->products()->speakers()) {
            if (candidate->type() == type) {
                product = candidate;
            }
        }
        SpeakerModel* placed = m_speakers->newDesignModeSpeaker(product, group, -1);
        if (placed && !name.isEmpty()) {
            placed->setName(name);
        }
        return placed;
    }

    // Reads a seed of the venue document fuzzer, so these tests and the corpus replay share one
    // reference. A missing file gives empty bytes, which the caller has to rule out before
    // comparing.
    static QByteArray corpusFile(const char* name)
    {
        return readFile(QStringLiteral(NESTRA_FUZZ_CORPUS "/venue-document/") + QLatin1String(name));
    }
    // Appends the suffix as plain text, so dots in the name survive: "A.B" becomes "A.B.js". The
    // expected path is thereby worked out without the file service's own handling of names.
    QString venuePath(const QString& name) const
    {
        return m_venues + QLatin1Char('/') + name + QStringLiteral(".js");
    }
    QString systemFile() const { return m_system + QStringLiteral("/speakers.json"); }

    // Group and name of every record of a document, in order.
    static QStringList recordsOf(const QVariant& document)
    {
        QStringList records;
        for (const QVariant& record : document.toMap().value(QStringLiteral("Speakers")).toList()) {
            const QVariantMap map = record.toMap();
            records.append(map.value(QStringLiteral("group")).toString() + QLatin1Char(' ') +
                           map.value(QStringLiteral("name")).toString());
        }
        return records;
    }
    // Reads the live models rather than a document, group by group and then slot by slot, giving
    // entries such as "MONITOR 2:Wedge". Comparing the list therefore checks position and order as
    // well as names.
    QStringList layout() const
    {
        QStringList placed;
        for (const GroupModel* group : m_speakers->dropGroups()) {
            for (const SpeakerModel* speaker : group->members()) {
                placed.append(group->name() + QLatin1Char(':') + speaker->storedName());
            }
        }
        return placed;
    }

    // Deletes its folder when the fixture goes. GoogleTest builds a new fixture for each test, so
    // no venue file carries over from one test to another.
    QTemporaryDir m_root;
    QString m_venues;
    QString m_system;
    std::unique_ptr<FileService> m_files;
    std::unique_ptr<QSignalSpy> m_messages;
};

} // namespace

// The loudspeakers are placed in the order wedge, left top, right sub, left bottom, and the
// records must come out as groups 3, 3, 5, 7. Placement order counts only within a group, where
// top stays ahead of bottom.
TEST_F(VenueDocumentTest, RecordsFollowTheDropGroupsAndTheirSlots)
{
    place(m_speakers->monitorGroup(2), SpeakerModel::TarnF1, "Wedge");
    place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Left top");
    place(m_speakers->subsRightGroup(), SpeakerModel::Tarn_S1, "Right sub");
    place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Left bottom");
    // Ends the test if a placement failed, since the slots are dereferenced below without a check.
    ASSERT_EQ(m_speakers->venueSpeakers()->count(), 4);
    m_speakers->mainsLeftGroup()->groupDeviceAt(0)->setGain(0.7);
    m_speakers->mainsLeftGroup()->groupDeviceAt(1)->setPolarity(true);
    m_speakers->subsRightGroup()->groupDeviceAt(0)->setDelayAmount(0.25);
    m_speakers->subsRightGroup()->groupDeviceAt(0)->setDelayBypass(false);
    m_speakers->monitorGroup(2)->groupDeviceAt(0)->setMute(true);
    m_speakers->monitorGroup(2)->groupDeviceAt(0)->eqModel()->setProperty("isBypassed", false);

    const QVariant document = m_speakers->serialize();
    EXPECT_EQ(document.toMap().value("FileVersion").toString(), "1.0");
    EXPECT_EQ(recordsOf(document), (QStringList{"3 Left top", "3 Left bottom", "5 Right sub", "7 Wedge"}));

    const QByteArray text = VenueDocument::toText(document);
    EXPECT_TRUE(text.startsWith("{\n    \"FileVersion\": \"1.0\",\n    \"Speakers\": [\n        {\n"));
    EXPECT_LT(text.indexOf("\"eqModel\""), text.indexOf("\"group\""));
}

// Takes the reference through the models and back: Reference.js, layout, Again.js. Equal bytes
// need the reference itself to be in the writer's format, so a change of indentation, key order or
// number format means renewing that seed.
TEST_F(VenueDocumentTest, AVenueReadAndWrittenAgainIsTheSameText)
{
    const QByteArray reference = corpusFile("three-groups.js");
    ASSERT_FALSE(reference.isEmpty());
    writeFile(venuePath("Reference"), reference);
    QSignalSpy loaded(m_files.get(), &FileService::venueChanged);
    m_files->readVenue("Reference");
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(layout(), (QStringList{"LEFT MAIN:Left top", "LEFT MAIN:Left bottom", "RIGHT SUBS:Right sub",
                                     "MONITOR 2:Wedge"}));
    EXPECT_FALSE(m_state->modelDirty());

    // The model is clean at this point and the file is written all the same: saving under a given
    // name does not depend on the dirty flag, unlike save().
    m_files->saveVenue("Again");
    EXPECT_EQ(readFile(venuePath("Again")), reference);
    EXPECT_TRUE(m_messages->isEmpty());
}

TEST_F(VenueDocumentTest, DamagedDocumentsLoadWhatFits)
{
    struct Case
    {
        const char* what;
        QByteArray json;
        QStringList layout;
    };
    // Group 7 is MONITOR 2 and group 4 is LEFT SUBS, as the expected layouts below show.
    const QByteArray wedge = R"({"group": 7, "modelname": "TarnF1", "type": 1, "name": "Wedge"})";
    const QByteArray sub = R"({"group": 4, "modelname": "Tarn_S1", "type": 5, "name": "Sub"})";
    // A bad record costs only itself: the wedge after three subs still loads, although the third
    // sub finds LEFT SUBS full at two. Positions 1 and 99, a text and a missing group place
    // nothing. A document of version "7.3" is read like one of "1.0".
    const Case cases[] = {
        {"no Speakers", R"({"FileVersion": "1.0"})", {}},
        {"Speakers no list", R"({"FileVersion": "1.0", "Speakers": {"group": 7}})", {}},
        {"Speakers a text", R"({"Speakers": "all of them"})", {}},
        {"records of other types",
         "{\"Speakers\": [3, \"x\", [], null, " + wedge + "]}",
         {"MONITOR 2:Wedge"}},
        {"unknown positions",
         R"({"Speakers": [{"group": 1, "modelname": "TarnF1", "type": 1}, {"group": 99, "modelname": "TarnF1"},
                          {"group": "left", "modelname": "TarnF1"}, {"modelname": "TarnF1"}]})",
         {}},
        {"another version", "{\"FileVersion\": \"7.3\", \"Speakers\": [" + wedge + "]}", {"MONITOR 2:Wedge"}},
        {"oversize group",
         "{\"Speakers\": [" + sub + "," + sub + "," + sub + "," + wedge + "]}",
         {"LEFT SUBS:Sub", "LEFT SUBS:Sub", "MONITOR 2:Wedge"}},
    };
    for (const Case& c : cases) {
        // Gives the read something to remove, so the cases that expect an empty layout show that
        // the old one goes even when the document places nothing.
        place(m_speakers->mainsRightGroup(), SpeakerModel::TarnF1, "Before");
        writeFile(venuePath("Damaged"), c.json);
        m_files->readVenue("Damaged");
        EXPECT_EQ(layout(), c.layout) << c.what;
        EXPECT_EQ(m_speakers->venueSpeakers()->count(), c.layout.size()) << c.what;
        EXPECT_FALSE(m_state->modelDirty()) << c.what;
    }
    EXPECT_TRUE(m_messages->isEmpty());

    // A group never takes more than it holds, whatever the document says.
    QByteArray many = "{\"Speakers\": [";
    // Nine records ask for the left mains, which hold four, so the last five are dropped. The
    // comma goes before each record but the first, which keeps the text valid JSON.
    for (int i = 0; i < 9; ++i) {
        many += QByteArray(i ? "," : "") + R"({"group": 3, "modelname": "TarnF3", "type": 3})";
    }
    writeFile(venuePath("Many"), many + "]}");
    m_files->readVenue("Many");
    EXPECT_EQ(m_speakers->mainsLeftGroup()->count(), m_speakers->mainsLeftGroup()->maxDevices());
    EXPECT_EQ(m_speakers->venueSpeakers()->count(), 4);
}

// The device is found before the venue is read. The saved record carries the same key, so the
// existing model must move to MONITOR 2 instead of a second one being made for the record.
TEST_F(VenueDocumentTest, ALoudspeakerAlreadyFoundTakesItsSavedPlace)
{
    m_devices.push_back(NewDevice());
    boost::uuids::uuid key{};
    key.data[15] = 7;
    SpeakerModel* found = m_speakers->onDeviceCreated(m_devices.back().get(), "TarnF1", &key);
    ASSERT_NE(found, nullptr);
    const QByteArray keyText = SpeakersModeModel::keyOf(key).toString().toUtf8();
    writeFile(venuePath("Known"), R"({"FileVersion": "1.0", "Speakers": [{"group": 7, "modelname": "TarnF1",
              "type": 1, "name": "Wedge", "keyString": ")" +
                                      keyText + R"("}]})");
    // Set beforehand so that the clean flag at the end is the work of the read.
    m_state->setModelDirty();

    m_files->readVenue("Known");
    EXPECT_EQ(m_speakers->monitorGroup(2)->groupDeviceAt(0), found);
    EXPECT_TRUE(found->wasMatched());
    // The list holds the found loudspeaker and nothing else, which rules out a duplicate.
    EXPECT_EQ(m_speakers->venueSpeakers()->speakers(), QList<SpeakerModel*>{found});
    EXPECT_FALSE(m_state->modelDirty());
    // The device is owned by m_devices and the model was given a bare pointer to it, so the two
    // are parted before the teardown clears the models.
    found->setDevice(nullptr, false);
}

TEST_F(VenueDocumentTest, TheSystemsLoudspeakerFile)
{
    // Nothing to load: an empty layout.
    m_speakers->loadSystemData(m_system);
    EXPECT_EQ(m_speakers->systemPath(), m_system);
    EXPECT_EQ(m_speakers->venueSpeakers()->count(), 0);

    // An empty layout never replaces a saved one, and without a system nothing is written.
    writeFile(systemFile(), "saved before");
    // Without an argument the save goes to the system folder remembered from the last load, here
    // m_system.
    m_speakers->saveSystemData();
    EXPECT_EQ(readFile(systemFile()), "saved before");

    place(m_speakers->mainsRightGroup(), SpeakerModel::TarnF2, QStringLiteral("Bühne rechts"));
    place(m_speakers->monitorGroup(8), SpeakerModel::TarnF1, "Drums");
    // Finishing without a path empties the layout and leaves no current system. The loudspeakers
    // are placed again so that the save below has something to write and only the missing system
    // holds it back.
    m_speakers->finishLoading(QString());
    EXPECT_EQ(m_speakers->venueSpeakers()->count(), 0);
    place(m_speakers->mainsRightGroup(), SpeakerModel::TarnF2, QStringLiteral("Bühne rechts"));
    place(m_speakers->monitorGroup(8), SpeakerModel::TarnF1, "Drums");
    m_speakers->saveSystemData();
    EXPECT_FALSE(QFile::exists(m_root.path() + QStringLiteral("/speakers.json")));

    // A failed write keeps the old file.
    Ombrel::AtomicFileWriter::injectFault({"speakers.json", Ombrel::AtomicFileWriter::Step::Write, 10, 28});
    // The folder is passed in because no system is current. The fault stays set until it is
    // cleared, and the same call then succeeds.
    m_speakers->saveSystemData(m_system);
    EXPECT_EQ(readFile(systemFile()), "saved before");
    Ombrel::AtomicFileWriter::clearFault();

    m_speakers->saveSystemData(m_system);
    const QByteArray saved = readFile(systemFile());
    EXPECT_TRUE(saved.contains("\"name\": \"B\xc3\xbchne rechts\""));
    m_speakers->loadSystemData(m_system);
    EXPECT_EQ(layout(), (QStringList{QStringLiteral("RIGHT MAIN:Bühne rechts"), "MONITOR 8:Drums"}));
    // Loading made m_system current again, so the save without an argument reaches the file and
    // must reproduce it byte for byte.
    m_speakers->saveSystemData();
    EXPECT_EQ(readFile(systemFile()), saved);

    // Cut-off JSON, a list at the top level and an empty file. The first pass starts with two
    // loudspeakers in place, so it also shows that a failed load clears the layout.
    for (const QByteArray& damaged : {QByteArray("{\"Speakers\": ["), QByteArray("[1, 2]"), QByteArray()}) {
        writeFile(systemFile(), damaged);
        m_speakers->loadSystemData(m_system);
        EXPECT_EQ(m_speakers->venueSpeakers()->count(), 0) << damaged.constData();
    }
}

TEST_F(VenueDocumentTest, SavingAVenueFileKeepsWhatIsThere)
{
    // Without loudspeakers, or without changes, nothing is written.
    m_state->setModelDirty();
    // The two conditions are tried one at a time: first a dirty model without loudspeakers, then a
    // loudspeaker in a clean model. Only when both are met does save() write, under the default
    // name "New Show".
    m_files->save();
    EXPECT_TRUE(QDir(m_venues).isEmpty());
    place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Top");
    m_state->clearModelDirty();
    m_files->save();
    EXPECT_TRUE(QDir(m_venues).isEmpty());

    m_state->setModelDirty();
    m_files->save();
    EXPECT_TRUE(QFile::exists(venuePath("New Show")));
    EXPECT_EQ(m_files->fileName(), "New Show");
    EXPECT_FALSE(m_state->modelDirty());
    EXPECT_EQ(m_files->savedNames(), QStringList{"New Show"});

    // A failed write reports the file, leaves the model dirty and the old file whole.
    const QByteArray before = readFile(venuePath("New Show"));
    // Makes the new document differ from the saved one, so that equal bytes after the failed save
    // prove the old file was kept.
    place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Bottom");
    m_state->setModelDirty();
    Ombrel::AtomicFileWriter::injectFault({"New Show.js", Ombrel::AtomicFileWriter::Step::Write, 100, 28});
    m_files->save();
    Ombrel::AtomicFileWriter::clearFault();
    ASSERT_EQ(m_messages->size(), 1);
    EXPECT_EQ(m_messages->at(0).at(0).toString(), "Could not open for writing: " + venuePath("New Show"));
    EXPECT_EQ(readFile(venuePath("New Show")), before);
    EXPECT_TRUE(m_state->modelDirty());

    // The current venue is kept under a fresh number before it is replaced.
    m_files->saveVenue("Gig 3");
    m_state->setModelDirty();
    // The copy counts on from the number in the name, "Gig 3" to "Gig 4", while the current name
    // stays "Gig 3".
    m_files->saveUnique();
    EXPECT_TRUE(QFile::exists(venuePath("Gig 4")));
    EXPECT_EQ(m_files->fileName(), "Gig 3");

    // An empty layout never overwrites a saved venue.
    const QByteArray gig = readFile(venuePath("Gig 3"));
    m_files->newVenue();
    EXPECT_EQ(m_speakers->venueSpeakers()->count(), 0);
    EXPECT_EQ(m_files->fileName(), "New Show");
    m_files->saveVenue("Gig 3");
    EXPECT_EQ(readFile(venuePath("Gig 3")), gig);

    // Replacing a venue keeps the changed one under a fresh name, then loads the other.
    place(m_speakers->monitorGroup(1), SpeakerModel::TarnF1, "Wedge");
    m_state->setModelDirty();
    // "Gig 4" is already taken by the copy above, so this one becomes "Gig 5". The layout
    // afterwards is the two tops saved in "Gig 3", without the wedge.
    m_files->replaceVenue("Gig 3");
    EXPECT_TRUE(QFile::exists(venuePath("Gig 5")));
    EXPECT_EQ(layout(), (QStringList{"LEFT MAIN:Top", "LEFT MAIN:Bottom"}));
    EXPECT_EQ(m_files->fileName(), "Gig 3");
}

// Taken as a file name, "A.B.C" seems to have the suffix "C". Cutting that off and adding ".js"
// would give "A.B.js", so a name may lose a final ".js" and nothing more.
TEST_F(VenueDocumentTest, ANameWithDotsKeepsItsOneFile)
{
    // "A.B.js" is another venue; the dotted name must never reach it.
    writeFile(venuePath("A.B"), R"({"FileVersion": "1.0", "Speakers": []})");
    const QByteArray other = readFile(venuePath("A.B"));

    place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Top");
    m_state->setModelDirty();
    m_files->saveVenue("A.B.C.js");
    EXPECT_EQ(m_files->fileName(), "A.B.C");
    ASSERT_TRUE(QFile::exists(venuePath("A.B.C")));

    place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Bottom");
    m_state->setModelDirty();
    m_files->save();
    EXPECT_EQ(m_files->fileName(), "A.B.C");
    m_state->setModelDirty();
    // Sends the already shortened name through once more, which must not cost it another part.
    m_files->saveVenue(m_files->fileName());
    EXPECT_EQ(m_files->fileName(), "A.B.C");
    EXPECT_EQ(readFile(venuePath("A.B")), other);
    QStringList listed = m_files->savedNames();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"A.B", "A.B.C"}));

    // Kept under a fresh number before it is replaced: a number after the whole name.
    m_state->setModelDirty();
    m_files->saveUnique();
    EXPECT_TRUE(QFile::exists(venuePath("A.B.C 1")));
    // Number 1 is in use by the copy just saved, so the search from 0 ends at 2.
    EXPECT_EQ(m_files->getUniqueName("A.B.C", 0), "A.B.C 2");
    EXPECT_FALSE(m_files->isAvailableName("A.B.C 1"));
    m_files->setFileName("A.B.C 1");
    EXPECT_EQ(m_files->fileName(), "A.B.C");
    m_files->removeFiles({"A.B.C 1"});

    // The listed name reads and removes its own file.
    m_files->newVenue();
    ASSERT_TRUE(m_files->savedNames().contains("A.B.C"));
    m_files->readVenue("A.B.C");
    EXPECT_EQ(m_files->fileName(), "A.B.C");
    EXPECT_EQ(layout(), (QStringList{"LEFT MAIN:Top", "LEFT MAIN:Bottom"}));
    m_files->removeFiles({"A.B.C"});
    EXPECT_FALSE(QFile::exists(venuePath("A.B.C")));
    EXPECT_EQ(readFile(venuePath("A.B")), other);
    EXPECT_EQ(m_files->savedNames(), QStringList{"A.B"});
    EXPECT_TRUE(m_messages->isEmpty());
}

// A failed read must leave the current name alone. If it took over the unreadable venue's name,
// the next save would replace that file with the present layout.
TEST_F(VenueDocumentTest, AVenueThatCannotBeReadIsNeverSavedOver)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    // The two fail at different points: "Broken" is read but its JSON is cut off, while "Huge" is
    // one byte over the size limit and is refused with the message for opening.
    for (const Case& c :
         {Case{"Broken", "{\"FileVersion\": \"1.0\", \"Speakers\": [", "Error parsing venue "},
          Case{"Huge", QByteArray(FileService::MaxVenueFileSize + 1, ' '), "Could not open "}}) {
        m_files->newVenue();
        m_files->setFileName("Before");
        writeFile(venuePath(c.name), c.bytes);
        m_messages->clear();
        m_files->readVenue(c.name);
        ASSERT_EQ(m_messages->size(), 1) << c.name;
        EXPECT_TRUE(m_messages->at(0).at(0).toString().startsWith(c.message)) << c.name;
        EXPECT_EQ(m_files->fileName(), "Before") << c.name;

        place(m_speakers->mainsLeftGroup(), SpeakerModel::TarnF3, "Top");
        m_state->setModelDirty();
        m_files->save();
        // Compared inside EXPECT_TRUE so that a mismatch does not print the oversize contents.
        EXPECT_TRUE(readFile(venuePath(c.name)) == c.bytes) << c.name;
        EXPECT_TRUE(QFile::exists(venuePath("Before"))) << c.name;
        // Removed so that in the next case the file can only come from that case's own save.
        QFile::remove(venuePath("Before"));
        m_speakers->clearProject();
    }
}
