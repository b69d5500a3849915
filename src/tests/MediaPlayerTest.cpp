/*
 * Drives a MediaPlayer from both ends: lines as the mixer would send them go in, and the commands
 * the player queues or sends come out and are compared with whole expected lists. Two fixtures
 * build the player on the fixture's mixer model. The linked one talks to a fake mixer, so its
 * tests must wait for lines to travel; the offline one calls the handlers directly and reads the
 * queue with takeCommands(). Since takeCommands() also empties the queue, each call sees just what
 * was queued after the previous one. The player's channel is a pair of sides, p.0 and p.1, and
 * much of what is tested is how one gain, balance, mute or send maps to those two.
 */
#include "Model/mixer/MediaPlayer.h"
#include "MixerLink/MixerMeterFrame.h"
#include "MixerTestFixtures.h"
#include "Model/mixer/MixerChModel.h"

#include <QJsonObject>

#include <cmath>

using namespace Nestra;
using OmbrelTest::waitFor;

// ---- Against the fake mixer ---------------------------------------------------------------

class MediaPlayerLinkTest : public LinkedMixerTest
{
protected:
    // The base fixture has to come first because the player is built on its model; TearDown undoes
    // the two in the opposite order, so the player never outlives the model it was given.
    void SetUp() override
    {
        LinkedMixerTest::SetUp();
        player = std::make_unique<MediaPlayer>(model.get());
    }
    void TearDown() override
    {
        player.reset();
        LinkedMixerTest::TearDown();
    }

    std::unique_ptr<MediaPlayer> player;
};

TEST_F(MediaPlayerLinkTest, AStickIsListedPlayedAndThePlayersChannelDrivesBothSides)
{
    // A mount path in the answer means a stick is there, and the player reacts by asking for its
    // lists. Waiting for the last of those requests shows that the answer has been handled.
    fake.send("USBMOUNTS^/media/usb0\n");
    ASSERT_TRUE(waitFor([&] { return fake.received("MEDIA_GET_PLIST_TRACKS^~all~"); }));
    EXPECT_TRUE(player->isUSBPresent());
    // The state line is put last on purpose: lines are handled in order, so once PLAY is seen the
    // lists and the current track have been set too and can be checked without more waiting.
    fake.send("PLISTS^Set 1^Ballads\nPLIST_TRACKS^~all~^Intro.mp3^Walk In.wav\n"
              "SETD^var.currentPlaylist^Set 1\nSETD^var.currentTrack^Intro.mp3\nSETD^var.currentState^3\n");
    ASSERT_TRUE(waitFor([&] { return player->playerState() == MediaPlayer::PLAY; }));
    EXPECT_EQ(player->playList(), (QStringList{"Set 1", "Ballads"}));
    EXPECT_EQ(player->tracks(), (QStringList{"Intro.mp3", "Walk In.wav"}));
    EXPECT_EQ(player->currentTrack(), QStringLiteral("Intro.mp3"));

    QSignalSpy pan(player.get(), &MediaPlayer::panChanged);
    player->setGain(0.5);
    // The balance is spread over the sides: up to the centre side 0 stays at 0 and side 1 gets
    // twice the value, above it side 1 stays at 1 and side 0 gets twice the value less 1. Here
    // 0.75 gives 2 * 0.75 - 1 = 0.5 for side 0 and 1 for side 1.
    player->setPan(0.75);
    player->switchTrack(QStringLiteral("Ballads"), QStringLiteral("Walk In.wav"));
    ASSERT_TRUE(waitFor([&] { return fake.received("MEDIA_SWITCH_TRACK^Ballads^Walk In.wav"); }));
    QList<QByteArray> sent = fake.commands();
    // Drops what the connection and the stick's listing sent before the first gain command, so
    // that the rest can be compared as a complete, ordered list.
    sent = sent.mid(sent.indexOf("SETD^p.0.mix^0.5"));
    EXPECT_EQ(sent, (QList<QByteArray>{"SETD^p.0.mix^0.5", "SETD^p.1.mix^0.5", "SETD^p.0.pan^0.5",
                                       "SETD^p.1.pan^1", "MEDIA_SWITCH_TRACK^Ballads^Walk In.wav"}));

    // The sides' own pans come back from the link and are no balance; the level of side 1
    // is not the pair's.
    fake.send("SETD^p.1.mix^0.2\nSETD^p.0.pan^0.1\nSETD^p.1.mute^2\n");
    // The mute is the last of the three lines, so when it shows, the level and pan lines before it
    // have been handled and the checks that they changed nothing mean something. One side's mute
    // is enough to mute the pair.
    ASSERT_TRUE(waitFor([&] { return player->mute(); }));
    EXPECT_DOUBLE_EQ(player->pan(), 0.75);
    // The one announcement is that of setPan(0.75) above; the pan reported for side 0 adds none.
    EXPECT_EQ(pan.size(), 1);
    EXPECT_DOUBLE_EQ(player->gain(), 0.5);
}

