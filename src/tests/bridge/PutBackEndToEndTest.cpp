// A loudspeaker taken out of its pair with its tile's cross and put back, through the real
// application object and test loudspeakers on loopback: in Go Live the SYSTEM fader, the system's
// equaliser, the subwoofers' delay and then the L/R SUBS fader are set, so that the subwoofer
// plays lower than the full-range loudspeaker; in Setup the subwoofer is taken out, its pair left
// empty, and dragged back.
//  - Its prompt answered OK, at once with the box ticked, or OK after the system was saved and
//    opened again: the subwoofer comes back with its pair's level, the system's equaliser and its
//    pair's delay, as it ran them before, on the loudspeaker, in the model, on the screens' group
//    models and in the saved file.
//  - Changed through its own controls while it was out and answered LEAVE CURRENT SETTINGS: it
//    keeps its own, nothing is sent to it, and the settings it shares with the others (the
//    system's equaliser) go to the full-range loudspeaker too, so that the screens show what
//    both run.

#include "LoudspeakerSystemFixture.h"

#include "ConsolePaths.h"
#include "Model/loudspeakers/GroupDelayModel.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/SVLookup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using BridgeTest::TestApplication;
using Nestra::GroupModel;
using Nestra::QmlEnums;
using Nestra::SpeakerModel;
using OmbrelTest::TestLoudspeaker;

namespace {

const std::string Gain = "Node/Output Gain/Channel_1_Gain";
const std::string Band = "Node/Peq/B_1_Gain";
const std::string DelayAmount = "Node/Delay/Amount";
const std::string DelayBypass = "Node/Delay/Bypass";
const std::string EqBypass = "Node/Peq/Bypass";
const std::string PlaceSettings[] = {Gain, Band, DelayAmount, DelayBypass};

// A value text as a number: On 1, Off 0, else the number it starts with ("-47.9dB", "13.96ms/...");
// NaN for none.
double NumberOf(const std::string& text)
{
    if (text == "On" || text == "Off") {
        return text == "On" ? 1.0 : 0.0;
    }
    const QRegularExpressionMatch number =
        QRegularExpression(QStringLiteral("^\\s*(-?[0-9]+(\\.[0-9]+)?)")).match(QString::fromStdString(text));
    return number.hasMatch() ? number.captured(1).toDouble() : std::nan("");
}

// How the put-back's prompt is answered: OK; OK given at once, as with the box ticked (the
// screens answer while the loudspeaker is being placed); LEAVE CURRENT SETTINGS after the loudspeaker was
// changed through its own controls while it was out.
enum class PutBack
{
    Ok,
    Ticked,
    Leave
};

struct Case
{
    const char* name;
    PutBack answer;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class PutBackEndToEnd : public OmbrelTest::LoudspeakerSystemFixture,
                        public ::testing::WithParamInterface<Case>
{
protected:
    std::string Runs(TestLoudspeaker& loudspeaker, const std::string& path)
    {
        std::string value;
        EXPECT_TRUE(loudspeaker.Model().Value(path, value)) << path;
        return value;
    }

    // The value the application's model holds for a loudspeaker's path, as a text.
    static std::string Holds(const SpeakerModel* speaker, const std::string& path)
    {
        const Nestra::DeviceSV* proxy =
            speaker->svLookup().proxy(Nestra::ConsolePaths::traveskFromOstrel(path));
        return proxy ? proxy->getValueAsStdString() : std::string();
    }

    // Whether the loudspeaker runs what its model holds, for each of the place's settings.
    bool RunsWhatItsModelHolds(TestLoudspeaker& loudspeaker, const SpeakerModel* speaker)
    {
        for (const std::string& path : PlaceSettings) {
            if (!(std::abs(NumberOf(Runs(loudspeaker, path)) - NumberOf(Holds(speaker, path))) < 0.05)) {
                return false;
            }
        }
        return true;
    }

    // Each of the place's settings as the loudspeaker runs it and as its model holds it.
    std::string Both(TestLoudspeaker& loudspeaker, const SpeakerModel* speaker)
    {
        std::string text;
        for (const std::string& path : PlaceSettings) {
            text += path + " " + Runs(loudspeaker, path) + " (model " + Holds(speaker, path) + "); ";
        }
        return text;
    }

    std::map<std::string, std::string> Running(TestLoudspeaker& loudspeaker)
    {
        std::map<std::string, std::string> values;
        for (const std::string& path : PlaceSettings) {
            values[path] = Runs(loudspeaker, path);
        }
        return values;
    }

    // The "Set" lines a loudspeaker received for a path from the line given on.
    static std::vector<std::string> SetsOf(const TestLoudspeaker& loudspeaker, const std::string& path,
                                           std::size_t from)
    {
        std::vector<std::string> sets;
        const std::vector<std::string> received = loudspeaker.ReceivedCommands();
        for (std::size_t i = from; i < received.size(); ++i) {
            if (received[i].rfind("Set^" + path + "^", 0) == 0) {
                sets.push_back(received[i]);
            }
        }
        return sets;
    }

    // The prompt's answer as the main panel gives it.
    void Answer(GroupModel* group, SpeakerModel* speaker, bool push)
    {
        if (push) {
            group->pushGroupData(speaker);
            System().sendOnRunShow(speaker);
            if (System().editSpeakers()) {
                System().refreshSpeakerSetting(false);
                System().setEditSpeakers(true);
            }
        } else {
            System().keepPlacedSettings(group, speaker);
        }
    }

    // What the screens' fader shows for a selection.
    double Fader(QmlEnums::GroupTypes type)
    {
        System().setSelectedGroupType(type);
        const double gain = System().getSelectedGroup()->gain();
        System().setSelectedGroupType(QmlEnums::None);
        return gain;
    }

    // Band 1 of the equaliser the screens show for the whole system.
    double SystemBand()
    {
        System().setSelectedGroupType(QmlEnums::SystemGroup);
        const double band = NumberOf(Holds(System().controllingSpeaker(), Band));
        System().setSelectedGroupType(QmlEnums::None);
        return band;
    }

    // The record of the TarnS1 in the saved system's file.
    static QJsonObject SavedSubwoofer(const QString& folder)
    {
        QFile file(folder + QStringLiteral("/speakers.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        for (const QJsonValue record :
             QJsonDocument::fromJson(file.readAll()).object().value("Speakers").toArray()) {
            if (record.toObject().value("modelname").toString() == QLatin1String("TarnS1")) {
                return record.toObject();
            }
        }
        return {};
    }
};

TEST_P(PutBackEndToEnd, TheSubwooferPutBackIntoItsEmptiedPairPlaysWhatTheScreensShowThere)
{
    const PutBack answer = GetParam().answer;
    StartApplication("127.0.27.2", "127.0.27.3");
    TestLoudspeaker& fullLoudspeaker = AddLoudspeaker(0, "TarnF1");
    TestLoudspeaker& subLoudspeaker = AddLoudspeaker(1, "TarnS1");
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(fullLoudspeaker) && Found(subLoudspeaker); }));
    QPointer<SpeakerModel> full = Found(fullLoudspeaker);
    QPointer<SpeakerModel> sub = Found(subLoudspeaker);
    GroupModel* mains = System().mainsLeftGroup();
    GroupModel* subs = System().subsLeftGroup();

