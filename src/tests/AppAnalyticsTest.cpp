/*
 * Runs the analytics service against a local HTTP server and checks what it queues, posts and
 * stores. A send call puts a hit in the delivery's queue; startSending or the send timer posts it
 * to m_collector, and a hit leaves the queue once it is accepted. goInactive moves the queue to a
 * JSON file, and goActive or a new service reads it back. Settings and data files outlive a
 * service, so SetUp clears them and start() can stand for a restart.
 */
#include "App/AppAnalytics.h"
#include "App/AppAnalyticsPrivate.h"
#include "Locations.h"
#include "LoopbackHttpServer.h"
#include "QtTestHelpers.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <memory>

namespace {

using OmbrelTest::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

// A query's value, or "<absent>".
QString item(const QUrlQuery& query, const QString& name)
{
    // The marker tells a missing parameter from one that is present without a value, as "vp" is in
    // these cases.
    return query.hasQueryItem(name) ? query.queryItemValue(name, QUrl::FullyDecoded)
                                    : QStringLiteral("<absent>");
}

// The names of a query, in order.
QStringList names(const QUrlQuery& query)
{
    QStringList result;
    for (const auto& pair : query.queryItems()) {
        result << pair.first;
    }
    return result;
}

// A body as the collector reads it: form-decoded, "+" meaning a space.
QUrlQuery formDecoded(QByteArray body)
{
    // The plus signs are replaced before the percent codes are decoded: a real plus arrives as %2B
    // and survives, while QUrlQuery itself would leave a bare "+" unchanged.
    return QUrlQuery(QString::fromUtf8(body.replace('+', ' ')));
}

class AppAnalyticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The names come first because QSettings() and the data folder depend on the application's
        // identity; clearing before they are set would miss the store the service uses.
        QCoreApplication::setOrganizationName(QStringLiteral("Dorvic"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrel"));
        Nestra::createApplicationFolders();
        // Every case starts as a first run.
        QSettings().clear();
        QDir(AppAnalytics::dataFolder()).removeRecursively();
        // The override has to be in place before start(), so that the service never sees another
        // address.
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::AnalyticsUrl,
                                            m_collector.url(QStringLiteral("/collect")).toStdString());
        start();
    }

    void TearDown() override
    {
        // The fault goes first, since destroying the service writes its files, and the overrides
        // go last, when no service is left to post.
        Ombrel::AtomicFileWriter::clearFault();
        m_analytics.reset();
        Ombrel::NetworkTargets::clearOverrides();
    }

    // A new service, as after a restart of the application.
    void start()
    {
        // The old service must be gone before the new one is built. Its destructor saves the queue
        // and the lists, and make_unique alone would construct the successor, which reads those
        // files, while the old one still held its data.
        m_analytics.reset();
        m_analytics = std::make_unique<AppAnalytics>();
        m_analytics->setTrackingID(QStringLiteral("UA-123-4"));
        // A short timeout keeps the case of the unanswered post quick; like the tracking ID, it
        // has to be set again on each new service.
        m_analytics->delivery()->setPostTimeout(300);
    }

    const QList<AppAnalyticsPrivate::QueuedHit>& queue() const { return m_analytics->delivery()->queue(); }
    // With an empty queue this gives an empty query, so a check on it fails with "<absent>"
    // instead of reading past the list.
    QUrlQuery lastHit() const { return queue().isEmpty() ? QUrlQuery() : queue().last().query; }

    QString queueFile() const { return m_analytics->delivery()->queueFilePath(); }
    QJsonArray savedHits() const
    {
        QFile file(queueFile());
        // A missing file and one that is not valid JSON both give an empty array, so cases that
        // care about the difference check the file's existence or its bytes.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array()
                                              : QJsonArray();
    }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList queuedActions() const
    {
        QStringList actions;
        // "ea" carries the action given to sendEvent, so the list shows which hits wait and in
        // what order.
        for (const auto& hit : queue()) {
            actions << item(hit.query, QStringLiteral("ea"));
        }
        return actions;
    }

