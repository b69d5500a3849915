#include "App/OnBoardingWizard.h"
#include "PrivateSettingsFile.h"
#include "QtTestHelpers.h"
#include "common/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace Nestra;

namespace {

// The one wizard, every tip unseen and none current; flags live in the test's private settings.
class OnBoardingWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wizard = OnBoardingWizard::instance();
        wizard->reset();
        wizard->setHeld(false);
        wizard->hide(); // no bubble is open
        wizard->setResumeVisible(false);
    }
    void TearDown() override
    {
        stopListening();
        wizard->reset();
        wizard->setHeld(false);
    }

    // What the screens and the bubble are told from now on, in order: "point <tip>" when the
    // screens are to point the bubble at the tip's item, "open" when the bubble opens.
    void listen()
    {
        stopListening();
        heard.clear();
        listening = {
            QObject::connect(wizard, &OnBoardingWizard::currentStepChanged, wizard,
                             [this](const QString& step) { heard << QStringLiteral("point ") + step; }),
            QObject::connect(wizard, &OnBoardingWizard::showOnBoarding, wizard,
                             [this] { heard << QStringLiteral("open"); })};
    }

    void stopListening()
    {
        for (const QMetaObject::Connection& c : listening) {
            QObject::disconnect(c);
        }
        listening.clear();
    }

    int seenCount() const
    {
        int seen = 0;
        for (const QString& id : wizard->stepIDs()) {
            seen += wizard->isStepShown(id) ? 1 : 0;
        }
        return seen;
    }

    OnBoardingWizard* wizard = nullptr;
    QStringList heard;
    std::vector<QMetaObject::Connection> listening;
};

} // namespace

TEST_F(OnBoardingWizardTest, FortyLinkedTipsInTheirSeries)
{
    ASSERT_EQ(wizard->stepCount(), 40);
    std::map<QString, int> perSeries;
    for (const QString& id : wizard->stepIDs()) {
        const WizardStep* step = wizard->step(id);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->stepID, id);
        EXPECT_FALSE(wizard->isStepShown(id)) << id.toStdString();
        // Every link names a tip, and points back along the same chain.
        if (!step->nextStepID.isEmpty()) {
            ASSERT_TRUE(wizard->step(step->nextStepID)) << id.toStdString();
            EXPECT_EQ(wizard->step(step->nextStepID)->prevStepID, id) << id.toStdString();
        }
        if (!step->prevStepID.isEmpty()) {
            EXPECT_TRUE(wizard->step(step->prevStepID)) << id.toStdString();
        }
        ++perSeries[step->seriesID];
    }
    const std::map<QString, int> expected = {
        {"SERIES_DISCOVERY", 1},     {"SERIES_INSTRUMENT", 3},   {"SERIES_CHANNEL", 7},
        {"SERIES_MASTER", 2},        {"SERIES_DEVICE_VIEW", 3},  {"SERIES_GOLIVE", 1},
        {"SERIES_MINICHANNEL", 2},   {"SERIES_LANDINGPOPUP", 2}, {"SERIES_GROUPING", 2},
        {"SERIES_PAIRING", 2},       {"SERIES_ADVANCED", 3},     {"SERIES_SPEAKERS_ONLY", 10},
        {"SERIES_MIXER_SPEAKERS", 2}};
    EXPECT_EQ(perSeries, expected);

    // The mixer tour is one chain of 20 tips.
    int tour = 0;
    for (const WizardStep* step = wizard->step("OB_ADD_INSTRUMENT"); step;
         step = wizard->step(step->nextStepID)) {
        ++tour;
    }
    EXPECT_EQ(tour, 20);

    const WizardStep* golive = wizard->step("OB_SETUP_GOLIVE");
    const WizardStep* speakerGolive = wizard->step("OB_SPEAKER_GOLIVE");
    EXPECT_EQ(golive->displayText, speakerGolive->displayText);
    EXPECT_EQ(golive->icon, QStringLiteral("qrc:///Icons/Hand.png"));
    EXPECT_EQ(golive->alignment, 4);
    EXPECT_EQ(speakerGolive->alignment, 1);
    EXPECT_TRUE(wizard->step("OB_LANDING_POPUP")->displayText.endsWith(QLatin1Char(' ')));
    EXPECT_EQ(wizard->step("OB_INSTRUMENT")->icon, QStringLiteral("qrc:///Icons/Hand_drag.png"));
    EXPECT_EQ(wizard->step("OB_MASTER_BUTTON")->displayDirection, 90);

    wizard->setShown("OB_EQ", true);
    EXPECT_TRUE(wizard->isStepShown("OB_EQ"));
    EXPECT_EQ(seenCount(), 1);
    EXPECT_FALSE(wizard->isStepShown("OB_NO_SUCH_TIP"));
}