    // Setup: both placed, their prompts answered OK.
    ASSERT_EQ(System().dropFoundSpeaker(full, mains, 0), full);
    Answer(mains, full, true);
    ASSERT_EQ(System().dropFoundSpeaker(sub, subs, 0), sub);
    Answer(subs, sub, true);

    // Go Live: the SYSTEM fader, band 1 of the system's equaliser, the subwoofers' delay, and the
    // L/R SUBS fader further down.
    System().setEditSpeakers(false);
    System().setSelectedGroupType(QmlEnums::SystemGroup);
    System().setGroupGain(QmlEnums::SystemGroup, 0.62);
    System().eqModel()->setBypassed(false);
    System().eqModel()->setBandGain(0, 0.9);
    // The panel's change reaches every loudspeaker of the system once the controlling one reports it.
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return Runs(fullLoudspeaker, Band) != "0" &&
               Runs(subLoudspeaker, Band) == Runs(fullLoudspeaker, Band);
    }));
    System().setSelectedGroupType(QmlEnums::SubsLR);
    System().subsDelayModel()->setBypassed(false);
    System().subsDelayModel()->setDelay(0.2);
    System().setGroupGain(QmlEnums::SubsLR, 0.35);
    System().setSelectedGroupType(QmlEnums::None);
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return RunsWhatItsModelHolds(fullLoudspeaker, full) && RunsWhatItsModelHolds(subLoudspeaker, sub) &&
               Runs(subLoudspeaker, DelayBypass) == "Off" &&
               Runs(fullLoudspeaker, EqBypass) == Holds(full, EqBypass) &&
               Runs(subLoudspeaker, EqBypass) == Holds(sub, EqBypass) &&
               Runs(subLoudspeaker, Band) == Runs(fullLoudspeaker, Band) &&
               NumberOf(Runs(subLoudspeaker, Gain)) + 10 < NumberOf(Runs(fullLoudspeaker, Gain));
    })) << Both(fullLoudspeaker, full)
        << Both(subLoudspeaker, sub);
    const std::map<std::string, std::string> fullBefore = Running(fullLoudspeaker);
    std::map<std::string, std::string> subBefore = Running(subLoudspeaker);
    ASSERT_LT(NumberOf(subBefore.at(Gain)) + 10, NumberOf(fullBefore.at(Gain)))
        << "the subwoofer plays lower";
    const double subsFader = Fader(QmlEnums::SubsLR);

    // Setup: the subwoofer's cross, leaving its pair empty.
    System().setEditSpeakers(true);
    subs->removeSpeaker(sub);
    ASSERT_EQ(subs->count(), 0);
    const QString folder = m_home.filePath(QStringLiteral("data/Stage"));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (answer == PutBack::Leave) {
        // Changed through its own controls while it is out.
        ASSERT_TRUE(subLoudspeaker.ChangeValue(Gain, "-12"));
        ASSERT_TRUE(subLoudspeaker.ChangeValue(Band, "-6"));
        ASSERT_TRUE(subLoudspeaker.ChangeValue(DelayAmount, "50"));
        ASSERT_NEAR(NumberOf(Runs(subLoudspeaker, DelayAmount)), 50, 0.05);
        subBefore = Running(subLoudspeaker);
    }

    // Dragged back from the found list, the prompt answered.
    const std::size_t receivedBefore = subLoudspeaker.ReceivedCommands().size();
    const bool push = answer != PutBack::Leave;
    QPointer<GroupModel> askedGroup;
    QPointer<SpeakerModel> asked;
    const QMetaObject::Connection prompt =
        QObject::connect(&System(), &Nestra::SpeakersModeModel::pushGroupSpeaker,
                         [&](GroupModel* group, SpeakerModel* speaker, bool justClearing) {
                             EXPECT_FALSE(justClearing) << "the put-back inherits the group settings";
                             askedGroup = group;
                             asked = speaker;
                             if (answer == PutBack::Ticked) {
                                 Answer(group, speaker, push);
                             }
                         });
    System().removeDeviceFromDropGroups(sub->idString());
    ASSERT_EQ(System().dropFoundSpeaker(sub, subs, 0), sub);
    QObject::disconnect(prompt);
    ASSERT_EQ(asked, sub);
    ASSERT_EQ(askedGroup, subs);
    if (answer != PutBack::Ticked) {
        Answer(subs, sub, push);
    }

    // Go Live: each loudspeaker runs what its model holds.
    System().setEditSpeakers(false);
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return RunsWhatItsModelHolds(fullLoudspeaker, full) && RunsWhatItsModelHolds(subLoudspeaker, sub) &&
               Runs(fullLoudspeaker, Band) == Runs(subLoudspeaker, Band);
    })) << Holds(sub, Gain)
        << " " << Runs(subLoudspeaker, Gain) << "; band " << Runs(fullLoudspeaker, Band) << " "
        << Runs(subLoudspeaker, Band);
    const std::map<std::string, std::string> fullAfter = Running(fullLoudspeaker);
    const std::map<std::string, std::string> subAfter = Running(subLoudspeaker);
    for (const std::string& path : PlaceSettings) {
        SCOPED_TRACE(path);
        // The subwoofer plays what it played before it was taken out (or its own, left).
        EXPECT_EQ(subAfter.at(path), subBefore.at(path));
        // The full-range loudspeaker keeps its level and delay, and runs the system's equaliser.
        EXPECT_EQ(fullAfter.at(path), path == Band ? subBefore.at(path) : fullBefore.at(path));
    }
    if (answer == PutBack::Leave) {
        // Whatever would have gone to it has had time to arrive.
        TestApplication::WaitFor([] { return false; }, std::chrono::milliseconds(300));
        for (const std::string& path : PlaceSettings) {
            EXPECT_TRUE(SetsOf(subLoudspeaker, path, receivedBefore).empty())
                << "nothing is sent to it: " << path;
        }
    } else {
        // The put-back's settings went to it whole, its level the one it had.
        ASSERT_TRUE(
            TestApplication::WaitFor([&] { return !SetsOf(subLoudspeaker, Gain, receivedBefore).empty(); }));
        const std::vector<std::string> sets = SetsOf(subLoudspeaker, Gain, receivedBefore);
        EXPECT_NEAR(NumberOf(sets.back().substr(sets.back().rfind('^') + 1)), NumberOf(subBefore.at(Gain)),
                    0.05);
    }

    // The screens: the L/R SUBS fader and DELAY show the subwoofer's, the SYSTEM fader the loudest
    // loudspeaker's, the system's equaliser what both run.
    EXPECT_NEAR(Fader(QmlEnums::SubsLR), sub->gain(), 1e-3);
    if (answer != PutBack::Leave) {
        EXPECT_NEAR(Fader(QmlEnums::SubsLR), subsFader, 1e-3);
    }
    EXPECT_NEAR(Fader(QmlEnums::SystemGroup), std::max(sub->gain(), full->gain()), 1e-3);
    EXPECT_NEAR(SystemBand(), NumberOf(subAfter.at(Band)), 0.05);
    System().setSelectedGroupType(QmlEnums::SubsLR);
    EXPECT_NEAR(System().subsDelayModel()->delay(), sub->delayAmountSV()->value(), 1e-6);
    System().setSelectedGroupType(QmlEnums::None);

    // The saved system's file holds what the subwoofer runs.
    System().saveSystemData(folder);
    EXPECT_NEAR(SavedSubwoofer(folder).value("gain").toDouble(), sub->gain(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Answers, PutBackEndToEnd,
                         ::testing::Values(Case{"Ok", PutBack::Ok}, Case{"Ticked", PutBack::Ticked},
                                           Case{"Leave", PutBack::Leave}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