    void send(std::initializer_list<const char*> actions)
    {
        for (const char* action : actions) {
            m_analytics->sendEvent(QStringLiteral("c"), QLatin1String(action));
        }
    }

    // The delivery's handler is called directly, so a case decides the moment of each change and
    // needs no real window or platform event.
    void goInactive() { m_analytics->delivery()->onApplicationStateChanged(Qt::ApplicationInactive); }
    void goActive() { m_analytics->delivery()->onApplicationStateChanged(Qt::ApplicationActive); }

    // Declared before the service, so it is destroyed after it.
    LoopbackHttpServer m_collector;
    std::unique_ptr<AppAnalytics> m_analytics;
};

TEST_F(AppAnalyticsTest, PostsAnEventWithTheStandardParameters)
{
    m_collector.setResponder([](const auto&) { return LoopbackHttpServer::status(204); });
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("a"));
    m_analytics->startSending();
    // Waiting for both conditions makes sure the answer was handled and the sending run has ended
    // before the requests are counted.
    ASSERT_TRUE(OmbrelTest::waitFor([this] { return queue().isEmpty() && !m_analytics->isSending(); }));

    ASSERT_EQ(m_collector.requests().size(), 1);
    const LoopbackHttpServer::Request& post = m_collector.requests().first();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/collect");
    EXPECT_EQ(post.headers.value("content-type"), "application/x-www-form-urlencoded");
    // The only hit is also the last of its run, so the connection is not kept; a post with another
    // hit behind it asks for "keep-alive".
    EXPECT_EQ(post.headers.value("connection"), "close");
    EXPECT_TRUE(post.headers.value("user-agent").startsWith("Ombrel/1.1.3 ("));
    EXPECT_TRUE(post.headers.value("user-agent").endsWith(") AppAnalytics/1.0 (Qt/5.9.1)"));

    const QUrlQuery hit = formDecoded(post.body);
    // "qt" comes last because it is added when posting: the queued hits checked in
    // BuildsEachKindOfHit do not have it yet.
    EXPECT_EQ(names(hit),
              (QStringList{"v", "tid", "cid", "t", "ul", "vp", "sr", "an", "av", "ec", "ea", "qt"}));
    EXPECT_EQ(item(hit, "v"), "1");
    EXPECT_EQ(item(hit, "tid"), "UA-123-4");
    EXPECT_EQ(item(hit, "cid").size(), 38);
    // The posted id is the stored one, so the service has written it to the settings by now.
    EXPECT_EQ(item(hit, "cid"), QSettings().value("AppAnalytics-cid").toString());
    EXPECT_EQ(item(hit, "t"), "event");
    EXPECT_EQ(item(hit, "an"), "Ombrel");
    EXPECT_EQ(item(hit, "av"), "1.1.3");
    EXPECT_EQ(item(hit, "ec"), "c");
    EXPECT_EQ(item(hit, "ea"), "a");
    bool number = false;
    // Text that is not a number also converts to 0 and would pass this comparison; the flag
    // checked next catches it.
    EXPECT_GE(item(hit, "qt").toLongLong(&number), 0);
    EXPECT_TRUE(number);
    // The viewport size was never set: a bare name.
    EXPECT_TRUE(post.body.contains("&vp&"));
}

TEST_F(AppAnalyticsTest, TextsReachTheCollectorUnchanged)
{
    m_collector.setResponder([](const auto&) { return LoopbackHttpServer::status(200); });
    // Each special character has a meaning in a form body: an unescaped "&" would end the value,
    // "%" would start a code and "+" would come back as a space.
    const QString label = QStringLiteral("C++ & more = 100% é");
    m_analytics->sendEvent(QStringLiteral("menu choice"), QStringLiteral("open"), label);
    m_analytics->startSending();
    ASSERT_TRUE(OmbrelTest::waitFor([this] { return queue().isEmpty(); }));

    const QUrlQuery hit = formDecoded(m_collector.requests().first().body);
    EXPECT_EQ(item(hit, "ec"), "menu choice");
    EXPECT_EQ(item(hit, "el"), label);
}

