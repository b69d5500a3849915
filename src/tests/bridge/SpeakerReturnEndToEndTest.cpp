// A placed loudspeaker that goes away, is changed while it is away and comes back, through the
// real application object and test loudspeakers on loopback: while it is away and until the user
// has answered, the system keeps what it holds for it (models, venue document); the answer sends
// the system's settings to it or takes its own into the system (the system's one equaliser then
// being the subwoofer's for the full-range loudspeaker too), and afterwards the loudspeakers, the
// group equalisers and the venue document agree. Then the application starts again on the
// saved system, the loudspeaker having been changed once more meanwhile, and the automatic match
// sends or takes as answered. Each of these runs once with every report of a loudspeaker's values
// in time and once with those asked for before an answer arriving after it: they do not undo
// what the answer sent or took.

#include "LogCapture.h"
#include "LoudspeakerSystemFixture.h"
#include "VenueBands.h"

#include "ApplicationState.h"
#include "ConsolePaths.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DevicePaths.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/EqParams.h"
#include "sarn/core/ObjectCallback.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <boost/uuid/random_generator.hpp>

#include <chrono>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using BridgeTest::TestApplication;
using Nestra::QmlEnums;
using Nestra::SpeakerModel;
using OmbrelTest::TestLoudspeaker;

namespace {

const std::string BandGain = "Node/Peq/B_1_Gain";
const std::string BandGainConsolePath = "\\\\Node\\Peq\\SV\\B_1_Gain";

// The number a value text starts with ("15.8dB", "15.8"); NaN for none.
double NumberOf(const QString& text)
{
    const QRegularExpressionMatch number =
        QRegularExpression(QStringLiteral("^\\s*(-?[0-9]+(\\.[0-9]+)?)")).match(text);
    return number.hasMatch() ? number.captured(1).toDouble() : std::nan("");
}

// Every value band 1's gain takes on a loudspeaker's device from the moment it is made, as the
// models read it: what the screens would show, were they drawn then.
class BandWrites : public Sarn::ObjectCallback
{
public:
    explicit BandWrites(Sarn::Device* device)
        : m_band(BandGainConsolePath, QStringLiteral("B_1_Gain"), true)
    {
        m_band.setDevice(device, false);
        Nestra::DevicePaths::ostObject(device, Nestra::DevicePaths::POPath(BandGainConsolePath))
            ->addCallback(this);
    }

    void onSvChange(Sarn::OstObject&, Sarn::SVBase& sv, bool, const Sarn::GlobalAddress&) override
    {
        if (sv.getName() == Sarn::OstString("B_1_Gain")) {
            m_values.push_back(NumberOf(m_band.getValueAsQString()));
        }
    }

    // Each value taken that is not the one given.
    std::vector<double> Other(double value) const
    {
        std::vector<double> other;
        std::copy_if(m_values.begin(), m_values.end(), std::back_inserter(other),
                     [value](double taken) { return !(std::abs(taken - value) < 0.05); });
        return other;
    }

private:
    Nestra::DeviceSV m_band;
    std::vector<double> m_values;
};

std::string Listed(const std::vector<double>& values)
{
    std::string text;
    for (double value : values) {
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    }
    return text;
}

// Whether a loudspeaker's returning settings are sent to it (OK) or taken from it (LEAVE CURRENT
// SETTINGS), how the automatic match after the restart is answered, and whether the reports of
// the loudspeakers' values asked for before each answer arrive after it.
struct Answers
{
    bool pushOnReturn;
    bool pushAfterRestart;
    bool reportsLate;
};

class SpeakerReturnEndToEnd : public OmbrelTest::LoudspeakerSystemFixture,
                              public ::testing::WithParamInterface<std::tuple<bool, bool, bool>>
{
protected:
    void SetUp() override
    {
        LoudspeakerSystemFixture::SetUp();
        m_answers = {std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())};
        m_keys[0] = boost::uuids::random_generator()();
        m_keys[1] = boost::uuids::random_generator()();
    }

