#include "Model/mixer/LineInChannel.h"
#include "LogCapture.h"
#include "MixerLink/MixerConnect.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/files/JsonFile.h"
#include "Model/mixer/presets/Preset.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Nestra;
using OmbrelTest::waitFor;

// ---- Against the fake mixer ---------------------------------------------------------------

class LineInLinkTest : public LinkedMixerTest
{
protected:
    // The line-input commands the fake received.
    QList<QByteArray> lineInCommands() const
    {
        QList<QByteArray> lines;
        for (const QByteArray& line : fake.commands()) {
            if (line.contains("^l.")) {
                lines.append(line);
            }
        }
        return lines;
    }

    QString systemFolder() const { return dataFolder.path() + QStringLiteral("/MySystems/Stage"); }

    // The model quits, saving the system as it goes, and a new one starts and connects to the
    // same mixer, as a new run of the application does; the lines it sends are then those of
    // the fake's connection `connection()`.
    void quitAndStart()
    {
        model.reset();
        model = std::make_unique<MixerModel>(fastLinkTimings());
        model->connectToDevice(QStringLiteral("127.0.0.1"), QStringLiteral("rivob"));
        ASSERT_TRUE(waitFor([&] { return model->rivoModel() == MixerModel::RIVOB; }));
    }
    int connection() const { return fake.connectionCount(); }

    // Waits until the fake has every line the model handed over so far.
    void flush()
    {
        static int marks = 0;
        const QByteArray mark = "MARK" + QByteArray::number(++marks);
        model->appendCommand(mark);
        ASSERT_TRUE(waitFor([&] { return fake.received(mark); }));
    }
};

// A new system, made as the systems lobby makes one with a mixer connected: the two-sided
// strips come back to the centre of their balance, which is what the balance control sends
// for it, and the player shows it; a stereo source plays from both sides again.
TEST_F(LineInLinkTest, ANewSystemCentresTheBalanceOfTheLineInputAndThePlayer)
{
    MediaPlayer player(model.get());
    LineInChannel& lineIn = *model->getLineInChannel();
    lineIn.setPan(0.8);
    player.setPan(0.2);
    flush();
    const int before = fake.commands().size();

    QDir().mkpath(systemFolder());
    model->finishLoading(systemFolder(), MixerModel::RIVOB, true);
    model->loadSystemData(systemFolder());
    flush();

    const QList<QByteArray> sent = fake.commands().mid(before);
    for (const char* prefix : {"l", "p"}) {
        const QByteArray side0 = QByteArray("SETD^") + prefix + ".0.pan^";
        const QByteArray side1 = QByteArray("SETD^") + prefix + ".1.pan^";
        QList<QByteArray> pans;
        for (const QByteArray& line : sent) {
            if (line.startsWith(side0) || line.startsWith(side1)) {
                pans.append(line);
            }
        }
        // Each reset sends the centre whole, side 0 first; the Load's reset once, whichever rules
        // of the balance give it.
        const QList<QByteArray> centre = {side0 + "0", side1 + "1"};
        ASSERT_FALSE(pans.isEmpty()) << prefix;
        ASSERT_EQ(pans.size() % centre.size(), 0) << prefix;
        for (int i = 0; i < pans.size(); i += centre.size()) {
            EXPECT_EQ(pans.mid(i, centre.size()), centre) << prefix;
        }
    }
    EXPECT_DOUBLE_EQ(lineIn.pan(), 0.5);
    EXPECT_DOUBLE_EQ(model->getMediaPlayerChannel()->pan(), 0.5);
    EXPECT_DOUBLE_EQ(player.pan(), 0.5);
}