TEST_F(AppAnalyticsTest, AFailedPostKeepsTheHitUntilTheCollectorTakesIt)
{
    // One answer for each expected post: the first hit fails, is repeated and accepted, then the
    // second is accepted. A fourth post would find the list empty.
    QList<int> answers{500, 204, 204};
    m_collector.setResponder(
        [&answers](const auto&) { return LoopbackHttpServer::status(answers.takeFirst()); });
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("first"));
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("second"));

    m_analytics->startSending();
    // The failure ends the run: the second hit is not tried after the 500, and both stay queued in
    // their order.
    ASSERT_TRUE(OmbrelTest::waitFor(
        [this] { return m_collector.requests().size() == 1 && !m_analytics->isSending(); }));
    EXPECT_EQ(queue().size(), 2);
    EXPECT_EQ(item(queue().first().query, "ea"), "first");

    // The next tick of the send timer tries again.
    m_analytics->setSendInterval(50);
    ASSERT_TRUE(OmbrelTest::waitFor([this] { return queue().isEmpty(); }));
    const QList<LoopbackHttpServer::Request>& posts = m_collector.requests();
    ASSERT_EQ(posts.size(), 3);
    EXPECT_EQ(item(formDecoded(posts.at(1).body), "ea"), "first");
    // The second hit still waits behind this post, so the connection is kept; the next post is the
    // last and closes it.
    EXPECT_EQ(posts.at(1).headers.value("connection"), "keep-alive");
    EXPECT_EQ(item(formDecoded(posts.at(2).body), "ea"), "second");
    EXPECT_EQ(posts.at(2).headers.value("connection"), "close");
}

TEST_F(AppAnalyticsTest, APostThatNeverCompletesTimesOutAndTheQueueGoesOn)
{
    int posts = 0;
    m_collector.setResponder([&posts](const auto&) {
        Response response = LoopbackHttpServer::status(204);
        // Only the first post is left without an answer. The timeout set in start() gives it up,
        // the hit stays queued and a tick of the send timer posts it again, which makes two posts
        // for one hit.
        if (++posts == 1) {
            response.mode = Response::Mode::NeverAnswer;
        }
        return response;
    });
    m_analytics->setSendInterval(50);
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("a"));
    m_analytics->startSending();

    ASSERT_TRUE(OmbrelTest::waitFor([this] { return queue().isEmpty(); }));
    EXPECT_EQ(posts, 2);
}

TEST_F(AppAnalyticsTest, TheQueueNeverHoldsMoreThanAThousandHits)
{
    // Hides the fixture's send in this case: the running number goes into the label, so the ends
    // of the queue show which hits were dropped.
    const auto send = [this](int from, int to) {
        for (int i = from; i < to; ++i) {
            m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("a"), QString::number(i));
        }
    };
    // Labels 0 to 1000 are one more than fits, so the oldest, 0, is dropped and 1 to 1000 remain.
    send(0, 1001);
    ASSERT_EQ(queue().size(), 1000);
    EXPECT_EQ(item(queue().first().query, "el"), "1");
    EXPECT_EQ(item(queue().last().query, "el"), "1000");

    // Hits read back from the queue file keep the bound too: the oldest go.
    goInactive();
    // The file holds 1 to 1000 and 600 more follow, 1601 being excluded. Together they are 1 to
    // 1600, of which the newest 1000 are 601 to 1600.
    send(1001, 1601);
    goInactive();
    goActive();
    ASSERT_EQ(queue().size(), 1000);
    EXPECT_EQ(item(queue().first().query, "el"), "601");
    EXPECT_EQ(item(queue().last().query, "el"), "1600");
}