TEST_F(OnBoardingWizardTest, SkipMarksOnlyTheCurrentSeries)
{
    wizard->show("OB_CHANNEL_MENU");
    QSignalSpy resume(wizard, &OnBoardingWizard::resumeVisibleChanged);
    wizard->hide(); // the bubble closes: resumable
    wizard->skip();
    EXPECT_EQ(seenCount(), 7);
    for (const QString& id : wizard->stepIDs()) {
        EXPECT_EQ(wizard->isStepShown(id), wizard->step(id)->seriesID == QLatin1String("SERIES_CHANNEL"))
            << id.toStdString();
    }
    EXPECT_FALSE(wizard->isStepShown("OB_MASTER_BUTTON"));
    EXPECT_FALSE(wizard->resumeVisible());
    EXPECT_EQ(resume.count(), 2);
    EXPECT_EQ(wizard->getCurrentSeriesID(), QStringLiteral("SERIES_CHANNEL"));
}

TEST_F(OnBoardingWizardTest, BackAndNextStayInTheSeriesWhenAskedTo)
{
    struct Case
    {
        const char* step;
        bool seriesAlone;
        bool next;
        bool back;
    };
    const Case cases[] = {
        {"OB_MONITOR_AREA", true, false, true},        {"OB_MONITOR_AREA", false, true, true},
        {"OB_DISCOVERED_SPEAKERS", false, true, true}, {"OB_DISCOVERED_SPEAKERS", true, true, false},
        {"OB_DEVICE_DISCOVERY", false, false, false},  {"OB_ADD_INSTRUMENT", false, true, false},
    };
    for (const Case& c : cases) {
        wizard->reset();
        QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
        QSignalSpy current(wizard, &OnBoardingWizard::currentStepChanged);
        wizard->show(c.step, c.seriesAlone);
        EXPECT_EQ(wizard->nextVisible(), c.next) << c.step << c.seriesAlone;
        EXPECT_EQ(wizard->backVisible(), c.back) << c.step << c.seriesAlone;
        EXPECT_EQ(wizard->stepID(), QString::fromLatin1(c.step));
        EXPECT_EQ(wizard->displayText(), wizard->step(c.step)->displayText);
        EXPECT_EQ(int(wizard->alignment()), wizard->step(c.step)->alignment);
        EXPECT_EQ(shown.count(), 1);
        ASSERT_EQ(current.count(), 1);
        EXPECT_EQ(current.at(0).at(0).toString(), QString::fromLatin1(c.step));
        // Showing it again only logs.
        wizard->show(c.step, c.seriesAlone);
        EXPECT_EQ(shown.count(), 1);
        EXPECT_FALSE(wizard->isStepShown(c.step)); // seen only once left
    }
}