// The line input's sends to the aux buses (a monitor mix of the line input) are kept with the
// system: they survive a quit and a start and reach the mixer when the system is loaded or
// sent to it.
TEST_F(LineInLinkTest, TheLineInputsAuxSendsComeBackAfterAQuitAndAStart)
{
    struct Case
    {
        const char* name;
        void (MixerModel::*apply)(const QString&);
    };
    const Case cases[] = {{"load", &MixerModel::loadSystemData}, {"send", &MixerModel::sendSystemData}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(systemFolder()).removeRecursively();
        QDir().mkpath(systemFolder());
        model->finishLoading(systemFolder(), MixerModel::RIVOB, true);
        LineInChannel* lineIn = model->getLineInChannel();
        lineIn->setGain(0.6);
        model->setSelectedAuxIndex(0);
        lineIn->setAuxSendGain(0.7);
        model->setSelectedAuxIndex(2);
        lineIn->setAuxSendGain(0.25);
        lineIn->setAuxSendMute(true);
        lineIn->setAuxSendPrePost(true);
        model->setSelectedAuxIndex(-1);

        quitAndStart();
        const QJsonArray stored =
            QJsonDocument::fromJson(OmbrelTest::readFile(systemFolder() + "/lineInData"))
                .object()
                .value(QStringLiteral("auxSendsValues"))
                .toArray();
        ASSERT_EQ(stored.size(), 4);
        EXPECT_EQ(stored.at(0).toObject(),
                  (QJsonObject{{"auxSendGain0", 0.7}, {"auxSendMute0", false}, {"auxSendPrePost0", false}}));
        EXPECT_EQ(stored.at(2).toObject(),
                  (QJsonObject{{"auxSendGain2", 0.25}, {"auxSendMute2", true}, {"auxSendPrePost2", true}}));

        QSignalSpy sent(model.get(), &MixerModel::dataSent);
        (model.get()->*c.apply)(systemFolder());
        const auto sends = [&] {
            return fake.commandsStartingWith({"SETD^l.0.aux.", "SETD^l.1.aux."}, connection());
        };
        ASSERT_TRUE(waitFor([&] { return sends().contains("SETD^l.1.aux.2.value^0.25"); }));
        for (const char* line :
             {"SETD^l.0.aux.0.value^0.7", "SETD^l.1.aux.0.value^0.7", "SETD^l.0.aux.2.mute^1",
              "SETD^l.1.aux.2.mute^1", "SETD^l.0.aux.2.post^1", "SETD^l.1.aux.2.post^1",
              "SETD^l.0.aux.1.value^0", "SETD^l.1.aux.1.value^0"}) {
            EXPECT_TRUE(sends().contains(line)) << line;
        }
        lineIn = model->getLineInChannel();
        // Every line sent is also read back as the mixer's report, after the reset's: the
        // strip holds what was sent once the last of them is read.
        ASSERT_TRUE(waitFor([&] { return !model->systemBusy(); }));
        EXPECT_DOUBLE_EQ(lineIn->gain(), 0.6);
        model->setSelectedAuxIndex(0);
        EXPECT_DOUBLE_EQ(lineIn->auxSendGain(), 0.7);
        model->setSelectedAuxIndex(2);
        EXPECT_DOUBLE_EQ(lineIn->auxSendGain(), 0.25);
        EXPECT_TRUE(lineIn->auxSendMute());
        EXPECT_TRUE(lineIn->auxSendPrePost());
        model->setSelectedAuxIndex(-1);
        if (c.apply == &MixerModel::sendSystemData) {
            ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
        }
    }
}