// The sticks are asked for once until the mixer answers, however many strips ask meanwhile; a
// stick put in or taken out is asked about at once, answered or not.
TEST_F(MediaPlayerLinkTest, TheSticksAreAskedForOnceUntilTheMixerAnswers)
{
    const auto asked = [&] { return fake.commandsStartingWith({"USBMOUNTS"}).size(); };
    // Sends a harmless command behind whatever is queued and waits for it to arrive. That is how
    // the test can tell that a request was not sent, instead of merely not there yet. Each use
    // needs another marker, as the fake mixer keeps the commands it has received.
    const auto marked = [&](const QByteArray& marker) {
        model->appendCommand(marker);
        return waitFor([&] { return fake.received(marker); });
    };
    player->usbMounts();
    player->usbMounts();
    ASSERT_TRUE(marked("MEDIA_GET_PLISTS"));
    // Both calls fall into one unanswered request, so the total is one.
    EXPECT_EQ(asked(), 1);

    // A mount message overrides the wait for an answer: the count goes to 2 although the first
    // request is still open. The usbMounts() after it finds a request pending again and adds
    // nothing.
    fake.send("MSG^$MOUNT^sda1\n");
    ASSERT_TRUE(waitFor([&] { return asked() == 2; }));
    player->usbMounts();
    ASSERT_TRUE(marked("MEDIA_NEXT"));
    EXPECT_EQ(asked(), 2);

    QSignalSpy answered(player.get(), &MediaPlayer::isUSBPresentChanged);
    // An answer without a path is still an answer. It ends the wait, so the next usbMounts() goes
    // out as the third request.
    fake.send("USBMOUNTS\n");
    ASSERT_TRUE(waitFor([&] { return answered.count() == 1; }));
    EXPECT_EQ(asked(), 2);
    player->usbMounts();
    EXPECT_TRUE(waitFor([&] { return asked() == 3; }));
}

// ---- The model's own rules ----------------------------------------------------------------

class MediaPlayerTest : public OfflineMixerTest
{
protected:
    void SetUp() override
    {
        OfflineMixerTest::SetUp();
        player = std::make_unique<MediaPlayer>(model.get());
        // Throws away what building the player queued, so each test starts from an empty command
        // list.
        takeCommands();
    }
    void TearDown() override
    {
        player.reset();
        OfflineMixerTest::TearDown();
    }

    std::unique_ptr<MediaPlayer> player;
};

