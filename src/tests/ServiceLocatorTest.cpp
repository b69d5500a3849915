// The service locator: the path conversions between the console form and the protocol form,
// the handles it hands out, the loudspeakers whose changes make the loaded system dirty, and
// the quit sequence.

#include "LoudspeakerDeviceFixture.h"

#include "App/ServiceLocator.h"

#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/mixer/MixerModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

using Nestra::ServiceLocator;

namespace {

struct Conversion
{
    const char* from;
    const char* to;
};

} // namespace

// Leading separators go, backslashes become slashes and "SV" levels drop out. The last pair but
// two shows the single pass: the first match uses up the backslash that the second "SV" would need
// in front of it.
TEST(PathConversion, ConsolePathToProtocolPath)
{
    const Conversion cases[] = {
        {"\\\\Node\\Output Gain\\SV\\Channel_1_Gain", "Node/Output Gain/Channel_1_Gain"},
        {"\\\\Node\\Back Panel\\SV\\WiFiProvisioning", "Node/Back Panel/WiFiProvisioning"},
        {"", ""},
        {"//Node/Output Gain", "Node/Output Gain"}, // already a protocol path
        {"\\\\", ""},
        {"Channel_1_Gain", "Channel_1_Gain"},
        // Every "SV" level goes, wherever it stands; one pass, so of "\SV\SV\" one stays.
        {"\\\\Node\\SV\\Peq\\SV\\B_1_Freq", "Node/Peq/B_1_Freq"},
        {"\\\\Node\\SV\\SV\\Level", "Node/SV/Level"},
        // Only a whole level: names that merely contain the letters stay.
        {"\\\\Node\\SVX\\SV\\SVLevel", "Node/SVX/SVLevel"},
        {"\\\\Node\\sv\\Level", "Node/sv/Level"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(ServiceLocator::ostrelFromTravesk(c.from), c.to) << c.from;
        EXPECT_EQ(ServiceLocator::ostrelFromTravesk(std::string(c.from)), c.to) << c.from;
    }
    // A std::string must not be built from a null pointer, so the overload for plain characters
    // has to handle null itself and treat it as an empty path.
    EXPECT_EQ(ServiceLocator::ostrelFromTravesk(static_cast<const char*>(nullptr)), "");
}

// The "SV" level goes in front of the last level only, however deep the path is: Node/Output
// Gain/Channel_1_Gain gets one, between Output Gain and the channel. A trailing separator counts
// too, leaving an empty last level after "SV".
TEST(PathConversion, ProtocolPathToConsolePath)
{
    const Conversion cases[] = {
        {"/Node/Back Panel/WiFiProvisioning", "\\\\Node\\Back Panel\\SV\\WiFiProvisioning"},
        {"Node/Output Gain/Channel_1_Gain", "\\\\Node\\Output Gain\\SV\\Channel_1_Gain"},
        {"", "\\\\"},
        {"Channel_1_Gain", "\\\\Channel_1_Gain"},  // no separator: no "SV" level
        {"\\\\Node/Level", "\\\\Node\\SV\\Level"}, // two backslashes already: none added
        {"//Node/Gain/Level", "\\\\Node\\Gain\\SV\\Level"},
        {"Node/", "\\\\Node\\SV\\"},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(ServiceLocator::traveskFromOstrel(c.from), c.to) << c.from;
        EXPECT_EQ(ServiceLocator::traveskFromOstrel(std::string(c.from)), c.to) << c.from;
    }
    EXPECT_EQ(ServiceLocator::traveskFromOstrel(static_cast<const char*>(nullptr)), "\\\\");
}

TEST(PathConversion, AProtocolPathComesBackWithoutItsLeadingSeparators)
{
    for (const char* path : {"Node/Output Gain/Channel_1_Gain", "/Node/Peq/B_1_Freq",
                             "///Node/Back Panel/Locate", "Node/Level", "Node/Output Meters/Amp_Out_Clip"}) {
        // The way out adds two leading backslashes and the way back strips all leading separators,
        // so the slashes a path began with cannot return: ///Node/Back Panel/Locate comes back as
        // Node/Back Panel/Locate.
        std::string expected = path;
        expected.erase(0, expected.find_first_not_of('/'));
        EXPECT_EQ(ServiceLocator::ostrelFromTravesk(ServiceLocator::traveskFromOstrel(path)), expected)
            << path;
    }
}

namespace {

using ServiceLocatorTest = LoudspeakerDeviceFixture;

} // namespace

// Each lookup answers with a null pointer when it has nothing to give, so callers have to test the
// result.
TEST_F(ServiceLocatorTest, NoHandleWithoutADeviceOrAnApplicationObject)
{
    EXPECT_EQ(m_locator->getHandle(nullptr), nullptr);
    EXPECT_EQ(m_locator->getHandle(m_device.get()), nullptr);
    EXPECT_EQ(m_locator->getConsumer(), nullptr);
    EXPECT_EQ(m_locator->getAppSink(), nullptr);
    EXPECT_EQ(m_locator->createQQuickItem(QStringLiteral("qrc:/qml/controls/Knob.qml"), nullptr), nullptr)
        << "no engine yet";
}

TEST_F(ServiceLocatorTest, OnlyTheLoadedSystemsLoudspeakersMakeItDirtyAndOnlyUntilTheyGo)
{
    using Nestra::SpeakerModel;
    // Both loudspeakers are announced to the locator in the same way; being in the venue's list is
    // the only difference between them.
    auto* placed = new SpeakerModel(m_speakers.get());
    auto* pooled = new SpeakerModel(m_speakers.get());
    m_speakers->venueSpeakers()->add(placed);
    m_locator->newDevice(placed);
    m_locator->newDevice(pooled);
    m_locator->newDevice(nullptr);

    // The pooled one has to signal first: the dirty mark stays up once set, so in the other order
    // this check could not tell who set it.
    emit pooled->SpeakerModelChanged();
    EXPECT_FALSE(m_state->modelDirty()) << "a loudspeaker outside the venue";
    emit placed->SpeakerModelChanged();
    EXPECT_TRUE(m_state->modelDirty());

    // Once a loudspeaker announces its end, its changes count no more.
    m_state->clearModelDirty();
    // The signal is emitted by hand and the object lives on, so Qt has not dropped the connection
    // by itself. The silence afterwards comes from the reaction to deletingModel.
    emit placed->deletingModel(placed);
    emit placed->SpeakerModelChanged();
    EXPECT_FALSE(m_state->modelDirty());
}

TEST_F(ServiceLocatorTest, TheQuitSequenceSavesRemembersAnnouncesThenLetsGo)
{
    QSignalSpy quitting(m_locator.get(), &ServiceLocator::aboutToQuit);
    int stateSignalsAfterQuit = 0;
    // This connection belongs to the test, so a count of 0 after setModelDirty below shows that
    // the sequence cuts the state's connections to outside listeners too. Counting starts before
    // quitSlot, so a signal during the sequence would show as well.
    QObject::connect(m_state.get(), &Nestra::ApplicationState::dirtyChanged,
                     [&] { ++stateSignalsAfterQuit; });
    auto* found = new Nestra::SpeakerModel(m_speakers.get());
    m_speakers->foundSpeakers()->add(found);
    QPointer<Nestra::SpeakerModel> watch(found);
    // The locator had the system model make its product templates.
    EXPECT_EQ(m_speakers->products()->count(), 6);

    m_locator->quitSlot();
    EXPECT_EQ(quitting.count(), 1);
    // The current venue is remembered in the settings.
    QSettings settings(QStringLiteral("DorvicPro"), QStringLiteral("TarnConnect"));
    EXPECT_TRUE(settings.contains(QStringLiteral("Venue/Filename")));
    // The application state's connections are cut, the found loudspeakers are gone.
    m_state->setModelDirty();
    EXPECT_EQ(stateSignalsAfterQuit, 0);
    EXPECT_EQ(m_speakers->foundSpeakers()->count(), 0);
    EXPECT_EQ(m_speakers->products()->count(), 0);
    // The list is empty already, but an object given to deleteLater survives until its event is
    // delivered. No event loop runs here, so the event is sent by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "a found loudspeaker is deleted";

    // Deleting the locator runs it once more; its own connections were cut the first time.
    m_locator.reset();
    EXPECT_EQ(quitting.count(), 1);
}

// quitSlot reaches the loudspeaker system through its singleton and passes the exception on. The
// destructor must not, since an exception leaving a destructor ends the program; the test passes
// only if the reset returns.
TEST_F(ServiceLocatorTest, WithoutTheLoudspeakerSystemModelTheQuitSequenceThrowsAndTheDestructorSkipsIt)
{
    m_speakers.reset();
    EXPECT_THROW(m_locator->quitSlot(), Nestra::Singleton<Nestra::SpeakersModeModel>::NoSingletonInstance);
    m_locator.reset();
}

// A layout never saved gets the first free default name when it is saved on quitting or on going
// offline; the settings remember that name, not the default one an older venue already holds.
TEST_F(ServiceLocatorTest, TheVenueRememberedIsTheOneJustSaved)
{
    // Each round below builds its own set of these objects, and the model and the locator are
    // reached as single instances, so the fixture's have to go first. The locator leaves before
    // the objects it works with.
    m_locator.reset();
    m_state.reset();
    m_speakers.reset();
    using Trigger = void (*)(ServiceLocator&, Nestra::ApplicationState&);
    // The lambdas capture nothing, which lets them convert to plain function pointers; the round's
    // own locator and state come in as arguments.
    const std::pair<const char*, Trigger> triggers[] = {
        {"quitting", [](ServiceLocator& locator, Nestra::ApplicationState&) { locator.quitSlot(); }},
        {"going offline", [](ServiceLocator&, Nestra::ApplicationState& state) { state.setAppOffline(); }},
    };
    for (const auto& [name, trigger] : triggers) {
        // Locals are destroyed in reverse order, so the locator goes first, while the model its
        // destructor looks up still exists.
        Nestra::SpeakersModeModel speakers(m_information.get());
        Nestra::FileService files(speakers);
        Nestra::ApplicationState state(&speakers, &files);
        ServiceLocator locator(nullptr, nullptr, &speakers, &state, &files);

        // An older venue takes the default name, so the first free one is "New Show 1".
        QFile older(files.fullFileName(QStringLiteral("New Show")));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write(R"({"FileVersion": "1.0", "Speakers": []})");
        older.close();
        ASSERT_NE(speakers.newDesignModeSpeaker(speakers.products()->deviceAt(0),
                                                speakers.findGroupModel(Nestra::QmlEnums::LeftMain), 0),
                  nullptr);
        state.setModelDirty();

        trigger(locator, state);
        const QString saved = QSettings(QStringLiteral("DorvicPro"), QStringLiteral("TarnConnect"))
                                  .value(QStringLiteral("Venue/Filename"))
                                  .toString();
        EXPECT_EQ(saved, QStringLiteral("New Show 1")) << name;
        EXPECT_TRUE(QFile::exists(files.fullFileName(saved))) << name;
        // Both files go before the next round; with this one left behind, the first free name
        // would no longer be "New Show 1".
        QFile::remove(files.fullFileName(QStringLiteral("New Show 1")));
        older.remove();
    }
}

TEST_F(ServiceLocatorTest, MixerChangesAndPlacedLoudspeakersMakeTheSystemDirtyButNotTheProducts)
{
    // The old locator is destroyed before the new one is made, so that instance() names the new
    // one.
    m_locator.reset();
    Nestra::MixerModel mixer;
    m_locator = std::make_unique<ServiceLocator>(&mixer, nullptr, m_speakers.get(), m_state.get(), nullptr);
    EXPECT_EQ(ServiceLocator::instance(), m_locator.get());
    EXPECT_EQ(m_locator->getMixerModel(), &mixer);

    emit mixer.countChanged();
    EXPECT_TRUE(m_state->modelDirty());
    // The mark is cleared between the signals, so each has to set it on its own.
    m_state->clearModelDirty();
    emit mixer.rivoModelStringChanged(QStringLiteral("rivob"));
    EXPECT_TRUE(m_state->modelDirty());
    m_state->clearModelDirty();

    // The product templates were made before the locator listened.
    emit m_speakers->products()->deviceAt(0)->SpeakerModelChanged();
    EXPECT_FALSE(m_state->modelDirty());

    // A product placed in the layout is announced, so its changes count from now on.
    Nestra::SpeakerModel* placed = m_speakers->newDesignModeSpeaker(
        m_speakers->products()->deviceAt(0), m_speakers->findGroupModel(Nestra::QmlEnums::LeftMain), 0);
    ASSERT_NE(placed, nullptr);
    // Placing the loudspeaker may have set the mark already; clearing it leaves the signal below
    // as the only possible cause.
    m_state->clearModelDirty();
    emit placed->SpeakerModelChanged();
    EXPECT_TRUE(m_state->modelDirty());
    // The mixer is a local of this test while the locator belongs to the fixture, so the locator
    // is released here, before the mixer it points to is gone.
    m_locator.reset();
}

namespace {

// QML files in a folder of the test's own.
class QmlFiles
{
public:
    // Writes the text and returns the file's URL. The file is not closed explicitly: QFile flushes
    // and closes it when it goes out of scope, so the text is complete before a caller can load
    // it.
    QString url(const QString& name, const QByteArray& text)
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

private:
    // The folder and its files are deleted with this object, so it has to outlive every load from
    // its URLs.
    QTemporaryDir m_folder;
};

} // namespace

TEST(ServiceLocatorItems, AnItemIsMadeInAContextOfItsOwnOrNotAtAll)
{
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("rootValue"), 7);
    QmlFiles files;
    QObject owner;

    const QString knob =
        files.url(QStringLiteral("Knob.qml"),
                  "import QtQuick 2.0\nItem { property int index: -1; property int seen: rootValue }\n");
    QPointer<QQuickItem> item = ServiceLocator::createQQuickItem(&engine, knob, &owner);
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(item->parent(), &owner);
    EXPECT_EQ(item->property("seen").toInt(), 7) << "the root context is reached";
    // With this ownership the QML engine's garbage collector leaves the item alone, and its C++
    // parent decides how long it lives.
    EXPECT_EQ(QQmlEngine::objectOwnership(item), QQmlEngine::CppOwnership);
    // The context made for it sits right below the root context.
    QQmlContext* below = QQmlEngine::contextForObject(item);
    // The item's own context may lie several levels down, so this climbs until the parent is the
    // root context. If the chain ends first, below is null and the assertion stops the test.
    while (below && below->parentContext() != engine.rootContext()) {
        below = below->parentContext();
    }
    ASSERT_NE(below, nullptr);
    QPointer<QQmlContext> context = below;
    // Deleting the item also takes it off the owner's children, so the last check counts only what
    // the failed attempts leave.
    delete item;
    EXPECT_TRUE(context.isNull()) << "the item takes its context along";

    // The first case uses the file that loaded above, so the missing engine is its only cause of
    // failure. In the second the file loads and an object can be made, but it is no QQuickItem and
    // must not stay with the owner.
    const std::pair<const char*, QString> failures[] = {
        {"no engine", knob},
        {"a root that is no item",
         files.url(QStringLiteral("Plain.qml"), "import QtQuick 2.0\nQtObject { }\n")},
        {"a broken file", files.url(QStringLiteral("Broken.qml"), "import QtQuick 2.0\nItem {\n")},
        {"a missing file", QUrl::fromLocalFile(QStringLiteral("/nonexistent/Missing.qml")).toString()},
    };
    for (const auto& [what, url] : failures) {
        // Comparing as std::string compares the text; two plain character pointers would be
        // compared by address.
        EXPECT_EQ(ServiceLocator::createQQuickItem(std::string(what) == "no engine" ? nullptr : &engine, url,
                                                   &owner),
                  nullptr)
            << what;
    }
    EXPECT_TRUE(owner.children().isEmpty()) << "nothing left behind";
}