// "lineInData" as the application wrote it before it kept the sends: the line input's record
// alone, written whole by the system files' writer.
TEST_F(LineInLinkTest, ALineInFileWithoutTheSendsLoadsAsBeforeAndTheSendsStayAsTheyAre)
{
    QDir().mkpath(systemFolder());
    model->finishLoading(systemFolder(), MixerModel::RIVOB, true);
    LineInChannel* lineIn = model->getLineInChannel();
    lineIn->setGain(0.6);
    lineIn->setUserName(QStringLiteral("Phone"));
    const QString file = systemFolder() + QStringLiteral("/lineInData");
    QString error;
    ASSERT_TRUE(JsonFile::write(file, lineIn->toJsonObject(), QJsonDocument::Indented, &error))
        << error.toStdString();
    const QByteArray earlier = OmbrelTest::readFile(file);
    ASSERT_FALSE(earlier.contains("auxSends"));

    // The mixer holds a send of the line input that the file does not know.
    quitAndStart();
    OmbrelTest::writeFile(file, earlier);
    fake.send("SETD^l.0.aux.1.value^0.4\nSETD^l.1.aux.1.value^0.4\n");
    ASSERT_TRUE(waitFor([&] { return model->getLineInChannel()->auxSendGain(1) == 0.4; }));
    const int before = fake.commands(connection()).size();
    model->loadSystemData(systemFolder());
    flush();
    ASSERT_TRUE(waitFor([&] { return !model->systemBusy(); }));

    lineIn = model->getLineInChannel();
    EXPECT_DOUBLE_EQ(lineIn->gain(), 0.6);
    EXPECT_EQ(lineIn->userName(), QStringLiteral("Phone"));
    const QList<QByteArray> sent = fake.commands(connection()).mid(before);
    EXPECT_TRUE(sent.contains("SETD^l.0.mix^0.6"));
    EXPECT_TRUE(sent.contains("SETS^l.1.name^Phone"));
    for (const QByteArray& line : sent) {
        EXPECT_FALSE(line.startsWith("SETD^l.0.aux.") || line.startsWith("SETD^l.1.aux."))
            << line.constData();
    }
    EXPECT_DOUBLE_EQ(lineIn->auxSendGain(1), 0.4);

    // The system holds no sends of its own: the next save leaves the file as it was.
    model->saveSystemData();
    EXPECT_EQ(OmbrelTest::readFile(file), earlier);

    // Once a send is set, the save keeps the sends with the line input's other values.
    model->setSelectedAuxIndex(2);
    lineIn->setAuxSendGain(0.3);
    model->setSelectedAuxIndex(-1);
    model->saveSystemData();
    const QJsonObject saved = QJsonDocument::fromJson(OmbrelTest::readFile(file)).object();
    EXPECT_DOUBLE_EQ(saved.value(QStringLiteral("gain")).toDouble(), 0.6);
    const QJsonArray sends = saved.value(QStringLiteral("auxSendsValues")).toArray();
    EXPECT_DOUBLE_EQ(sends.at(1).toObject().value("auxSendGain1").toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(sends.at(2).toObject().value("auxSendGain2").toDouble(), 0.3);
}

// Levels that a system file holds with more figures than the line's six (one a previous version
// saved, a sum, a third), written there by the system files' own writer, load, show and are
// stored back byte for byte: the Line In's level and send, and an input's level, pan, reverb
// send, aux send and a band of its preset. The mixer gets them in six figures, and their echo
// leaves them whole; so does the player's level.
TEST_F(LineInLinkTest, LevelsOfMoreFiguresThanTheLineCarriesLoadShowAndAreStoredBackByteForByte)
{
    QDir().mkpath(systemFolder());
    model->finishLoading(systemFolder(), MixerModel::RIVOB, true);
    model->getChModel(0)->setInstrument(InstrumentBase::Male, InstrumentBase::Vocal);
    model->getLineInChannel()->setUserName(QStringLiteral("Phone"));
    model->setSelectedAuxIndex(1);
    model->getLineInChannel()->setAuxSendGain(0.5);
    model->setSelectedAuxIndex(-1);
    quitAndStart();
    const QString lineInFile = systemFolder() + QStringLiteral("/lineInData");
    const QString channelFile = systemFolder() + QStringLiteral("/ch0");
    // Sets values of a stored file through the writer: key to value (a key of its preset after a
    // "preset/"), and the aux send of bus `aux`.
    const auto store = [](const QString& file, const QMap<QString, double>& values, int aux, double send) {
        const JsonFile::Read read = JsonFile::read(file);
        ASSERT_EQ(read.status, JsonFile::Read::Ok) << file.toStdString();
        QJsonObject json = read.object;
        QJsonObject preset = json.value(QStringLiteral("preset")).toObject();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const bool ofPreset = it.key().startsWith(QLatin1String("preset/"));
            QJsonObject& object = ofPreset ? preset : json;
            const QString key = ofPreset ? it.key().mid(7) : it.key();
            ASSERT_TRUE(object.contains(key)) << it.key().toStdString();
            object.insert(key, it.value());
        }
        json.insert(QStringLiteral("preset"), preset);
        QJsonArray sends = json.value(QStringLiteral("auxSendsValues")).toArray();
        ASSERT_GT(sends.size(), aux);
        QJsonObject bus = sends.at(aux).toObject();
        bus.insert(QStringLiteral("auxSendGain%1").arg(aux), send);
        sends.replace(aux, bus);
        json.insert(QStringLiteral("auxSendsValues"), sends);
        QString error;
        ASSERT_TRUE(JsonFile::write(file, json, QJsonDocument::Indented, &error)) << error.toStdString();
    };
    struct Case
    {
        double level;
        const char* onTheLine;
    };
    for (const Case& c :
         {Case{0.44999999999999996, "0.45"}, Case{1.0 / 3, "0.333333"}, Case{0.1 + 0.2, "0.3"}}) {
        SCOPED_TRACE(c.onTheLine);
        store(lineInFile, {{QStringLiteral("gain"), c.level}}, 1, c.level);
        store(channelFile,
              {{QStringLiteral("gain"), c.level},
               {QStringLiteral("pan"), c.level},
               {QStringLiteral("fxReverb"), c.level},
               {QStringLiteral("preset/.eq.b4.gain"), c.level}},
              2, c.level);
        const QByteArray lineInBytes = OmbrelTest::readFile(lineInFile);
        const QByteArray channelBytes = OmbrelTest::readFile(channelFile);
        const int before = fake.commands(connection()).size();

        model->loadSystemData(systemFolder());
        flush();
        ASSERT_TRUE(waitFor([&] { return !model->systemBusy(); }));
        const LineInChannel& lineIn = *model->getLineInChannel();
        const MixerChModel& input = *model->getChModel(0);
        EXPECT_EQ(lineIn.gain(), c.level);
        EXPECT_EQ(lineIn.auxSendGain(1), c.level);
        EXPECT_EQ(input.gain(), c.level);
        EXPECT_EQ(input.pan(), c.level);
        EXPECT_EQ(input.fxReverb(), c.level);
        EXPECT_EQ(input.auxSendGain(2), c.level);
        const QList<QByteArray> sent = fake.commands(connection()).mid(before);
        const QByteArray text(c.onTheLine);
        for (const QByteArray& line :
             {"SETD^l.0.mix^" + text, "SETD^l.1.aux.1.value^" + text, "SETD^i.0.mix^" + text,
              "SETD^i.0.pan^" + text, "SETD^i.0.aux.2.value^" + text, "SETD^i.0.eq.b4.gain^" + text}) {
            EXPECT_TRUE(sent.contains(line)) << line.constData();
        }

        model->saveSystemData();
        EXPECT_EQ(OmbrelTest::readFile(lineInFile), lineInBytes);
        EXPECT_EQ(OmbrelTest::readFile(channelFile), channelBytes);

        MediaPlayer player(model.get());
        player.setGain(c.level);
        flush();
        QSignalSpy echoed(model->mixerConnect(), &MixerConnect::echoesMarked);
        // A mark of the test's own, past any the model sets.
        model->mixerConnect()->markEchoes(quint64(1) << 40);
        ASSERT_TRUE(waitFor([&] { return !echoed.isEmpty(); }));
        EXPECT_EQ(player.gain(), c.level);
    }
}