TEST_F(MediaPlayerTest, TheMixersPlayerLinesSetTheChannelAndItsSends)
{
    // auxSendGain() and auxSendMute() read the selected aux only, so the selection decides which
    // send the checks below see.
    player->setSelectedAuxIndex(3);
    QSignalSpy sendGain(player.get(), &MediaPlayer::auxSendGainChanged);
    // One line from the mixer and the whole state expected after it; the sends of aux 3 and aux 2
    // are watched to catch a line that lands on the wrong aux.
    struct Case
    {
        const char* line;
        double gain;
        bool mute;
        double aux3Gain;
        bool aux2Mute;
    };
    // The rows build on each other, since one player takes them all. The mute set by p.1.mute^2
    // lasts until the next row clears it, and the aux 2 mute stays on to the end once set at 1.
    // The aux.20 row must touch neither aux 2 nor aux 3. A line without a value is ignored and
    // keeps the gain at 0.5, while a value of nan brings it to 0.
    const Case cases[] = {
        {"SETD^p.0.mix^0.5", 0.5, false, 0, false},
        {"SETD^p.1.mix^0.2", 0.5, false, 0, false}, // side 1's level is not the pair's
        {"SETD^p.0.pan^0.3", 0.5, false, 0, false},
        {"SETD^p.1.mute^2", 0.5, true, 0, false},
        {"SETS^p.0.mute^0", 0.5, false, 0, false},
        {"SETD^p.0.aux.2.mute^2", 0.5, false, 0, false}, // a send switch is on only at 1
        {"SETD^p.1.aux.2.mute^1", 0.5, false, 0, true},
        {"SETD^p.0.aux.20.value^0.7", 0.5, false, 0, true},
        {"SETD^p.0.aux.3.value^0.7", 0.5, false, 0.7, true},
        {"SETD^p.0.aux.3.level^0.9", 0.5, false, 0.7, true},
        {"SETD^p.0.mix", 0.5, false, 0.7, true},
        {"SETD^p.0.mix^nan", 0, false, 0.7, true},
    };
    for (const Case& c : cases) {
        player->handlePlayerCommands(c.line);
        EXPECT_DOUBLE_EQ(player->gain(), c.gain) << c.line;
        EXPECT_EQ(player->mute(), c.mute) << c.line;
        EXPECT_DOUBLE_EQ(player->auxSendGain(), c.aux3Gain) << c.line;
        // Selects aux 2 just to read its mute, then goes back to aux 3, which the next row's gain
        // check relies on.
        player->setSelectedAuxIndex(2);
        EXPECT_EQ(player->auxSendMute(), c.aux2Mute) << c.line;
        player->setSelectedAuxIndex(3);
    }
    // A report for the selected aux is announced without an equality test.
    sendGain.clear();
    // The value is 0.7 already and is announced all the same; the line for aux 1 is not, as aux 1
    // is not selected, which leaves one signal.
    player->handlePlayerCommands("SETD^p.1.aux.3.value^0.7");
    player->handlePlayerCommands("SETD^p.1.aux.1.value^0.7");
    EXPECT_EQ(sendGain.size(), 1);
    // Applying the mixer's reports must not queue commands, or each report would be sent back to
    // it.
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(MediaPlayerTest, PlaybackAndRecorderFollowTheMixersVariables)
{
    // The unknown value 7 comes after PAUSE, so reading STOP there proves that it was mapped to
    // STOP and not just ignored.
    for (const auto& [value, state] :
         {std::pair{"1", MediaPlayer::STOP}, std::pair{"3", MediaPlayer::PLAY},
          std::pair{"2", MediaPlayer::PAUSE}, std::pair{"7", MediaPlayer::STOP}}) {
        player->handleVarCommands(QByteArray("SETD^var.currentState^") + value);
        EXPECT_EQ(player->playerState(), state) << value;
    }

    // While the recorder is busy a toggle is dropped, not kept for later: once recBusy is 0 again,
    // only the second call's RECTOGGLE is found.
    player->handleVarCommands("SETD^var.recBusy^1");
    player->recordToggle();
    EXPECT_TRUE(takeCommands().isEmpty());
    player->handleVarCommands("SETD^var.recBusy^0");
    player->recordToggle();
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"RECTOGGLE"});

    // While recording the stick's lists are not asked for; when it ends they are.
    QSignalSpy recording(player.get(), &MediaPlayer::isRecordingActiveChanged);
    player->handleVarCommands("SETD^var.isRecording^1");
    player->updatePlayList();
    EXPECT_TRUE(takeCommands().isEmpty());
    // Only the change from 1 to 0 asks for the playlists. The repeated 0 neither asks again nor
    // announces, hence one command and two signals, one for the start and one for the end.
    player->handleVarCommands("SETD^var.isRecording^0");
    player->handleVarCommands("SETD^var.isRecording^0");
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"MEDIA_GET_PLISTS"});
    EXPECT_EQ(recording.size(), 2);
    player->updatePlayList();
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"MEDIA_GET_PLISTS", "MEDIA_GET_PLIST_TRACKS^~all~"}));
}