    // The full-range loudspeaker (0) and the subwoofer (1), keeping their settings in the home
    // folder as a loudspeaker keeps them across a power cycle; holdReports keeps its reports of
    // its values back from the start.
    TestLoudspeaker& Start(std::size_t index, bool holdReports = false)
    {
        const std::string design = index == 0 ? "TarnF1" : "TarnS1";
        TestLoudspeaker& loudspeaker =
            MakeLoudspeaker(index, design, [this, index](TestLoudspeaker::Options& o) {
                o.guid = m_keys[index];
                o.settingsFile =
                    m_home.filePath(QStringLiteral("loudspeaker-%1.json").arg(index)).toStdString();
            });
        loudspeaker.HoldReports(holdReports);
        EXPECT_TRUE(loudspeaker.Start());
        m_running[index] = &loudspeaker;
        return loudspeaker;
    }

    TestLoudspeaker& Loudspeaker(std::size_t index) { return *m_running[index]; }

    // A value of the loudspeaker's own that no transfer sends: its input gain.
    static std::string InputGain(std::size_t index)
    {
        return index == 0 ? "Node/Back Panel/XLR1InputGain" : "Node/Back Panel/XLRInputGains";
    }

    // The input gain the model of the loudspeaker holds; once it is the one the loudspeaker's
    // report brought, the report has been written.
    static double HeldInputGain(const SpeakerModel* speaker, std::size_t index)
    {
        const std::string path = InputGain(index);
        Nestra::DeviceSV gain(Nestra::ConsolePaths::traveskFromOstrel(path),
                              QString::fromStdString(path.substr(path.rfind('/') + 1)), false);
        gain.setDevice(speaker->device(), false);
        return NumberOf(gain.getValueAsQString());
    }

    std::string Reported(std::size_t index)
    {
        std::string value;
        EXPECT_TRUE(Loudspeaker(index).Model().Value(BandGain, value));
        return value;
    }

    long Syncs(std::size_t index)
    {
        const std::vector<std::string> received = Loudspeaker(index).ReceivedCommands();
        return std::count(received.begin(), received.end(), "Sync");
    }

    static double BandOf(const SpeakerModel* speaker)
    {
        return NumberOf(speaker->eqModel()->band(0)->sv(Nestra::EqParams::Gain).getValueAsQString());
    }

    // Band 1's gain the equaliser panel shows for the group (the controlling loudspeaker's).
    double GroupBand(QmlEnums::GroupTypes group)
    {
        System().setSelectedGroupType(group);
        Nestra::EqModel* eq = System().eqModel();
        return eq ? NumberOf(eq->band(0)->sv(Nestra::EqParams::Gain).getValueAsQString()) : std::nan("");
    }

    static double Normalised(const SpeakerModel* speaker) { return speaker->eqModel()->band(0)->gain(); }

    // The screen, the loudspeaker and the venue document agree on the subwoofer's band 1, and so
    // does the full-range loudspeaker with the system's equaliser.
    void ExpectAgreement(SpeakerModel* full, SpeakerModel* sub, const char* when)
    {
        SCOPED_TRACE(when);
        // Both are connected, and drawn so: their tiles and their found-list entries active.
        EXPECT_NE(full->connection(), nullptr);
        EXPECT_NE(sub->connection(), nullptr);
        EXPECT_TRUE(TestApplication::WaitFor([&] {
            return DrawnUnlikeItsConnection(full).empty() && DrawnUnlikeItsConnection(sub).empty();
        })) << DrawnUnlikeItsConnection(full)
            << DrawnUnlikeItsConnection(sub);
        EXPECT_TRUE(TestApplication::WaitFor([&] {
            return std::abs(NumberOf(QString::fromStdString(Reported(1))) - BandOf(sub)) < 0.05;
        })) << "the subwoofer plays "
            << Reported(1) << ", its model holds " << BandOf(sub);
        EXPECT_NEAR(GroupBand(QmlEnums::SubsLR), BandOf(sub), 0.05) << "the subwoofers' equaliser";
        EXPECT_NEAR(NumberOf(QString::fromStdString(Reported(0))), BandOf(full), 0.05);
        EXPECT_NEAR(GroupBand(QmlEnums::SystemGroup), BandOf(full), 0.05) << "the system's equaliser";
        const QVariant document = System().serialize();
        EXPECT_NEAR(OmbrelTest::storedFirstBandGain(document, QStringLiteral("TarnS1")), Normalised(sub),
                    1e-4);
        EXPECT_NEAR(OmbrelTest::storedFirstBandGain(document, QStringLiteral("TarnF1")), Normalised(full),
                    1e-4);
        System().setSelectedGroupType(QmlEnums::None);
    }