TEST_F(AppAnalyticsTest, SavesTheQueueWhenInactiveAndRestoresItWhenActive)
{
    for (const char* action : {"a1", "a2", "a3"}) {
        m_analytics->sendEvent(QStringLiteral("c"), QLatin1String(action));
    }
    goInactive();
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_EQ(savedHits().size(), 3);

    // The queue is empty now, and saving it must not replace the three hits already in the file.
    goInactive();
    EXPECT_EQ(savedHits().size(), 3);

    for (const char* action : {"a4", "a5"}) {
        m_analytics->sendEvent(QStringLiteral("c"), QLatin1String(action));
    }
    goInactive();
    // The second batch was appended, so the oldest hit is still first in the file.
    const QJsonObject first = savedHits().first().toObject();
    EXPECT_TRUE(first.value("url").toString().contains("ea=a1"));
    EXPECT_FALSE(first.value("time").toString().isEmpty());
    EXPECT_EQ(savedHits().size(), 5);

    goActive();
    // The file is removed once its hits are back in the queue; otherwise the next restore would
    // add them a second time.
    EXPECT_FALSE(QFile::exists(queueFile()));
    ASSERT_EQ(queue().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(item(queue().at(i).query, "ea"), QStringLiteral("a%1").arg(i + 1));
        // The time went through text in the file and comes back in whole seconds, still a valid
        // time.
        EXPECT_EQ(queue().at(i).queued.time().msec(), 0);
        EXPECT_TRUE(queue().at(i).queued.isValid());
    }
}

// Restored at start-up, also where the platform never reports the application active, and
// only once where it does.
TEST_F(AppAnalyticsTest, UnsentHitsSurviveTheEndOfTheApplication)
{
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("left over"));
    // No goInactive before this: ending the service saves the hit, and the new one takes it back
    // while it is built.
    start();
    ASSERT_EQ(queue().size(), 1);
    EXPECT_EQ(item(queue().first().query, "ea"), "left over");
    EXPECT_FALSE(QFile::exists(queueFile()));
    goActive();
    EXPECT_EQ(queue().size(), 1);
}

// A run that never became active (and was never told so) adds its hits to those saved before.
TEST_F(AppAnalyticsTest, ARunThatNeverBecameActiveAddsToTheSavedQueue)
{
    send({"a1", "a2", "a3"});
    goInactive();
    // The new service takes the three hits back at once, so its queue holds five when it is saved.
    start();
    send({"a4", "a5"});
    goInactive();
    EXPECT_EQ(savedHits().size(), 5);
}

// The disk fills up while the queue is saved: the file keeps what it held, the hits stay queued
// and the error names the file; the next save that works writes them all.
TEST_F(AppAnalyticsTest, AFullDiskKeepsTheSavedQueueAndTheQueuedHits)
{
    send({"a1", "a2", "a3"});
    goInactive();
    // Taken as raw bytes, so that a rewrite with the same hits in another form would show as well.
    const QByteArray before = bytes(queueFile());
    send({"a4", "a5"});

    Ombrel::AtomicFileWriter::injectFault({"analyticsData.json", Ombrel::AtomicFileWriter::Step::Write, 100});
    goInactive();
    Ombrel::AtomicFileWriter::clearFault();
    EXPECT_EQ(bytes(queueFile()), before);
    EXPECT_EQ(queuedActions(), QStringList({"a4", "a5"}));
    EXPECT_TRUE(m_analytics->fileError().contains(queueFile())) << m_analytics->fileError().toStdString();
    EXPECT_TRUE(m_analytics->fileError().contains("No space left on device"));

    // No hit was lost by the failed save: the two queued ones join the three in the file, the
    // queue empties and the old error is cleared.
    goInactive();
    EXPECT_EQ(savedHits().size(), 5);
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_TRUE(m_analytics->fileError().isEmpty());
}

