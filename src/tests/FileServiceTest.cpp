/*
 * Runs the venue file service on a real folder below a temporary one and checks which names it
 * gives or refuses, which files it touches and what it tells the user. The fixture points the
 * service's static folder setting there, makes the service on the loudspeaker system and records
 * its status messages. The tests mostly put files into the folder directly, behind the service's
 * back, then call it and compare names, signals, messages and what is left on disk. Many of them
 * also count the messages that must not come.
 */
#include "Model/loudspeakers/FileService.h"
#include "LoudspeakerDeviceFixture.h"
#include "Model/loudspeakers/VenueNameListModel.h"
#include "TestFiles.h"
#include "common/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace Nestra;
using OmbrelTest::readFile;
using OmbrelTest::writeFile;

namespace {

// The venue folder moved into a temporary folder, with a file service on the loudspeaker system.
class FileServiceTest : public LoudspeakerDeviceFixture
{
protected:
    // The base comes first because the service is built on its loudspeaker system, and the folder
    // is set before the service is made.
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        ASSERT_TRUE(m_root.isValid());
        // Two levels below the temporary folder, so that a name leading one level up still lands
        // inside it, where a test can watch for it.
        m_folder = m_root.path() + QStringLiteral("/Documents/Tarn");
        FileService::setDocsFolder(m_folder);
        m_files = std::make_unique<FileService>(*m_speakers);
        m_messages = std::make_unique<QSignalSpy>(m_files.get(), &FileService::NotifyStatusMessage);
    }
    // Taken down in reverse: the spy before the service it watches, the service before the
    // loudspeaker system it refers to.
    void TearDown() override
    {
        m_messages.reset();
        m_files.reset();
        // This setting and the writer's fault are static, so they would otherwise carry over into
        // the next test of the same process.
        FileService::setDocsFolder(QString());
        Ombrel::AtomicFileWriter::clearFault();
        LoudspeakerDeviceFixture::TearDown();
    }

    // Adds no ending: callers give the whole file name, such as "Show.js".
    QString venuePath(const QString& fileName) const { return m_folder + QLatin1Char('/') + fileName; }
    // The first argument of each status signal, oldest first.
    QStringList messages() const
    {
        QStringList texts;
        for (const QList<QVariant>& message : *m_messages) {
            texts.append(message.at(0).toString());
        }
        return texts;
    }

    QTemporaryDir m_root;
    QString m_folder;
    std::unique_ptr<FileService> m_files;
    std::unique_ptr<QSignalSpy> m_messages;
};

} // namespace

TEST_F(FileServiceTest, VenueNamesAndTheirFiles)
{
    struct Case
    {
        QString name;
        QString file;
    };
    // An ending after a dot is replaced by .js whatever it is, so "Stage 2.5" loses its ".5" and
    // becomes "Stage 2.js". Without a dot, .js is simply added.
    for (const Case& c : {Case{"Show", "Show.js"}, Case{"Show.txt", "Show.js"}, Case{"Show.js", "Show.js"},
                          Case{"Stage 2.5", "Stage 2.js"}, Case{"My Gig 3", "My Gig 3.js"}}) {
        EXPECT_EQ(m_files->fullFileName(c.name), venuePath(c.file)) << c.name.toStdString();
    }

    struct Split
    {
        QString name;
        QString base;
        int number;
    };
    // Only a last word that is a whole number is split off: "Room 12 B 04" keeps its 12 and gives
    // 4. Runs of spaces inside the name shrink to one, and 0 stands for no number.
    for (const Split& c : {Split{"Gig 7", "Gig", 7}, Split{"Gig", "Gig", 0}, Split{"Gig B", "Gig B", 0},
                           Split{"My  Gig 3", "My Gig", 3}, Split{"Gig -2", "Gig", -2}, Split{"", "", 0},
                           Split{"Room 12 B 04", "Room 12 B", 4}}) {
        // A value no case expects, so a number left unwritten is noticed.
        int number = 99;
        EXPECT_EQ(FileService::splitNameIntoParts(c.name, &number), c.base) << c.name.toStdString();
        EXPECT_EQ(number, c.number) << c.name.toStdString();
    }
}