    Answers m_answers{};
    boost::uuids::uuid m_keys[2]{};
    TestLoudspeaker* m_running[2]{};
};

TEST_P(SpeakerReturnEndToEnd, TheSystemKeepsItsSettingsUntilAskedAndTheAnswerMakesAllAgree)
{
    StartApplication("127.0.26.2", "127.0.26.3");
    Start(0);
    Start(1);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(Loudspeaker(0)) && Found(Loudspeaker(1)); }));
    QPointer<SpeakerModel> full = Found(Loudspeaker(0));
    QPointer<SpeakerModel> sub = Found(Loudspeaker(1));
    ASSERT_EQ(System().dropFoundSpeaker(full, System().mainsLeftGroup(), -1), full);
    ASSERT_EQ(System().dropFoundSpeaker(sub, System().subsLeftGroup(), -1), sub);

    // In Go Live, band 1 of the system's equaliser, as its panel sets it: both loudspeakers take it.
    System().setEditSpeakers(false);
    System().setSelectedGroupType(QmlEnums::SystemGroup);
    ASSERT_EQ(System().eqModel(), full->eqModel());
    System().eqModel()->setBandGain(0, 0.9);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Reported(0) != "0" && Reported(1) == Reported(0); }))
        << Reported(0) << " " << Reported(1);
    const std::string systemBand = Reported(0);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return std::abs(BandOf(sub) - BandOf(full)) < 0.05; }));
    const double systemNormalised = Normalised(sub);
    System().setSelectedGroupType(QmlEnums::None);

    // The subwoofer goes away, its band 1 is turned to 3 dB meanwhile, and it comes back.
    Loudspeaker(1).SetSilent(true);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().foundSpeakers()->count() == 1; }));
    ASSERT_FALSE(sub->isNodeOnline());
    ASSERT_TRUE(Loudspeaker(1).Model().SetValue(BandGain, "3"));
    QSignalSpy asked(&System(), &Nestra::SpeakersModeModel::waitingReturnsChanged);
    Loudspeaker(1).SetSilent(false);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().waitingReturns() == 1; }))
        << "the returning subwoofer holding other settings asks the user";
    EXPECT_EQ(Found(Loudspeaker(1)), sub);
    EXPECT_TRUE(sub->isNodeOnline());
    EXPECT_EQ(System().subsLeftGroup()->groupDeviceAt(0), sub);
    // Until the answer the system holds what it held, and nothing is sent to the loudspeaker.
    TestApplication::WaitFor([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_NEAR(BandOf(sub), NumberOf(QString::fromStdString(systemBand)), 0.05);
    EXPECT_NEAR(OmbrelTest::storedFirstBandGain(System().serialize(), QStringLiteral("TarnS1")),
                systemNormalised, 1e-4);
    EXPECT_NEAR(GroupBand(QmlEnums::SubsLR), NumberOf(QString::fromStdString(systemBand)), 0.05);
    System().setSelectedGroupType(QmlEnums::None);
    EXPECT_EQ(Reported(1), "3");

    if (m_answers.reportsLate) {
        // The layout being edited asks its loudspeakers for their values, and the full-range
        // one's report, which also brings an input gain of its own, comes after the answer.
        System().setEditSpeakers(true);
        ASSERT_TRUE(Loudspeaker(0).Model().SetValue(InputGain(0), "-20"));
        Loudspeaker(0).HoldReports(true);
        System().refreshFullSystemGrpModel();
        ASSERT_TRUE(TestApplication::WaitFor([&] { return Loudspeaker(0).HeldReports() == 1; }));
    }
    System().settleReturns(m_answers.pushOnReturn);
    EXPECT_EQ(System().waitingReturns(), 0);
    std::optional<BandWrites> fullWrites(full->device());
    if (m_answers.reportsLate) {
        Loudspeaker(0).HoldReports(false);
        // The show starts once that report is in, sending what the layout holds then.
        ASSERT_TRUE(TestApplication::WaitFor([&] { return std::abs(HeldInputGain(full, 0) + 20) < 0.05; }));
        System().setEditSpeakers(false);
    }
    if (m_answers.pushOnReturn) {
        EXPECT_TRUE(TestApplication::WaitFor([&] { return Reported(1) == systemBand; })) << Reported(1);
    } else {
        EXPECT_TRUE(TestApplication::WaitFor([&] { return std::abs(BandOf(sub) - 3.0) < 0.05; }))
            << BandOf(sub);
        EXPECT_EQ(Reported(1), "3");
        // One equaliser for the system: the full-range loudspeaker takes the subwoofer's band.
        EXPECT_TRUE(TestApplication::WaitFor([&] { return Reported(0) == "3"; })) << Reported(0);
    }
    ExpectAgreement(full, sub, "after the answer");
    EXPECT_TRUE(fullWrites->Other(BandOf(full)).empty())
        << "the full-range loudspeaker's model took " << Listed(fullWrites->Other(BandOf(full)));
    fullWrites.reset();
    const std::string afterAnswer = Reported(1);

    // Saved; the application and the loudspeakers stop; the subwoofer is changed before they
    // start again; the saved system is opened and the automatic match answered.
    const QString folder = m_home.filePath(QStringLiteral("data/Stage"));
    ASSERT_TRUE(QDir().mkpath(folder));
    System().saveSystemData(folder);
    const QVariant saved = System().serialize();
    Loudspeaker(0).Stop();
    Loudspeaker(1).Stop();
    m_loudspeakers.clear();
    m_application.reset();
    // A loudspeaker holding back a report answers nothing else on its connection meanwhile: it is
    // given ample time before it is taken for gone, which is not what this test is about.
    Ostrel3::ProtocolTimings timings = TestApplication::FastTimings();
    timings.keepAliveSecond = std::chrono::milliseconds(400);
    StartApplication("127.0.26.2", "127.0.26.3", timings);
    for (std::size_t index : {0, 1}) {
        TestLoudspeaker::Options options;
        options.design = index == 0 ? "TarnF1" : "TarnS1";
        options.settingsFile =
            m_home.filePath(QStringLiteral("loudspeaker-%1.json").arg(index)).toStdString();
        TestLoudspeaker switchedOff(options);
        ASSERT_TRUE(index == 0 || switchedOff.ChangeValue(BandGain, "-4"));
        ASSERT_TRUE(switchedOff.ChangeValue(InputGain(index), "-30"));
    }
    System().loadSystemData(folder);
    ASSERT_EQ(System().subsLeftGroup()->count(), 1);
    Start(0, m_answers.reportsLate);
    Start(1, m_answers.reportsLate);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Reported(1) == "-4"; })) << Reported(1);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().foundSpeakers()->count() == 2; }));
    // Each was asked for all its values when it was found and again to be matched; a person
    // answers the venue matching prompt once the answers are in, or before them.
    if (m_answers.reportsLate) {
        ASSERT_TRUE(TestApplication::WaitFor(
            [&] { return Loudspeaker(0).HeldReports() > 0 && Loudspeaker(1).HeldReports() > 0; }));
    } else {
        ASSERT_TRUE(TestApplication::WaitFor([&] { return Syncs(0) >= 2 && Syncs(1) >= 2; }));
        TestApplication::WaitFor([] { return false; }, std::chrono::milliseconds(300));
    }
    EXPECT_TRUE(System().canAutomatch()) << "the saved subwoofer holds other settings than the loudspeaker";
    EXPECT_EQ(System().subsLeftGroup()->groupDeviceAt(0)->wasMatched(), false);
    System().doAutomatch(m_answers.pushAfterRestart);
    full = System().mainsLeftGroup()->groupDeviceAt(0);
    sub = System().subsLeftGroup()->groupDeviceAt(0);
    ASSERT_TRUE(full && sub && full->wasMatched() && sub->wasMatched());
    const BandWrites subWrites(sub->device());
    if (m_answers.reportsLate) {
        Loudspeaker(0).HoldReports(false);
        Loudspeaker(1).HoldReports(false);
        ASSERT_TRUE(TestApplication::WaitFor([&] {
            return std::abs(HeldInputGain(full, 0) + 30) < 0.05 &&
                   std::abs(HeldInputGain(sub, 1) + 30) < 0.05;
        }));
    }
    if (m_answers.pushAfterRestart) {
        // "OK" sends what the system holds, at once, also while the layout is edited.
        EXPECT_TRUE(System().editSpeakers());
        EXPECT_TRUE(TestApplication::WaitFor([&] { return Reported(1) == afterAnswer; })) << Reported(1);
        EXPECT_NEAR(Normalised(sub), OmbrelTest::storedFirstBandGain(saved, QStringLiteral("TarnS1")), 1e-4);
    } else {
        EXPECT_TRUE(TestApplication::WaitFor([&] { return std::abs(BandOf(sub) + 4.0) < 0.05; }))
            << BandOf(sub);
    }
    System().setEditSpeakers(false);
    ExpectAgreement(full, sub, "after the restart");
    EXPECT_TRUE(subWrites.Other(BandOf(sub)).empty())
        << "the subwoofer's model took " << Listed(subWrites.Other(BandOf(sub)));
}