TEST_F(LineInLinkTest, ChangesGoToBothSidesLeftFirstAndEitherSidesReportLandsOnTheOneStrip)
{
    LineInChannel& lineIn = *model->getLineInChannel();
    QSignalSpy gain(&lineIn, &ChModel::gainChanged);
    QSignalSpy pan(&lineIn, &MixerChModel::panChanged);
    lineIn.setGain(0.5);
    lineIn.setPan(0.75);
    lineIn.setMute(true);
    lineIn.setSolo(true);
    lineIn.setUserName(QStringLiteral("Keys"));
    ASSERT_TRUE(waitFor([&] { return fake.received("SETS^l.1.name^Keys"); }));
    EXPECT_EQ(lineInCommands(),
              (QList<QByteArray>{"SETD^l.0.mix^0.5", "SETD^l.1.mix^0.5", "SETD^l.0.pan^0.5", "SETD^l.1.pan^1",
                                 "SETD^l.0.mute^1", "SETD^l.1.mute^1", "SETD^l.0.solo^1", "SETD^l.1.solo^1",
                                 "SETS^l.0.name^Keys", "SETS^l.1.name^Keys"}));
    EXPECT_EQ(lineIn.userName(), QStringLiteral("Keys"));

    // Either side's report, made once the mixer has read ours, sets the strip once; the pans the
    // sides report are no balance.
    ASSERT_TRUE(readByTheMixer(*model));
    fake.send(
        "SETD^l.1.mix^0.4\nSETD^l.0.mix^0.4\nSETD^l.0.pan^0.1\nSETD^l.1.mute^0\nSETD^l.1.aux.1.value^0.6\n");
    ASSERT_TRUE(waitFor([&] { return lineIn.auxSendGain(1) == 0.6; }));
    EXPECT_DOUBLE_EQ(lineIn.gain(), 0.4);
    ASSERT_EQ(gain.size(), 2);
    EXPECT_EQ(gain.at(1), (QList<QVariant>{0.4, true}));
    EXPECT_EQ(pan.size(), 1);
    EXPECT_DOUBLE_EQ(lineIn.pan(), 0.75);
    EXPECT_FALSE(lineIn.mute());

    // Nothing of that went back to the mixer.
    model->appendCommand("MARK");
    ASSERT_TRUE(waitFor([&] { return fake.received("MARK"); }));
    EXPECT_EQ(lineInCommands().size(), 10);
}