TEST_F(FileServiceTest, UniqueNamesSkipTheVenuesThatExist)
{
    EXPECT_EQ(m_files->getAvailableShowName(), "New Show");
    writeFile(venuePath("New Show.js"), "{}");
    EXPECT_EQ(m_files->getAvailableShowName(), "New Show 1");
    writeFile(venuePath("New Show 1.js"), "{}");
    EXPECT_EQ(m_files->getAvailableShowName(), "New Show 2");

    // Number 0 asks for the bare name; any other number is appended, a negative one too, as long
    // as that name is free.
    EXPECT_EQ(m_files->getUniqueName("Gig", 0), "Gig");
    EXPECT_EQ(m_files->getUniqueName("Gig", 3), "Gig 3");
    EXPECT_EQ(m_files->getUniqueName("Gig", -2), "Gig -2");
    // Empty files are enough, since a name is taken by the mere existence of its file.
    for (int n = 1; n <= 9999; ++n) {
        QFile(venuePath(QStringLiteral("Name %1.js").arg(n))).open(QIODevice::WriteOnly);
    }
    // With 1 to 9999 taken the search ends at 10000, and a start of 12000 gives the same name.
    EXPECT_EQ(m_files->getUniqueName("Name", 1), "Name 10000");
    EXPECT_EQ(m_files->getUniqueName("Name", 12000), "Name 10000");
    QFile::remove(venuePath("Name 17.js"));
    // "Name.js" itself was never made, so the bare name is free whatever numbered files exist.
    // Starting from 1, the search passes 1 to 16 and stops at the gap just made.
    EXPECT_EQ(m_files->getUniqueName("Name", 0), "Name");
    EXPECT_EQ(m_files->getUniqueName("Name", 1), "Name 17");
}