INSTANTIATE_TEST_SUITE_P(Answers, SpeakerReturnEndToEnd,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "SentOnReturn" : "TakenOnReturn") +
                                    (std::get<1>(info.param) ? "SentAfterRestart" : "TakenAfterRestart") +
                                    (std::get<2>(info.param) ? "ReportsLate" : "ReportsInTime");
                         });

// While the layout is edited, values are held back from the loudspeakers; the answer about a
// returning one is not: "OK" sends it the system's settings at once, "LEAVE CURRENT SETTINGS"
// shows its own at once.
class SpeakerReturnWhileEditing : public OmbrelTest::LoudspeakerSystemFixture,
                                  public ::testing::WithParamInterface<bool>
{};

TEST_P(SpeakerReturnWhileEditing, TheAnswerTakesEffectAtOnce)
{
    const bool push = GetParam();
    StartApplication("127.0.26.4", "127.0.26.5");
    TestLoudspeaker& loudspeaker = AddLoudspeaker(0, "TarnF1");
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(loudspeaker) != nullptr; }));
    SpeakerModel* placed = Found(loudspeaker);
    ASSERT_EQ(System().dropFoundSpeaker(placed, System().mainsLeftGroup(), -1), placed);
    ASSERT_TRUE(System().editSpeakers());
    std::string before;
    ASSERT_TRUE(loudspeaker.Model().Value(BandGain, before));
    const double held = placed->eqModel()->band(0)->gain();

    loudspeaker.SetSilent(true);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().foundSpeakers()->count() == 0; }));
    ASSERT_TRUE(loudspeaker.ChangeValue(BandGain, "3"));
    loudspeaker.SetSilent(false);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().waitingReturns() == 1; }));
    EXPECT_EQ(placed->eqModel()->band(0)->gain(), held);

    System().settleReturns(push);
    EXPECT_TRUE(System().editSpeakers());
    std::string after;
    EXPECT_TRUE(TestApplication::WaitFor([&] {
        return loudspeaker.Model().Value(BandGain, after) && after == (push ? before : std::string("3"));
    })) << after;
    EXPECT_NEAR(NumberOf(placed->eqModel()->band(0)->sv(Nestra::EqParams::Gain).getValueAsQString()),
                NumberOf(QString::fromStdString(after)), 0.05);
}