// ---- The strip's own rules ----------------------------------------------------------------

class LineInChannelTest : public OfflineMixerTest
{
protected:
    void SetUp() override
    {
        OfflineMixerTest::SetUp();
        lineIn = model->getLineInChannel();
    }

    LineInChannel* lineIn = nullptr;
};

TEST_F(LineInChannelTest, ANewLineInputTellsTheMixerItsSidesAreAStereoPair)
{
    LineInChannel made(model.get());
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^l.0.stereoIndex^0", "SETD^l.1.stereoIndex^1"}));
    EXPECT_EQ(made.channelView(), ChannelInfo::NormalView);
}

TEST_F(LineInChannelTest, TheBalanceMovesOneSideAcrossAndBothAtTheCentre)
{
    struct Case
    {
        double x;
        QList<QByteArray> sent;
    };
    const Case cases[] = {
        {0.0, {"SETD^l.0.pan^0", "SETD^l.1.pan^0"}},
        {0.25, {"SETD^l.0.pan^0", "SETD^l.1.pan^0.5"}},
        {0.5, {"SETD^l.0.pan^0", "SETD^l.1.pan^1", "SETD^l.0.pan^0", "SETD^l.1.pan^1"}},
        {0.75, {"SETD^l.0.pan^0.5", "SETD^l.1.pan^1"}},
        {1.0, {"SETD^l.0.pan^1", "SETD^l.1.pan^1"}},
    };
    lineIn->setPan(0.3);
    for (const Case& c : cases) {
        takeCommands();
        lineIn->setPan(c.x);
        EXPECT_EQ(takeCommands(), c.sent) << c.x;
        EXPECT_DOUBLE_EQ(lineIn->pan(), c.x);
    }
    // The same position again is no change; from a saved record it is sent again.
    lineIn->setPan(1.0);
    EXPECT_TRUE(takeCommands().isEmpty());
    lineIn->setPan(1.0, false, true);
    EXPECT_EQ(takeCommands().size(), 2);
}