TEST_F(OnBoardingWizardTest, WalkingTheTourMarksTipsAsTheyAreLeft)
{
    QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
    wizard->show("OB_INSTRUMENT_TYPE");
    wizard->next();
    EXPECT_TRUE(wizard->isStepShown("OB_INSTRUMENT_TYPE"));
    EXPECT_EQ(wizard->stepID(), QStringLiteral("OB_INSTRUMENT"));

    wizard->back();
    EXPECT_EQ(wizard->stepID(), QStringLiteral("OB_INSTRUMENT_TYPE"));
    EXPECT_FALSE(wizard->isStepShown("OB_INSTRUMENT_TYPE"));
    EXPECT_FALSE(wizard->isStepShown("OB_INSTRUMENT"));
    wizard->back();
    EXPECT_EQ(wizard->stepID(), QStringLiteral("OB_ADD_INSTRUMENT"));
    EXPECT_FALSE(wizard->backVisible());
    EXPECT_EQ(shown.count(), 4);

    // A seen tip becomes current but is not displayed.
    wizard->setShown("OB_EQ", true);
    wizard->show("OB_EQ");
    EXPECT_EQ(shown.count(), 4);
    EXPECT_EQ(wizard->getCurrentSeriesID(), QStringLiteral("SERIES_ADVANCED"));

    // Next on the end of a chain marks it and shows nothing.
    wizard->setShown("OB_PAIRING_DONE", false);
    wizard->show("OB_PAIRING_DONE");
    EXPECT_FALSE(wizard->nextVisible());
    wizard->next();
    EXPECT_TRUE(wizard->isStepShown("OB_PAIRING_DONE"));
    EXPECT_EQ(shown.count(), 5);

    QSignalSpy done(wizard, &OnBoardingWizard::doneButtonPressed);
    wizard->done();
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toString(), QStringLiteral("OB_PAIRING_DONE"));
}

TEST_F(OnBoardingWizardTest, MixerDropClosesTheTipWhichCanBeResumed)
{
    wizard->show("OB_DYN");
    QSignalSpy hidden(wizard, &OnBoardingWizard::hideOnBoarding);
    wizard->handleMixerDisconnect(false);
    EXPECT_EQ(hidden.count(), 0);
    wizard->handleMixerDisconnect(true);
    EXPECT_EQ(hidden.count(), 1);
    wizard->hide(); // the bubble reports that it closed
    EXPECT_TRUE(wizard->isStepShown("OB_DYN"));
    EXPECT_TRUE(wizard->resumeVisible());

    wizard->show("OB_FX");
    EXPECT_FALSE(wizard->resumeVisible());
    QSignalSpy current(wizard, &OnBoardingWizard::currentStepChanged);
    QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
    wizard->resume();
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).toString(), QStringLiteral("OB_DYN"));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(wizard->isStepShown("OB_DYN"));

    wizard->reset();
    EXPECT_EQ(wizard->getCurrentSeriesID(), QString());
    EXPECT_EQ(seenCount(), 0);
}