// On a read-only disk the saved hits cannot be removed once read: they stay in the file and out
// of the queue, so they are sent once, after the disk can be written again, and never twice.
TEST_F(AppAnalyticsTest, OnAReadOnlyDiskSavedHitsAreNeitherSentTwiceNorLost)
{
    send({"a1", "a2", "a3"});
    goInactive();
    const QByteArray saved = bytes(queueFile());

    Ombrel::AtomicFileWriter::injectFault(
        {"analyticsData.json", Ombrel::AtomicFileWriter::Step::Any, 0, EROFS});
    // The old service's queue was emptied by the save, so nothing is lost when it ends under the
    // fault. The new one can read the file but not remove it, and therefore leaves the hits out.
    start();
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_TRUE(m_analytics->fileError().contains("Read-only file system"))
        << m_analytics->fileError().toStdString();
    send({"b1", "b2"});
    // This save fails and keeps b1 and b2 queued; going active afterwards must not bring in a1 to
    // a3, which are still in the file.
    goInactive();
    goActive();
    EXPECT_EQ(queuedActions(), QStringList({"b1", "b2"}));
    EXPECT_EQ(bytes(queueFile()), saved);

    Ombrel::AtomicFileWriter::clearFault();
    // Now the ending service can add b1 and b2 to the file, and the new one reads all five, oldest
    // first, and removes it.
    start();
    EXPECT_EQ(queuedActions(), QStringList({"a1", "a2", "a3", "b1", "b2"}));
}

// A damaged file is reported and kept aside, so the next save does not destroy what it held.
TEST_F(AppAnalyticsTest, ADamagedFileIsReportedAndKeptAside)
{
    for (const char* name : {"analyticsData.json", "uniqueSpeakers.json"}) {
        SCOPED_TRACE(name);
        const QString path = AppAnalytics::dataFolder() + QLatin1String(name);
        const QByteArray truncated =
            "[\n    {\n        \"time\": \"Mon Dec 14 10:00:00 2026\",\n        \"url\": \"v=1&t=ev";
        // The running service ends before the file is written, since its own save would otherwise
        // replace the damaged text.
        m_analytics.reset();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(truncated);
        file.close();

        start();
        EXPECT_TRUE(m_analytics->fileError().contains(path)) << m_analytics->fileError().toStdString();
        EXPECT_TRUE(m_analytics->fileError().contains("damaged"));
        // One call serves both files: its hit goes to the queue, which goInactive saves, and the
        // speaker goes to the list, which is saved when the service ends.
        m_analytics->sendUniqueSpeakerEvents(QStringLiteral("TarnF1"), QStringLiteral("00:11"));
        goInactive();
        m_analytics.reset();
        EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), truncated);
        EXPECT_TRUE(QJsonDocument::fromJson(bytes(path)).isArray());
    }
}

// The lists of what was reported keep their old file when the new one cannot be written.
TEST_F(AppAnalyticsTest, AListThatCannotBeSavedKeepsItsOldFile)
{
    const QString path = AppAnalytics::dataFolder() + QStringLiteral("uniqueSpeakers.json");
    m_analytics->sendUniqueSpeakerEvents(QStringLiteral("TarnF1"), QStringLiteral("00:01"));
    // Restarting writes the list with the first speaker, which gives the old file to compare with.
    start();
    const QByteArray before = bytes(path);
    ASSERT_TRUE(before.contains("00:01"));

    m_analytics->sendUniqueSpeakerEvents(QStringLiteral("TarnF1"), QStringLiteral("00:02"));
    Ombrel::AtomicFileWriter::injectFault({"uniqueSpeakers.json", Ombrel::AtomicFileWriter::Step::Write, 10});
    // Ending the service is what saves the list, so the fault has to be set before and cleared
    // after this.
    m_analytics.reset();
    Ombrel::AtomicFileWriter::clearFault();
    EXPECT_EQ(bytes(path), before);
}