TEST_F(LineInChannelTest, SendsToTheSelectedAuxGoToBothSidesAndWaitForAnAux)
{
    QSignalSpy gain(lineIn, &MixerChModel::auxSendGainChanged);
    QSignalSpy mute(lineIn, &MixerChModel::auxSendMuteChanged);

    // With no aux selected a level does nothing; a mute is kept and shown, not sent.
    lineIn->setAuxSendGain(0.8);
    lineIn->setAuxSendMute(true);
    EXPECT_TRUE(takeCommands().isEmpty());
    EXPECT_EQ(gain.size(), 0);
    EXPECT_EQ(mute.size(), 1);
    EXPECT_TRUE(lineIn->auxSendMute());

    model->setSelectedAuxIndex(2);
    gain.clear();
    mute.clear();
    lineIn->setAuxSendGain(0.8);
    lineIn->setAuxSendMute(true);
    lineIn->setAuxSendPrePost(true);
    lineIn->setAuxSendGain(0.8);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^l.0.aux.2.value^0.8", "SETD^l.1.aux.2.value^0.8",
                                                 "SETD^l.0.aux.2.mute^1", "SETD^l.1.aux.2.mute^1",
                                                 "SETD^l.0.aux.2.post^1", "SETD^l.1.aux.2.post^1"}));
    EXPECT_EQ(gain.size(), 1);
    EXPECT_EQ(gain.at(0).at(0).toDouble(), 0.8);
    EXPECT_EQ(mute.size(), 1);
}

TEST_F(LineInChannelTest, ANameTheLineCannotCarryIsRefusedAndNothingIsSent)
{
    lineIn->setUserName(QStringLiteral("Keys"));
    takeCommands();
    for (const QString& name : {QStringLiteral("a^b"), QStringLiteral("a\nSETD^m.mix^1")}) {
        lineIn->setUserName(name);
        EXPECT_TRUE(takeCommands().isEmpty()) << name.toStdString();
        EXPECT_EQ(lineIn->userName(), QStringLiteral("Keys"));
    }
}

TEST_F(LineInChannelTest, ASavedRecordComesBackWholeAndIsSentEvenWhenUnchanged)
{
    lineIn->setGain(0.6);
    lineIn->setPan(0.25);
    lineIn->setSolo(true);
    lineIn->setUserName(QStringLiteral("Keys"));
    model->setSelectedAuxIndex(1);
    lineIn->setAuxSendGain(0.3);
    const QJsonObject json = lineIn->toJsonObject();
    EXPECT_EQ(json.value(QStringLiteral("appVersion")).toString(), QStringLiteral("1.1.3"));
    EXPECT_EQ(json.keys(), (QStringList{"appVersion", "gain", "isFactoryPreset", "mute", "pan", "preset",
                                        "presetName", "solo", "userName"}));

    takeCommands();
    lineIn->fromJsonObject(QJsonObject());
    EXPECT_TRUE(takeCommands().isEmpty());

    QJsonObject saved = json;
    saved.insert(QStringLiteral("presetName"), QStringLiteral("Keys Bright"));
    saved.insert(QStringLiteral("preset"), QJsonObject{{QStringLiteral(".eq.b1.gain"), 0.6}});
    lineIn->fromJsonObject(saved);
    const QList<QByteArray> sent = takeCommands();
    EXPECT_EQ(sent.mid(0, 10),
              (QList<QByteArray>{"SETD^l.0.pan^0", "SETD^l.1.pan^0.5", "SETD^l.0.mix^0.6", "SETD^l.1.mix^0.6",
                                 "SETD^l.0.mute^0", "SETD^l.1.mute^0", "SETD^l.0.solo^1", "SETD^l.1.solo^1",
                                 "SETS^l.0.name^Keys", "SETS^l.1.name^Keys"}));
    // The preset's values reach both sides and no input strip.
    EXPECT_TRUE(sent.contains("SETD^l.0.eq.b1.gain^0.6"));
    EXPECT_TRUE(sent.contains("SETD^l.1.eq.b1.gain^0.6"));
    for (const QByteArray& line : sent) {
        EXPECT_TRUE(line.startsWith("SETD^l.") || line.startsWith("SETS^l.")) << line.constData();
    }
    EXPECT_EQ(lineIn->preset()->presetName(), QStringLiteral("Keys Bright"));
}