TEST_F(MediaPlayerTest, TheStickComingAndGoing)
{
    // An unmount message alone does not empty the lists; the player asks which sticks are left and
    // acts on the answer.
    player->handleUSBCommands("MSG^$UNMOUNT^sda1");
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"USBMOUNTS"});

    // Both setters take the line already split, command word included. Playlist names start at the
    // second element; in a track line the second is the playlist's name and tracks start at the
    // third.
    player->setPlayList({"PLISTS", "A", "B"});
    player->setTracks({"PLIST_TRACKS", "A", "x.mp3"});
    QSignalSpy lists(player.get(), &MediaPlayer::playListChanged);
    player->setPlayList({"PLISTS", "A", "B"});
    EXPECT_EQ(lists.size(), 0);

    QSignalSpy present(player.get(), &MediaPlayer::isUSBPresentChanged);
    QSignalSpy track(player.get(), &MediaPlayer::currentTrackChanged);
    // Each answer without a stick is announced, even when nothing differs from the last, so two
    // answers give two signals for the presence and two for the track. Neither leads to a further
    // request.
    player->handleUSBCommands("USBMOUNTS");
    player->handleUSBCommands("USBMOUNTS");
    EXPECT_EQ(present.size(), 2);
    EXPECT_FALSE(player->isUSBPresent());
    EXPECT_TRUE(player->playList().isEmpty());
    EXPECT_TRUE(player->tracks().isEmpty());
    EXPECT_EQ(track.size(), 2);
    EXPECT_TRUE(takeCommands().isEmpty());

    // A playlist line with only its name has no tracks.
    player->setTracks({"PLIST_TRACKS", "A"});
    EXPECT_TRUE(player->tracks().isEmpty());
}

TEST_F(MediaPlayerTest, PlaySwitchesOnlyToATrackPickedSinceTheLastStop)
{
    // With no track picked, play is the plain command and leaves the choice to the mixer.
    player->play();
    EXPECT_EQ(takeCommands(), QList<QByteArray>{"MEDIA_PLAY"});
    player->setCurrentTrack(QStringLiteral("a"));
    player->stop();
    player->setCurrentPlayList(QStringLiteral("L"));
    player->setCurrentTrack(QStringLiteral("b"));
    // The pick of b turns this play into a switch that names list and track. That uses the pick
    // up, so play after the pause resumes with MEDIA_PLAY instead of starting the track over.
    player->play();
    player->pause();
    player->play();
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"MEDIA_STOP", "MEDIA_SWITCH_TRACK^L^b", "MEDIA_PLAY",
                                                 "MEDIA_PAUSE", "MEDIA_PLAY"}));
}

TEST_F(MediaPlayerTest, PlaylistAndTrackNamesArePlainNames)
{
    QSignalSpy refused(player.get(), &MediaPlayer::nameRefused);
    // Gives the player a valid current playlist, so the loop can check that a refused name does
    // not replace it.
    player->switchTrack(QStringLiteral("L"), QStringLiteral("b"));
    takeCommands();
    // Path separators and the parent directory are refused, and so are the characters that shape a
    // command line: ^ parts its fields and a line break ends it. Unrefused, the last name would
    // put USBMOUNTS on a line of its own.
    for (const QString& bad :
         {QStringLiteral("../x.mp3"), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral(".."),
          QStringLiteral("a^MEDIA_STOP"), QStringLiteral("a\rb"), QStringLiteral("a\nUSBMOUNTS")}) {
        refused.clear();
        player->getTracksForPlayList(bad);
        player->switchTrack(QStringLiteral("L"), bad);
        player->switchTrack(bad, QStringLiteral("b"));
        player->setCurrentTrack(bad);
        player->play();
        EXPECT_TRUE(takeCommands().isEmpty()) << bad.toStdString();
        // Five calls give four refusals, the first for a playlist name and the second for a track
        // name. The play at the end sends nothing, not even a plain MEDIA_PLAY.
        ASSERT_EQ(refused.size(), 4) << bad.toStdString();
        EXPECT_TRUE(refused.at(0).at(0).toString().contains(QStringLiteral("playlist name")));
        EXPECT_TRUE(refused.at(1).at(0).toString().contains(QStringLiteral("track name")));
        EXPECT_EQ(player->currentPlayList(), QStringLiteral("L"));
    }
    // A cleared playlist choice still asks for its (no) tracks.
    player->getTracksForPlayList(QString());
    player->getTracksForPlayList(QStringLiteral("Set 1"));
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"MEDIA_GET_PLIST_TRACKS^", "MEDIA_GET_PLIST_TRACKS^Set 1"}));
}