// A returning loudspeaker that does not answer the request for its values: the wait for the
// answer is bounded; it is asked again, then said in the log and drawn as not there to be
// not answering, and asked again at every bound; once it answers, it is compared with the whole
// report as ever. A value it pushes before its answer is no answer: nothing is compared on it.
class SpeakerReturnUnanswered : public OmbrelTest::LoudspeakerSystemFixture
{
protected:
    // A placed TarnF1 holding the system's (default) settings, changed while it is away (band 1
    // to 3 dB, which only its report carries), and on its way back with lose or hold applied.
    void StartReturning(const std::string& first, const std::string& second,
                        const std::function<void(TestLoudspeaker&)>& beforeItComesBack)
    {
        // The connection is not taken for gone while its commands wait behind an unanswered
        // request (the keep-alive waits 10 s): that is not what these tests are about.
        Ostrel3::ProtocolTimings timings = TestApplication::FastTimings();
        timings.keepAliveSecond = std::chrono::milliseconds(400);
        StartApplication(first, second, timings);
        m_loudspeaker = &AddLoudspeaker(0, "TarnF1");
        ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(*m_loudspeaker) != nullptr; }));
        m_placed = Found(*m_loudspeaker);
        ASSERT_EQ(System().dropFoundSpeaker(m_placed, System().mainsLeftGroup(), -1), m_placed);
        m_loudspeaker->SetSilent(true);
        ASSERT_TRUE(TestApplication::WaitFor([&] { return System().foundSpeakers()->count() == 0; },
                                             std::chrono::seconds(20)));
        ASSERT_TRUE(m_loudspeaker->ChangeValue(BandGain, "3"));
        beforeItComesBack(*m_loudspeaker);
        m_loudspeaker->SetSilent(false);
        ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(*m_loudspeaker) == m_placed.data(); }));
    }

    // Band 1's gain the loudspeaker holds.
    std::string Reported()
    {
        std::string value;
        EXPECT_TRUE(m_loudspeaker->Model().Value(BandGain, value));
        return value;
    }

    TestLoudspeaker* m_loudspeaker = nullptr;
    QPointer<SpeakerModel> m_placed;
};