TEST_F(AppAnalyticsTest, NothingIsQueuedPostedOrSavedWhileAnalyticsIsOff)
{
    m_collector.setResponder([](const auto&) { return LoopbackHttpServer::status(204); });
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("before"));
    // One hit is now in the file and the next stays in the queue, so switching off has to empty
    // both places.
    goInactive();
    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("waiting"));
    QSignalSpy allowed(m_analytics.get(), &AppAnalytics::isAnalyticsAllowedChanged);

    m_analytics->setIsAnalyticsAllowed(false);
    EXPECT_EQ(allowed.count(), 1);
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_FALSE(QFile::exists(queueFile()));

    m_analytics->sendEvent(QStringLiteral("c"), QStringLiteral("off"));
    m_analytics->sendUniqueSpeakerEvents(QStringLiteral("TarnF1"), QStringLiteral("00:11"));
    m_analytics->sendPlatformData();
    m_analytics->sendKeepAliveEvent();
    EXPECT_TRUE(queue().isEmpty());
    m_analytics->startSending();
    goInactive();
    // Gives work left in the event loop a chance to run, so that a post just started could still
    // be noticed below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(queueFile()));
    EXPECT_TRUE(m_collector.requests().isEmpty());

    // The choice is kept across a restart; switched on again, what happens now is reported.
    start();
    EXPECT_FALSE(m_analytics->isAnalyticsAllowed());
    m_analytics->setIsAnalyticsAllowed(true);
    // The same speaker and the platform data were offered while analytics was off. Both are queued
    // now, which shows that the ignored calls did not record them as reported.
    m_analytics->sendUniqueSpeakerEvents(QStringLiteral("TarnF1"), QStringLiteral("00:11"));
    m_analytics->sendPlatformData();
    EXPECT_EQ(queue().size(), 2);
}

TEST_F(AppAnalyticsTest, BuildsEachKindOfHit)
{
    struct Case
    {
        const char* name;
        std::function<void(AppAnalytics&)> send;
        QStringList extraNames; // after the standard parameters
        QMap<QString, QString> values;
    };
    // A null label and an invalid value leave out "el" and "ev", while the value 0 is sent. Custom
    // values come out in key order: given as "sc", "cd1", they arrive as "cd1", "sc".
    const QList<Case> cases{
        {"event without label or value",
         [](AppAnalytics& a) { a.sendEvent("c", "a"); },
         {"an", "av", "ec", "ea"},
         {{"t", "event"}}},
        {"event with the value 0",
         [](AppAnalytics& a) { a.sendEvent("c", "a", "l", QVariant(0)); },
         {"an", "av", "ec", "ea", "el", "ev"},
         {{"el", "l"}, {"ev", "0"}}},
        {"event with custom values",
         [](AppAnalytics& a) {
             a.sendEvent("c", "a", QString(), QVariant(), {{"sc", "x"}, {"cd1", "y"}});
         },
         {"an", "av", "ec", "ea", "cd1", "sc"},
         {{"cd1", "y"}, {"sc", "x"}}},
        {"exception",
         [](AppAnalytics& a) { a.sendException("boom"); },
         {"an", "av", "exd", "exf"},
         {{"t", "exception"}, {"exd", "boom"}, {"exf", "1"}}},
        {"screen view",
         [](AppAnalytics& a) { a.sendScreenView("Mixer"); },
         {"cd", "an", "av"},
         {{"t", "screenview"}, {"cd", "Mixer"}}},
        {"session start",
         [](AppAnalytics& a) { a.startSession(); },
         {"an", "av", "ec", "ea", "sc"},
         {{"ec", "Session"}, {"ea", "Start"}, {"sc", "start"}}},
    };
    const QStringList standard{"v", "tid", "cid", "t", "ul", "vp", "sr"};
    for (const Case& c : cases) {
        // The cases share one queue that keeps growing, so only the newest hit is compared.
        c.send(*m_analytics);
        const QUrlQuery hit = lastHit();
        EXPECT_EQ(names(hit), standard + c.extraNames) << c.name;
        for (auto it = c.values.cbegin(); it != c.values.cend(); ++it) {
            EXPECT_EQ(item(hit, it.key()), it.value()) << c.name << ": " << it.key().toStdString();
        }
    }
}