// A damaged file that lists sends to more aux buses than a strip has slots for (a mixer has a
// handful) applies the first slots' and says so, and queues nothing for the rest, nor for the
// slots beyond the model's buses.
TEST_F(LineInChannelTest, SendsBeyondTheStripsSlotsInADamagedFileAreIgnoredAndTheFileNamed)
{
    const QString folder = dataFolder.path() + QStringLiteral("/MySystems/Stage");
    QDir().mkpath(folder);
    model->finishLoading(folder, MixerModel::RIVOB, true);
    model->saveSystemData();
    const QString file = folder + QStringLiteral("/lineInData");
    QJsonObject json = QJsonDocument::fromJson(OmbrelTest::readFile(file)).object();
    QJsonArray sends = json.value(QStringLiteral("auxSendsValues")).toArray();
    ASSERT_EQ(sends.size(), 4);
    while (sends.size() < 25) {
        sends.append(sends.at(0));
    }
    json.insert(QStringLiteral("auxSendsValues"), sends);
    OmbrelTest::writeFile(file, QJsonDocument(json).toJson());

    takeCommands();
    const LogCapture log;
    model->loadLineInData();
    int auxLines = 0;
    for (const QByteArray& line : takeCommands()) {
        if (line.startsWith("SETD^l.0.aux.")) {
            ++auxLines;
            EXPECT_LT(line.split('.').at(3).toInt(), model->numAux()) << line.constData();
        }
    }
    EXPECT_EQ(auxLines, 3 * model->numAux());
    EXPECT_TRUE(log.contains(file + QStringLiteral(" holds sends to 25 aux buses")));
}

TEST_F(LineInChannelTest, EveryValueOfATwoSidedStripReachesBothSidesAndNoInput)
{
    // Resetting the mixer's strips reaches the player's two channels, not an input.
    model->resetAllChannelParams();
    const QList<QByteArray> sent = takeCommands();
    for (const QByteArray& line : sent) {
        EXPECT_FALSE(line.contains("^i.20.")) << line.constData();
    }
    for (const char* line : {"SETD^p.0.mix^0", "SETD^p.1.mix^0", "SETD^p.0.pan^0", "SETD^p.1.pan^1",
                             "SETD^l.0.mute^0", "SETD^l.1.mute^0"}) {
        EXPECT_TRUE(sent.contains(line)) << line;
    }
    MixerChModel* player = model->getMediaPlayerChannel();
    model->setSelectedAuxIndex(1);
    player->setAuxSendGain(0.5);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^p.0.aux.1.value^0.5", "SETD^p.1.aux.1.value^0.5"}));

    // The strips' other values go to both sides as well, never to an input.
    lineIn->setEqBypass(true);
    lineIn->setGateHold(0.4);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^l.0.eq.bypass^1", "SETD^l.1.eq.bypass^1",
                                                 "SETD^l.0.gate.hold^0.4", "SETD^l.1.gate.hold^0.4"}));
}