TEST_F(SpeakerReturnUnanswered, ItIsAskedAgainSaidNotToAnswerAndComparedOnceItAnswers)
{
    LogCapture log;
    const std::chrono::milliseconds bound(150);
    StartReturning("127.0.26.10", "127.0.26.11", [&](TestLoudspeaker& loudspeaker) {
        System().setReturnAnswerBound(bound);
        loudspeaker.LoseReports(-1);
    });
    // Asked, asked again, and again: each request reached the loudspeaker, none was answered.
    ASSERT_TRUE(TestApplication::WaitFor([&] { return m_loudspeaker->LostReports() >= 3; }))
        << m_loudspeaker->LostReports() << " requests";
    EXPECT_TRUE(log.contains(QStringLiteral("does not answer the request for its settings")));
    EXPECT_EQ(System().waitingReturns(), 0);
    EXPECT_EQ(m_placed->connection(), nullptr) << "bound to nothing until it answers";
    // Drawn as a loudspeaker that is not there: its tile and its found-list entry inactive.
    EXPECT_FALSE(m_placed->deviceStatus());
    const int row = System().foundSpeakers()->indexOfItem(m_placed);
    EXPECT_EQ(m_foundPictures->at(row).toString(), SpeakerModel::iconOf(m_placed->type(), false));

    // It answers again: the whole report is compared, and it differs (band 1). The log's line
    // counts at least the requests the loudspeaker lost (one answered after its bound counts too).
    m_loudspeaker->LoseReports(0);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().waitingReturns() == 1; }));
    const QRegularExpressionMatch end =
        QRegularExpression(
            QStringLiteral("^(.*): answers again after ([0-9]+) unanswered requests in [0-9]+ s$"))
            .match(log.matching(QStringLiteral("answers again")).value(0));
    ASSERT_TRUE(end.hasMatch()) << log.matching(QStringLiteral("answers again")).join('\n').toStdString();
    EXPECT_EQ(end.captured(1), m_placed->name());
    EXPECT_GE(end.captured(2).toInt(), m_loudspeaker->LostReports());
    EXPECT_EQ(log.count(QStringLiteral("does not answer the request for its settings")), 1);
    System().settleReturns(true);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return Reported() == "0"; })) << Reported();
    EXPECT_NE(m_placed->connection(), nullptr);
    EXPECT_TRUE(TestApplication::WaitFor([&] { return DrawnUnlikeItsConnection(m_placed).empty(); }))
        << DrawnUnlikeItsConnection(m_placed);
}