// While a prompt waits for the user's answer the tour waits with it: a tip shown meanwhile
// opens once the hold ends, a tip that was open closes and opens again then, unseen. Either way
// the screens hear of the tip only as it opens: pointed behind the prompt, they would set up
// what it explains (a menu opened) where the prompt's answer may undo it.
TEST_F(OnBoardingWizardTest, AHeldTourOpensItsTipWhenTheHoldEnds)
{
    QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
    QSignalSpy hidden(wizard, &OnBoardingWizard::hideOnBoarding);

    // Shown while held: current at once, pointed and opened at the end.
    wizard->setHeld(true);
    listen();
    wizard->show("OB_SPEAKER_PLACED", true);
    EXPECT_EQ(wizard->stepID(), QStringLiteral("OB_SPEAKER_PLACED"));
    EXPECT_EQ(heard, QStringList());
    wizard->setHeld(false);
    EXPECT_EQ(heard, (QStringList{"point OB_SPEAKER_PLACED", "open"}));
    wizard->setHeld(false);
    EXPECT_EQ(shown.count(), 1);

    // Open when the hold starts: it closes (the bubble reports it, forgetting where it was
    // pointed), and comes back unseen, with nothing offered to resume, pointed again first.
    wizard->setHeld(true);
    EXPECT_EQ(hidden.count(), 1);
    wizard->hide();
    EXPECT_TRUE(wizard->resumeVisible());
    listen();
    wizard->setHeld(false);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(heard, (QStringList{"point OB_SPEAKER_PLACED", "open"}));
    EXPECT_FALSE(wizard->isStepShown("OB_SPEAKER_PLACED"));
    EXPECT_FALSE(wizard->resumeVisible());
    wizard->hide();

    // What the screens do for a tip opens a prompt (the loudspeaker the tour places asks about
    // its group): the tip waits for its answer, and is pointed again as it opens.
    wizard->setShown("OB_SPEAKER_PLACED", false);
    wizard->show("OB_SPEAKER_GOLIVE");
    bool placed = false;
    const QMetaObject::Connection prompt =
        QObject::connect(wizard, &OnBoardingWizard::currentStepChanged, wizard, [&](const QString& step) {
            if (!placed && step == QLatin1String("OB_SPEAKER_PLACED")) {
                placed = true;
                wizard->setHeld(true);
            }
        });
    listen();
    wizard->show("OB_SPEAKER_PLACED");
    EXPECT_EQ(heard, QStringList{"point OB_SPEAKER_PLACED"});
    wizard->setHeld(false);
    EXPECT_EQ(heard, (QStringList{"point OB_SPEAKER_PLACED", "point OB_SPEAKER_PLACED", "open"}));
    QObject::disconnect(prompt);
    wizard->hide();

    // A held tip that is no longer current, or that the mixer's drop closed, never opens; the
    // dropped one can be resumed as a closed one can.
    const struct
    {
        const char* what;
        std::function<void()> meanwhile;
        bool resumable;
    } cases[] = {
        {"another tip seen before", [this] { wizard->show("OB_EQ"); }, false},
        {"the tour reset", [this] { wizard->reset(); }, false},
        {"the mixer lost", [this] { wizard->handleMixerDisconnect(true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wizard->reset();
        wizard->setResumeVisible(false);
        wizard->setShown("OB_EQ", true);
        wizard->setHeld(true);
        wizard->show("OB_DYN");
        const int before = shown.count();
        c.meanwhile();
        wizard->setHeld(false);
        EXPECT_EQ(shown.count(), before);
        EXPECT_EQ(wizard->resumeVisible(), c.resumable);
    }
}

// A tip of another chain shown over the tour's tip (the discovery indicator's, over the first
// tip of the mixer tour) is an aside: when its Done opens a prompt that waits for an answer,
// the tour's tip shows again once the prompt is answered.
TEST_F(OnBoardingWizardTest, TheToursTipComesBackAfterAnAsideWhoseDoneOpenedAPrompt)
{
    // The prompt that Done opens, as the discovery tip's Done opens the connect wizard.
    bool opensAPrompt = true;
    const QMetaObject::Connection prompt = QObject::connect(wizard, &OnBoardingWizard::doneButtonPressed,
                                                            wizard, [&] { wizard->setHeld(opensAPrompt); });
    const struct
    {
        const char* what;
        const char* tour;
        bool prompt;
        bool comesBack;
    } cases[] = {
        {"the mixer tour's first tip", "OB_ADD_INSTRUMENT", true, true},
        {"a tip of the loudspeaker tour", "OB_SPEAKER_DRAG_DROP", true, true},
        {"no prompt after Done", "OB_ADD_INSTRUMENT", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wizard->reset();
        wizard->setHeld(false);
        wizard->setResumeVisible(false);
        opensAPrompt = c.prompt;
        wizard->show(c.tour);
        wizard->hide(); // the press on the indicator closes the tip beside it
        wizard->show("OB_DEVICE_DISCOVERY");
        QSignalSpy current(wizard, &OnBoardingWizard::currentStepChanged);
        QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
        wizard->hide(); // Done closes the bubble, then tells the wizard
        wizard->done();
        EXPECT_EQ(shown.count(), 0) << "no tip over the prompt";
        wizard->setHeld(false);
        EXPECT_EQ(shown.count(), c.comesBack ? 1 : 0);
        EXPECT_EQ(wizard->stepID(), QString::fromLatin1(c.comesBack ? c.tour : "OB_DEVICE_DISCOVERY"));
        EXPECT_EQ(wizard->isStepShown(c.tour), !c.comesBack);
        if (c.comesBack) {
            ASSERT_EQ(current.count(), 1);
            EXPECT_EQ(current.at(0).at(0).toString(), QString::fromLatin1(c.tour));
            wizard->hide();
        }
    }
    QObject::disconnect(prompt);

    // A tip the screens show along the tour's own chain is the tour going on, not an aside.
    wizard->reset();
    wizard->show("OB_ADD_INSTRUMENT");
    wizard->show("OB_INSTRUMENT_TYPE");
    wizard->hide();
    QSignalSpy current(wizard, &OnBoardingWizard::currentStepChanged);
    wizard->setHeld(true);
    wizard->done();
    wizard->setHeld(false);
    EXPECT_EQ(current.count(), 0);
}

// The discovery indicator clicked again, its tip seen before, opens the connect wizard at once:
// the press closed the tour's tip beside it, and the tip shows again once the wizard is answered,
// though the offer to resume it was withdrawn meanwhile (a system loading withdraws it, and the
// top bar then marks the tip seen).
TEST_F(OnBoardingWizardTest, TheToursTipComesBackAfterAnAsideTakenWithoutItsTip)
{
    const QMetaObject::Connection topBar =
        QObject::connect(wizard, &OnBoardingWizard::resumeVisibleChanged, wizard, [this](bool offered) {
            if (!offered) {
                wizard->setShown(wizard->stepID(), true);
            }
        });
    const struct
    {
        const char* what;
        const char* aside;
        bool prompt;
        std::function<void()> before;
        bool comesBack;
    } cases[] = {
        {"the tip closed by the press, the wizard opened", "OB_DEVICE_DISCOVERY", true, [] {}, true},
        {"no prompt opened", "OB_DEVICE_DISCOVERY", false, [] {}, false},
        {"the tip skipped", "OB_DEVICE_DISCOVERY", true, [this] { wizard->skip(); }, false},
        {"another tip current since", "OB_DEVICE_DISCOVERY", true, [this] { wizard->show("OB_EQ"); }, false},
        {"a tip of the tour's own chain", "OB_INSTRUMENT", true, [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wizard->reset();
        wizard->setHeld(false);
        wizard->setShown("OB_DEVICE_DISCOVERY", true);
        wizard->setShown("OB_EQ", true);
        wizard->show("OB_ADD_INSTRUMENT");
        wizard->hide(); // the press on the indicator closes the tip beside it
        c.before();
        QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
        wizard->setHeld(c.prompt);
        wizard->asideTaken(QString::fromLatin1(c.aside));
        wizard->setResumeVisible(false); // the received system loads
        EXPECT_EQ(shown.count(), 0) << "no tip over the prompt";
        listen();
        wizard->setHeld(false);
        EXPECT_EQ(shown.count(), c.comesBack ? 1 : 0);
        EXPECT_EQ(wizard->isStepShown("OB_ADD_INSTRUMENT"), !c.comesBack);
        if (c.comesBack) {
            EXPECT_EQ(wizard->stepID(), QStringLiteral("OB_ADD_INSTRUMENT"));
            // The press closed the bubble, which forgot where it was pointed: the screens point
            // it again, as by the tip's first route, before it opens.
            EXPECT_EQ(heard, (QStringList{"point OB_ADD_INSTRUMENT", "open"}));
            EXPECT_FALSE(wizard->resumeVisible());
            wizard->hide();
        }
    }
    QObject::disconnect(topBar);
}

// The menu's Tips starts the tour again even while a closed tip is offered for resuming: the
// top bar marks the shown tip seen when the offer goes, which must not outlast the reset.
TEST_F(OnBoardingWizardTest, TheTourStartsAgainWhileAClosedTipIsOffered)
{
    const QMetaObject::Connection topBar =
        QObject::connect(wizard, &OnBoardingWizard::resumeVisibleChanged, wizard, [this](bool offered) {
            if (!offered) {
                wizard->setShown(wizard->stepID(), true);
            }
        });
    wizard->show("OB_ADD_INSTRUMENT");
    wizard->hide();
    ASSERT_TRUE(wizard->resumeVisible());
    QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
    wizard->reset();
    wizard->show("OB_ADD_INSTRUMENT");
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(wizard->getCurrentSeriesID(), QStringLiteral("SERIES_INSTRUMENT"));
    QObject::disconnect(topBar);
    wizard->hide();
}

TEST_F(OnBoardingWizardTest, ButtonsWithoutATipDoNothing)
{
    wizard->setShown("OB_EQ", true);
    QSignalSpy shown(wizard, &OnBoardingWizard::showOnBoarding);
    QSignalSpy current(wizard, &OnBoardingWizard::currentStepChanged);
    QSignalSpy done(wizard, &OnBoardingWizard::doneButtonPressed);
    QSignalSpy resume(wizard, &OnBoardingWizard::resumeVisibleChanged);
    wizard->next();
    wizard->back();
    wizard->skip();
    wizard->done();
    wizard->hide();
    wizard->show("OB_NO_SUCH_TIP");
    EXPECT_EQ(shown.count() + current.count() + done.count() + resume.count(), 0);
    EXPECT_EQ(seenCount(), 1);
    EXPECT_EQ(wizard->getCurrentSeriesID(), QString());
}

// The seen flags share the store that holds the Wi-Fi name and pass phrase: a disk that fails
// while a flag is written leaves the store exactly as it was, and the flag unchanged.
TEST_F(OnBoardingWizardTest, AFlagThatCannotBeWrittenLeavesTheWholeStoreAsItWas)
{
    PrivateSettingsFile wifi(PrivateSettingsFile::applicationStore());
    wifi.setValue(QStringLiteral("SSID"), QStringLiteral("Club"));
    wifi.setValue(QStringLiteral("PASSWORD"), QStringLiteral("phrase"));
    ASSERT_TRUE(wifi.commit());
    const QString store = PrivateSettingsFile::applicationStore();
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const std::string storeName = QFileInfo(store).fileName().toStdString();
    using Step = Ombrel::AtomicFileWriter::Step;
    const std::pair<Step, std::uint64_t> faults[] = {{Step::Write, 0}, {Step::Write, 16}, {Step::Sync, 0}};
    for (const auto& [step, atByte] : faults) {
        SCOPED_TRACE(atByte);
        Ombrel::AtomicFileWriter::injectFault({storeName, step, atByte});
        wizard->setShown(QStringLiteral("OB_EQ"), true);
        wizard->show(QStringLiteral("OB_DYN"));
        wizard->skip();
        Ombrel::AtomicFileWriter::clearFault();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_FALSE(wizard->isStepShown(QStringLiteral("OB_EQ")));
        EXPECT_EQ(seenCount(), 0);
    }
    wizard->setShown(QStringLiteral("OB_EQ"), true);
    EXPECT_TRUE(wizard->isStepShown(QStringLiteral("OB_EQ")));
    EXPECT_EQ(QSettings().value(QStringLiteral("PASSWORD")).toString(), QStringLiteral("phrase"));
}

namespace {

struct LoggedLine
{
    QtMsgType type;
    QString category;
    QString text;
};

std::vector<LoggedLine>& loggedLines()
{
    static std::vector<LoggedLine> lines;
    return lines;
}

} // namespace

// A change of the bubble's side and a shown tip are written to the log as warnings under the
// wizard's category; setting the side it already has writes nothing.
TEST_F(OnBoardingWizardTest, FlipsAndTipsAreLoggedAsWarnings)
{
    loggedLines().clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            loggedLines().push_back({type, QString::fromLatin1(context.category), text});
        });
    const bool flipped = !wizard->hFlip();
    wizard->setHFlip(flipped);
    wizard->setHFlip(flipped);
    const std::size_t afterFlips = loggedLines().size();
    wizard->show(QStringLiteral("OB_EQ"));
    qInstallMessageHandler(previous);

    ASSERT_EQ(afterFlips, 1U) << "an unchanged side writes nothing";
    ASSERT_GT(loggedLines().size(), afterFlips);
    const struct
    {
        std::size_t line;
        QString text;
    } expected[] = {{0, QStringLiteral("Setting flip :  ") + (flipped ? "true" : "false")},
                    {1, QStringLiteral("TIP :  \"OB_EQ\"")}};
    for (const auto& e : expected) {
        const LoggedLine& line = loggedLines().at(e.line);
        EXPECT_EQ(line.text, e.text);
        EXPECT_EQ(line.type, QtWarningMsg) << line.text.toStdString();
        EXPECT_EQ(line.category, QStringLiteral("ombrel.onboarding")) << line.text.toStdString();
    }
}