TEST_F(MediaPlayerTest, TheChannelAndItsSendGoToBothSides)
{
    player->setGain(0.5);
    player->setGain(0.5);
    // With true as second argument the value is taken over without a command: the gain reads 0.25
    // at the end though only 0.5 was sent. The repeated 0.5 before it is no change and sends
    // nothing either.
    player->setGain(0.25, true);
    player->setPan(0.25);
    player->setPan(0.5);
    player->setPan(0.9, true);
    player->setSolo(true);
    player->setAuxSendGain(0.4); // no aux selected: nothing
    player->setAuxSendMute(true);
    EXPECT_TRUE(player->auxSendMute());
    player->setSelectedAuxIndex(1);
    player->setAuxSendPrePost(true);
    player->setAuxSendGain(0.4);
    EXPECT_EQ(
        takeCommands(),
        (QList<QByteArray>{"SETD^p.0.mix^0.5", "SETD^p.1.mix^0.5", "SETD^p.0.pan^0", "SETD^p.1.pan^0.5",
                           "SETD^p.0.pan^0", "SETD^p.1.pan^1", "SETD^p.0.pan^0", "SETD^p.1.pan^1",
                           "SETD^p.0.solo^1", "SETD^p.1.solo^1", "SETD^p.0.aux.1.post^1",
                           "SETD^p.1.aux.1.post^1", "SETD^p.0.aux.1.value^0.4", "SETD^p.1.aux.1.value^0.4"}));
    EXPECT_DOUBLE_EQ(player->gain(), 0.25);
    EXPECT_DOUBLE_EQ(player->pan(), 0.5);

    // A saved channel applies what differs, as the user's changes.
    player->fromJsonObject(QJsonObject());
    player->setPan(0.3);
    takeCommands();
    QJsonObject saved = player->toJsonObject();
    // Only the pan differs from the present state, so only pan commands may follow; gain, solo and
    // sends stay quiet. The centre is 0 for side 0 and 1 for side 1, and the pair is expected
    // twice.
    saved.insert(QStringLiteral("pan"), 0.5);
    player->fromJsonObject(saved);
    EXPECT_EQ(takeCommands(),
              (QList<QByteArray>{"SETD^p.0.pan^0", "SETD^p.1.pan^1", "SETD^p.0.pan^0", "SETD^p.1.pan^1"}));
}

// The balance is the mixer model's player strip's: what the model sends for it, a new system's
// centre included, is what the player shows, and what the player sets goes out once.
TEST_F(MediaPlayerTest, TheBalanceIsThePlayerStripsOfTheMixerModel)
{
    MixerChModel* strip = model->getMediaPlayerChannel();
    QSignalSpy shown(player.get(), &MediaPlayer::panChanged);
    player->setPan(0.75);
    EXPECT_EQ(takeCommands(), (QList<QByteArray>{"SETD^p.0.pan^0.5", "SETD^p.1.pan^1"}));
    EXPECT_DOUBLE_EQ(strip->pan(), 0.75);
    // Feeds the sides' own values back as the mixer would. Taken as a balance they would move the
    // player to 0.5 or 1, but it has to stay at 0.75.
    echo({"SETD^p.0.pan^0.5", "SETD^p.1.pan^1"});
    EXPECT_DOUBLE_EQ(player->pan(), 0.75);

    model->resetAllChannelParams();
    EXPECT_DOUBLE_EQ(player->pan(), 0.5);
    // Two signals, for 0.75 and for the reset to the centre, also show that the echo between them
    // was not announced.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(1).at(0).toDouble(), 0.5);
    // Back at the centre, the centre is no change.
    takeCommands();
    player->setPan(0.5);
    EXPECT_TRUE(takeCommands().isEmpty());
}