TEST_F(SpeakerReturnUnanswered, AValuePushedBeforeTheAnswerStartsNoComparison)
{
    StartReturning("127.0.26.12", "127.0.26.13", [&](TestLoudspeaker& loudspeaker) {
        System().setReturnAnswerBound(std::chrono::minutes(10));
        loudspeaker.HoldReports(true);
    });
    ASSERT_TRUE(TestApplication::WaitFor([&] { return m_loudspeaker->HeldReports() == 1; }));
    // A value changes on the loudspeaker before it answers, and it tells, as of a subscribed
    // value: the value reaches the loudspeaker's device.
    const std::string gain = "Node/Output Gain/Channel_1_Gain";
    ASSERT_TRUE(m_loudspeaker->ChangeValue(gain, "-6"));
    ASSERT_EQ(m_loudspeaker->SendToAll("Publish^Modify^" + gain + "^-6"), 1);
    const Ostrel3::Ostrel3ConsoleExtension::Record record =
        Application().app().GetConsoleRegistry().GetConsoleByUUID(m_loudspeaker->Guid());
    ASSERT_TRUE(record && record->GetConsole());
    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return std::abs(TestApplication::Units(*record->GetConsole(),
                                               Nestra::ConsolePaths::traveskFromOstrel(gain)) +
                        6) < 0.05;
    }));
    TestApplication::ProcessEvents();
    EXPECT_EQ(System().waitingReturns(), 0) << "compared on a device holding one value of the loudspeaker's";
    EXPECT_EQ(m_placed->connection(), nullptr);

    // The whole report: band 1 and the gain differ from the system's; the user is asked.
    m_loudspeaker->HoldReports(false);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().waitingReturns() == 1; }));
    System().settleReturns(false);
    EXPECT_TRUE(TestApplication::WaitFor([&] {
        return std::abs(
                   NumberOf(m_placed->eqModel()->band(0)->sv(Nestra::EqParams::Gain).getValueAsQString()) -
                   3) < 0.05;
    }));
}