TEST_F(AppAnalyticsTest, ReportsEachDeviceMixerAndLoudspeakerOnlyOnce)
{
    // Two of the three names lead to hits: the match ignores case, and the keyboard is not
    // reported. The repeated call adds none.
    const QStringList devices{"LUNET-001", "lunet-002", "Keyboard-7"};
    m_analytics->sendUniqueDeviceEvents(devices);
    m_analytics->sendUniqueDeviceEvents(devices);
    ASSERT_EQ(queue().size(), 2);
    for (const auto& hit : queue()) {
        EXPECT_EQ(item(hit.query, "ec"), "ioNexaDevice");
        EXPECT_EQ(item(hit.query, "ea"), "Mic_Lunet");
    }

    // The mixers are reported in the order of their keys, SN1 before SN2. The key alone decides
    // what is new, so SN1 with another value adds nothing.
    m_analytics->sendUniqueMixerEvents({{"SN2", "rivob"}, {"SN1", "rivoa"}});
    m_analytics->sendUniqueMixerEvents({{"SN1", "rivoc"}});
    ASSERT_EQ(queue().size(), 4);
    EXPECT_EQ(item(queue().at(2).query, "el"), "SN1");
    EXPECT_EQ(item(queue().at(2).query, "ea"), "rivoa");
    EXPECT_EQ(item(queue().at(3).query, "el"), "SN2");

    m_analytics->sendUniqueSpeakerEvents("TarnF1", "00:01");
    m_analytics->sendUniqueSpeakerEvents("TarnF1", "00:02");
    // The second argument identifies a loudspeaker: 00:01 is known already, so another model with
    // it is not reported, and only two of the three calls add a hit.
    m_analytics->sendUniqueSpeakerEvents("TarnS1", "00:01");
    ASSERT_EQ(queue().size(), 6);
    EXPECT_EQ(item(queue().at(5).query, "el"), "00:02");

    // What was reported stays reported after a restart; "Keyboard-7" was recorded too.
    start();
    goActive();
    // Unsent hits come back with the restart, so the new ones are counted from here. Of the calls
    // below only Varet-9 is unknown.
    const int restored = queue().size();
    m_analytics->sendUniqueDeviceEvents({"Keyboard-7", "Varet-9"});
    m_analytics->sendUniqueMixerEvents({{"SN2", "rivob"}});
    m_analytics->sendUniqueSpeakerEvents("TarnF1", "00:02");
    ASSERT_EQ(queue().size(), restored + 1);
    EXPECT_EQ(item(lastHit(), "ea"), "Mic_Varet");
}

TEST_F(AppAnalyticsTest, KeepAliveOnlyWhenNothingWaitsAndPlatformOncePerStore)
{
    m_analytics->sendKeepAliveEvent();
    ASSERT_EQ(queue().size(), 1);
    EXPECT_EQ(item(lastHit(), "ec"), "KeepAlive");
    // The first keep-alive still waits in the queue, so a second one would add nothing and is not
    // queued.
    m_analytics->sendKeepAliveEvent();
    EXPECT_EQ(queue().size(), 1);

    // Platform data does not depend on an empty queue: it is added behind the waiting keep-alive.
    m_analytics->sendPlatformData();
    ASSERT_EQ(queue().size(), 2);
    EXPECT_EQ(item(lastHit(), "ec"), "Platform");
    EXPECT_TRUE(item(lastHit(), "ea").contains("; "));
    start();
    ASSERT_EQ(queue().size(), 2); // the two unsent hits of the first run
    // The new service knows from the stored settings or files that the platform was reported, so
    // the queue stays at two.
    m_analytics->sendPlatformData();
    EXPECT_EQ(queue().size(), 2);
}

} // namespace