TEST_F(MediaPlayerTest, SendMetersFollowTheSelectedAuxsLevel)
{
    player->setSelectedAuxIndex(0);
    struct Case
    {
        double vuPost;
        double level;
        bool muted;
        double expected;
    };
    // The send's level is added to the meter in dB over a 96 dB range. Level 1.0 is +10 dB, so 0.5
    // becomes 0.5 + 10 / 96 = 0.604167; 0.75 lies just under 0 dB and lowers it a little. A mute
    // or a level near nothing gives 0, and 1.95 + 0.104167 is limited to 2.
    const Case cases[] = {
        {0.5, 0.75, false, 0.4942754667042651},
        {0.5, 1.0, false, 0.6041666666666662},
        {0.5, 0.001, false, 0.0},
        {0.5, 1.0, true, 0.0},
        {1.95, 1.0, false, 2.0},
    };
    for (const Case& c : cases) {
        player->setAuxSendGain(0, c.level);
        player->setAuxSendMute(0, c.muted);
        // The first argument picks the side, 1 being the right one. The third feeds the send meter
        // and the fourth is shown unchanged as the post-fader meter.
        player->updateVuMeters(1, 0, c.vuPost, 0.3, 0, 0, 0, false);
        EXPECT_NEAR(player->auxSendVuPostR(), c.expected, 1e-12) << c.vuPost << ' ' << c.level;
        EXPECT_DOUBLE_EQ(player->vuPostFaderR(), 0.3);
    }
    // The post-fader meter is announced on every frame, the send meter only on a change.
    QSignalSpy fader(player.get(), &MediaPlayer::vuPostFaderLChanged);
    QSignalSpy send(player.get(), &MediaPlayer::auxSendVuPostLChanged);
    // The left side's send meter has not been written before, so the first frame moves it from 0
    // and the second, being equal, leaves it alone.
    player->updateVuMeters(0, 0, 0.5, 0.3, 0, 0, 0, false);
    player->updateVuMeters(0, 0, 0.5, 0.3, 0, 0, 0, false);
    EXPECT_EQ(fader.size(), 2);
    EXPECT_EQ(send.size(), 1);
}

TEST_F(MediaPlayerLinkTest, AMeterFrameFromTheMixerReachesThePlayersMeters)
{
    using Frame = MixerMeterFrame;
    constexpr double k = Frame::LevelScale;
    player->setSelectedAuxIndex(0);
    player->setAuxSendGain(0, 1.0);
    // Only the player's two records: pre, post, post-fader, gate in, compressor out, flags.
    QByteArray bytes("\x00\x02\x00\x00\x00\x00\x00\x00", 8);
    // One record per side, left first. The values differ between the sides and between readings,
    // so a swapped side or byte would show in the checks.
    bytes += QByteArray("\x10\x78\x48\x00\x00\x00", 6);
    bytes += QByteArray("\x11\x60\x50\x00\x00\x00", 6);
    sendMeterFrame(bytes);
    // Waits for the right side because its record is the later of the two.
    ASSERT_TRUE(waitFor([&] { return player->vuPostFaderR() > 0.0; }));
    EXPECT_DOUBLE_EQ(player->vuPostFaderL(), 0x48 * k);
    EXPECT_DOUBLE_EQ(player->vuPostFaderR(), 0x50 * k);
    // The send meter starts from the post reading, 0x78, and not from the post-fader one, 0x48.
    EXPECT_DOUBLE_EQ(player->auxSendVuPostL(), MixerChModel::calculateVuPostMeterValue(0x78 * k, 1.0));
    EXPECT_DOUBLE_EQ(player->auxSendVuPostR(), MixerChModel::calculateVuPostMeterValue(0x60 * k, 1.0));
}