// The automatic match of a saved slot waits for the found loudspeaker's values the same way.
TEST_F(SpeakerReturnUnanswered, AnAutomaticMatchIsAskedAgainSaidNotToAnswerAndMadeOnceItAnswers)
{
    LogCapture log;
    Ostrel3::ProtocolTimings timings = TestApplication::FastTimings();
    timings.keepAliveSecond = std::chrono::milliseconds(400);
    StartApplication("127.0.26.14", "127.0.26.15", timings);
    System().setReturnAnswerBound(std::chrono::milliseconds(150));
    const boost::uuids::uuid guid = boost::uuids::random_generator()();
    // The saved slot, offline, holding the (default) settings the loudspeaker holds.
    QPointer<SpeakerModel> saved = new SpeakerModel(System(), Application().state(), SpeakerModel::TarnF1);
    saved->setKey(Nestra::SpeakersModeModel::keyOf(guid));
    saved->setOfflineDevice(System().information()->createOfflineDevice("Stage left", "TarnF1"), false);
    System().addToVenue(saved, System().mainsLeftGroup(), -1, true);
    TestLoudspeaker& loudspeaker =
        MakeLoudspeaker(0, "TarnF1", [&](TestLoudspeaker::Options& o) { o.guid = guid; });
    loudspeaker.LoseReports(-1);
    ASSERT_TRUE(loudspeaker.Start());

    ASSERT_TRUE(TestApplication::WaitFor([&] {
        return Found(loudspeaker) && loudspeaker.LostReports() >= 3;
    })) << loudspeaker.LostReports()
        << " requests";
    QPointer<SpeakerModel> found = Found(loudspeaker);
    EXPECT_TRUE(TestApplication::WaitFor(
        [&] { return log.contains(QStringLiteral("does not answer the request for its settings")); }));
    EXPECT_FALSE(found->wasMatched());
    EXPECT_EQ(System().mainsLeftGroup()->groupDeviceAt(0), saved.data());
    EXPECT_FALSE(found->deviceStatus());
    EXPECT_EQ(m_foundPictures->at(System().foundSpeakers()->indexOfItem(found)).toString(),
              SpeakerModel::iconOf(SpeakerModel::TarnF1, false));

    loudspeaker.LoseReports(0);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return found && found->wasMatched(); }));
    EXPECT_EQ(System().mainsLeftGroup()->groupDeviceAt(0), found.data());
    EXPECT_TRUE(TestApplication::WaitFor([&] { return DrawnUnlikeItsConnection(found).empty(); }))
        << DrawnUnlikeItsConnection(found);
}

// Matched by hand to another slot while the answer is awaited: it is bound to its loudspeaker
// first, and the slot's settings are sent to it; the other slots keep theirs.
class SpeakerReturnMatchedByHand : public OmbrelTest::LoudspeakerSystemFixture
{};

TEST_F(SpeakerReturnMatchedByHand, ItIsBoundFirstAndTakesTheSlotsSettings)
{
    StartApplication("127.0.26.6", "127.0.26.7");
    TestLoudspeaker& loudspeaker = AddLoudspeaker(0, "TarnF1");
    ASSERT_TRUE(TestApplication::WaitFor([&] { return Found(loudspeaker) != nullptr; }));
    SpeakerModel* placed = Found(loudspeaker);
    ASSERT_EQ(System().dropFoundSpeaker(placed, System().mainsLeftGroup(), -1), placed);
    SpeakerModel* product = System().products()->deviceAt(0);
    for (SpeakerModel* candidate : System().products()->speakers()) {
        product = candidate->modelName() == QLatin1String("TarnF1") ? candidate : product;
    }
    QPointer<SpeakerModel> slot = System().newDesignModeSpeaker(product, System().mainsRightGroup(), -1);
    ASSERT_TRUE(slot);
    loudspeaker.SetSilent(true);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().foundSpeakers()->count() == 0; }));
    ASSERT_TRUE(loudspeaker.ChangeValue(BandGain, "3"));
    loudspeaker.SetSilent(false);
    ASSERT_TRUE(TestApplication::WaitFor([&] { return System().waitingReturns() == 1; }));

    System().matchSpeaker(placed, slot->idString(), true);
    EXPECT_EQ(System().waitingReturns(), 0);
    ASSERT_TRUE(slot);
    EXPECT_EQ(System().mainsRightGroup()->groupDeviceAt(0), slot.data());
    EXPECT_NE(slot->connection(), nullptr) << "the slot is bound to the loudspeaker's connection";
    System().refreshSpeakerSetting(false);
    System().setEditSpeakers(true);
    std::string after;
    EXPECT_TRUE(TestApplication::WaitFor([&] {
        return loudspeaker.Model().Value(BandGain, after) && after == "0";
    })) << after;
}

INSTANTIATE_TEST_SUITE_P(Answers, SpeakerReturnWhileEditing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Sent" : "Taken");
                         });

} // namespace