TEST_F(FileServiceTest, TheCurrentNameTakesOnlyFreeNames)
{
    QSignalSpy changed(m_files.get(), &FileService::fileNameChanged);
    EXPECT_EQ(m_files->fileName(), "New Show");
    writeFile(venuePath("Taken.js"), "{}");

    // An empty name and a taken one are ignored silently: no change signal here, and no message by
    // the end of the test.
    m_files->setFileName("");
    m_files->setFileName("Taken");
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(m_files->fileName(), "New Show");

    m_files->setFileName("Fresh");
    // Setting the current name again is no change, so the signal count stays at one.
    m_files->setFileName("Fresh");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(m_files->fileName(), "Fresh");

    EXPECT_TRUE(m_files->isAvailableName("Fresh"));
    EXPECT_TRUE(m_files->isAvailableName("Other"));
    EXPECT_FALSE(m_files->isAvailableName("Taken"));
    // Availability is judged by the file the name leads to: "Taken.txt" means "Taken.js", which
    // exists.
    EXPECT_FALSE(m_files->isAvailableName("Taken.txt"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FileServiceTest, SavedNamesFollowTheFolder)
{
    // Covers mixed case, an ending in capitals, another file type and a hidden file.
    for (const char* name : {"b.js", "A.js", "c.JS", "notes.txt", ".hidden.js"}) {
        writeFile(venuePath(name), "{}");
    }
    QDir().mkpath(venuePath("folder.js"));
    QSignalSpy listed(m_files.get(), &FileService::savedVenueNamesChanged);
    m_files->refreshSavedVenueNames();
    EXPECT_EQ(listed.size(), 1);
    // Sorted without regard to case, so "A" and "b" stand side by side. Only a lower-case .js is
    // cut off, which is why "c.JS" keeps its ending; the text file and the hidden file are left
    // out.
    EXPECT_EQ(m_files->savedNames(), (QStringList{"A", "b", "c.JS", "folder"}));
    VenueNameListModel* list = m_files->savedVenueNames();
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->data(list->index(2), VenueNameListModel::FileNameRole).toString(), "c.JS");

    // The screens delete the selected venues through the list.
    ServiceLocator locator(nullptr, nullptr, m_speakers.get(), m_state.get(), m_files.get());
    list->setSelected("A", true);
    list->setSelected("b", true);
    list->deleteSelected();
    EXPECT_FALSE(QFile::exists(venuePath("A.js")));
    EXPECT_FALSE(QFile::exists(venuePath("b.js")));
    // The names are up to date without another refresh by the test.
    EXPECT_EQ(m_files->savedNames(), (QStringList{"c.JS", "folder"}));
    EXPECT_TRUE(list->selectedNames().isEmpty());

    // "Gone" has no file, and "c" means "c.js", which is not "c.JS" where file names are
    // case-sensitive. Neither is worth a message.
    m_files->removeFiles({"Gone", "c"});
    EXPECT_TRUE(QFile::exists(venuePath("c.JS")));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FileServiceTest, ReadingAVenueReportsWhatKeepsItFromLoading)
{
    QSignalSpy loaded(m_files.get(), &FileService::venueChanged);

    // A venue that cannot be opened is reported, yet its name becomes the current one.
    m_files->readVenue("Missing");
    EXPECT_EQ(messages(), QStringList{"Could not open " + venuePath("Missing.js")});
    EXPECT_EQ(m_files->fileName(), "Missing");

    // An empty file is no error: the name is taken over without a message, but no venue counts as
    // loaded.
    writeFile(venuePath("Empty.js"), "");
    m_files->readVenue("Empty");
    EXPECT_EQ(m_messages->size(), 1);
    EXPECT_EQ(m_files->fileName(), "Empty");

    // The JSON stops in mid-object. Unlike the two cases before, the current name stays as it was.
    writeFile(venuePath("Broken.js"), "{\"FileVersion\": ");
    m_files->readVenue("Broken.txt");
    ASSERT_EQ(m_messages->size(), 2);
    EXPECT_TRUE(messages().at(1).startsWith("Error parsing venue "));
    // Something must follow the fixed words, so the user learns more than that parsing failed.
    EXPECT_GT(messages().at(1).size(), QString("Error parsing venue ").size());
    EXPECT_EQ(m_files->fileName(), "Empty");

    // One byte above the limit, and refused with the same message as a missing file.
    writeFile(venuePath("Huge.js"), QByteArray(FileService::MaxVenueFileSize + 1, ' '));
    m_files->readVenue("Huge");
    // value() gives an empty string if there is no third message, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(messages().value(2), "Could not open " + venuePath("Huge.js"));
    EXPECT_EQ(loaded.size(), 0);

    writeFile(venuePath("Blank.js"), R"({"FileVersion": "7.3", "Speakers": []})");
    m_files->readVenue("Blank");
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(m_messages->size(), 3);
}

TEST_F(FileServiceTest, NamesWithAFolderAreRefusedAndTouchNothing)
{
    const QString outside = m_root.path() + QStringLiteral("/Documents/Outside.js");
    // A readable venue, placed just where "../Outside" would lead: if a name got through,
    // venueChanged would show it.
    writeFile(outside, R"({"FileVersion": "1.0", "Speakers": []})");
    QSignalSpy loaded(m_files.get(), &FileService::venueChanged);
    QSignalSpy named(m_files.get(), &FileService::fileNameChanged);

    // Covers a way up, an absolute path, both kinds of slash and a drive letter, so the refusal
    // does not depend on the separator of the platform.
    const QStringList names{"../Outside", outside, "/", "a/b", "a\\b", "..", "..\\Outside", "C:Outside"};
    for (const QString& name : names) {
        m_messages->clear();
        m_files->readVenue(name);
        m_files->replaceVenue(name);
        m_files->saveVenue(name);
        m_files->setFileName(name);
        m_files->removeFiles({name});
        EXPECT_FALSE(m_files->isAvailableName(name)) << name.toStdString();
        // One message for each of the five calls before; isAvailableName answers false without
        // adding a sixth.
        ASSERT_EQ(m_messages->size(), 5) << name.toStdString();
        for (const QString& message : messages()) {
            EXPECT_EQ(message, QStringLiteral("Not a plain venue name: \"%1\"").arg(name));
        }
    }
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(loaded.size(), 0);
    EXPECT_EQ(named.size(), 0);
    EXPECT_EQ(m_files->fileName(), "New Show");
    // saveVenue ran for every name and must have left nothing in the venue folder.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A name of spaces only is blank: refused with a message like any name that is no plain name.
TEST_F(FileServiceTest, ANameOfSpacesOnlyIsNoVenueName)
{
    QSignalSpy named(m_files.get(), &FileService::fileNameChanged);
    for (const QString& name : {QStringLiteral(" "), QStringLiteral("   ")}) {
        m_messages->clear();
        m_files->setFileName(name);
        m_files->saveVenue(name);
        EXPECT_FALSE(m_files->isAvailableName(name));
        const QString refusal = QStringLiteral("Not a plain venue name: \"%1\"").arg(name);
        // One refusal from setFileName and one from saveVenue. This differs from the empty name,
        // which setFileName passes over without a word.
        EXPECT_EQ(messages(), QStringList({refusal, refusal}));
    }
    EXPECT_EQ(named.size(), 0);
    EXPECT_EQ(m_files->fileName(), "New Show");
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    m_files->setFileName(" Padded ");
    EXPECT_EQ(m_files->fileName(), " Padded ") << "a name with spaces around it is still a name";
}
