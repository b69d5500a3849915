/*
 * Runs one downloader against a web server on the loopback address and checks how each kind of
 * ending is told to the user. The fixture holds server, downloader and a spy on each of its
 * finished and error signals; a test puts an answer on the server, starts a download and lets
 * events run until it ends. The spies count across the whole test, so a second result, or one from
 * a download that was replaced or cancelled, shows up as a wrong count. The last test needs no
 * server: it checks the mapping from network error codes to texts.
 */
#include "Model/loudspeakers/FileDownloader.h"
#include "LoopbackHttpServer.h"
#include "QtTestHelpers.h"

#include <QEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using Nestra::FileDownloader;
using OmbrelTest::LoopbackHttpServer;
using OmbrelTest::waitFor;

namespace {

using Response = LoopbackHttpServer::Response;

const QString connectText =
    QStringLiteral("Failed to connect to server. Please check your internet connection and try again.");
// Does double duty: the table of outcomes compares against it, and the loop picks the short stall
// time-out for the rows that expect it.
const QString timeoutText =
    QStringLiteral("The connection timed out. Please check your internet connection and try again.");
const QString notFoundText =
    QStringLiteral("The content requested was not found in the remote server. Please contact customer care.");
const QString unknownText =
    QStringLiteral("Unknown network error. Please check your internet connection and try again.");

// Nothing of the downloader's replies is left once the deferred deletions have run.
int liveReplies(const FileDownloader& downloader)
{
    // Replies given to deleteLater go only when a deferred deletion event is delivered. Sending
    // those events here makes the count below independent of the event loop's nesting level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return downloader.findChildren<QNetworkReply*>().size();
}

// The member order matters: the spies are built on the downloader, so it has to be declared before
// them, and the server, declared first, is destroyed last.
class FileDownloaderTest : public ::testing::Test
{
protected:
    FileDownloaderTest()
        : m_finished(&m_downloader, &FileDownloader::finished)
        , m_errors(&m_downloader, &FileDownloader::error)
    {
        // Milliseconds, short so that the tests which stall on purpose end quickly.
        m_downloader.setStallTimeout(300);
    }

    // Waits for the first finish, then a little longer to see that no second one follows.
    void awaitEnd()
    {
        // Longer than the longest stall time-out used here (30000 ms), so a stalled download ends
        // by its own time-out before this wait gives up. A failed ASSERT leaves only this helper,
        // not the test, so the callers check the count again.
        ASSERT_TRUE(waitFor([this] { return m_finished.count() > 0; }, 35000));
        OmbrelTest::runEventsFor(150);
    }

    LoopbackHttpServer m_server;
    FileDownloader m_downloader;
    QSignalSpy m_finished;
    QSignalSpy m_errors;
};

// One row of the table: what the server is told to do, what is asked of it and how the download
// must end.
struct Outcome
{
    const char* name;
    // Called just before the row's own download, so the paths of later rows are not yet served.
    std::function<void(LoopbackHttpServer&)> serve;
    QString path; // below the server, or a whole address when it starts with "http"
    bool success;
    QByteArray data;
    // Empty on success. On failure it is compared in full, not just by its start.
    QString errorText;
};

// Every way a download can end gives exactly one finished, the state that goes with it, the
// user's text on failure, and leaves no reply behind.
TEST_F(FileDownloaderTest, EveryDownloadEndsOnceWithItsResult)
{
    // Larger than the 1000 bytes sent by the cut and stalled rows, which therefore leave 4000 of
    // the 5000 missing.
    const QByteArray image(5000, 'x');
    const Outcome outcomes[] = {
        {"success",
         [&](LoopbackHttpServer& s) { s.serve("/f", LoopbackHttpServer::ok(image)); },
         "/f",
         true,
         image,
         {}},
        {"not found", [](LoopbackHttpServer&) {}, "/missing", false, {}, notFoundText},
        {"unreachable", [](LoopbackHttpServer&) {}, "http://127.0.40.1:1/f", false, {}, connectText},
        {"redirect followed",
         [&](LoopbackHttpServer& s) {
             // The data must be that of the second path, which shows that the redirect itself is
             // not taken for the result.
             s.serve("/old", LoopbackHttpServer::redirect(s.url("/new")));
             s.serve("/new", LoopbackHttpServer::ok("moved"));
         },
         "/old",
         true,
         "moved",
         {}},
        {"redirect loop",
         [&](LoopbackHttpServer& s) { s.serve("/loop", LoopbackHttpServer::redirect(s.url("/loop"))); },
         "/loop",
         false,
         {},
         unknownText},
        {"redirect without target",
         [](LoopbackHttpServer& s) { s.serve("/bare", LoopbackHttpServer::status(302)); },
         "/bare",
         false,
         {},
         QStringLiteral(
             "The server is temporarily unable to handle the request at this time. Please try again "
             "after sometime.")},
        {"cut short",
         [&](LoopbackHttpServer& s) {
             // A connection that ends after 1000 of 5000 bytes is a failure with the connection
             // text, although the answer had begun well.
             Response r = LoopbackHttpServer::ok(image);
             r.mode = Response::Mode::CutShort;
             r.partBytes = 1000;
             s.serve("/cut", r);
         },
         "/cut",
         false,
         {},
         connectText},
        {"stalled",
         [&](LoopbackHttpServer& s) {
             Response r = LoopbackHttpServer::ok(image);
             r.mode = Response::Mode::Stall;
             r.partBytes = 1000;
             s.serve("/stall", r);
         },
         "/stall",
         false,
         {},
         timeoutText},
        {"never answered",
         [](LoopbackHttpServer& s) {
             // No part of an answer arrives here, so the stall time-out must also cover the wait
             // for the first byte.
             Response r;
             r.mode = Response::Mode::NeverAnswer;
             s.serve("/silent", r);
         },
         "/silent",
         false,
         {},
         timeoutText},
    };
    // The same downloader runs every row, so a row also proves that nothing of the previous
    // ending, good or bad, sticks to the next download.
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        // Without this, awaitEnd would see the previous row's finish and return before the new
        // download has ended.
        m_finished.clear();
        m_errors.clear();
        outcome.serve(m_server);
        const QString address =
            outcome.path.startsWith(QLatin1String("http")) ? outcome.path : m_server.url(outcome.path);
        // Only a server that stops answering waits for the short stall time-out: a busy machine
        // may hold the others' answers for seconds.
        m_downloader.setStallTimeout(outcome.errorText == timeoutText ? 300 : 30000);
        m_downloader.startDownload(address);
        // Checked before any event is processed: the state must change within startDownload
        // itself.
        EXPECT_EQ(m_downloader.downloadState(), FileDownloader::Downloading);
        awaitEnd();

        ASSERT_EQ(m_finished.count(), 1);
        EXPECT_EQ(m_finished.at(0).at(0).toBool(), outcome.success);
        EXPECT_FALSE(m_downloader.downloadInProgress());
        EXPECT_TRUE(m_downloader.isIdle());
        if (outcome.success) {
            EXPECT_EQ(m_downloader.downloadState(), FileDownloader::Finished);
            EXPECT_EQ(m_downloader.data(), outcome.data);
            EXPECT_EQ(m_downloader.progress(), 100.0f);
            EXPECT_EQ(m_errors.count(), 0);
        } else {
            EXPECT_EQ(m_downloader.downloadState(), FileDownloader::Error);
            // Partial data is dropped: the cut and stalled rows had 1000 bytes on their way, yet
            // nothing may be offered as a result.
            EXPECT_TRUE(m_downloader.data().isEmpty());
            ASSERT_EQ(m_errors.count(), 1);
            EXPECT_EQ(m_errors.at(0).at(0).toString(), outcome.errorText);
        }
        EXPECT_EQ(liveReplies(m_downloader), 0);
    }
}

// 1000 bytes are served against a limit of 100. The download must fail with its own text and keep
// none of the body, not hand over the first 100 bytes.
TEST_F(FileDownloaderTest, ABodyAboveTheLimitFails)
{
    m_downloader.setMaximumSize(100);
    m_server.serve("/big", LoopbackHttpServer::ok(QByteArray(1000, 'b')));
    m_downloader.startDownload(m_server.url("/big"));
    awaitEnd();
    ASSERT_EQ(m_finished.count(), 1);
    EXPECT_FALSE(m_finished.at(0).at(0).toBool());
    EXPECT_EQ(m_errors.at(0).at(0).toString(), QStringLiteral("The file on the server is too large."));
    EXPECT_TRUE(m_downloader.data().isEmpty());
}

TEST_F(FileDownloaderTest, CancellingEndsTheDownloadWithoutAResult)
{
    QSignalSpy canceled(&m_downloader, &FileDownloader::downloadCanceled);
    QSignalSpy states(&m_downloader, &FileDownloader::downloadStateChanged);
    m_downloader.cancelDownload();
    // The sum is zero only if both counts are: neither the cancel signal nor a state change may
    // come from a downloader that is not running.
    EXPECT_EQ(canceled.count() + states.count(), 0) << "an idle downloader has nothing to cancel";

    Response stall = LoopbackHttpServer::ok(QByteArray(4000, 's'));
    stall.mode = Response::Mode::Stall;
    // 10 of 4000 bytes, then silence, which keeps the download open while it is cancelled.
    stall.partBytes = 10;
    m_server.serve("/stall", stall);
    m_downloader.startDownload(m_server.url("/stall"));
    // Waits until the request has reached the server, so that the cancel meets a transfer under
    // way and not one still to be sent.
    ASSERT_TRUE(waitFor([this] { return m_server.requestsFor("/stall") == 1; }));
    emit m_downloader.requestCancelDownload(); // as another thread would ask
    ASSERT_TRUE(waitFor([&canceled] { return canceled.count() == 1; }));
    EXPECT_EQ(m_downloader.downloadState(), FileDownloader::Cancelled);
    EXPECT_FALSE(m_downloader.downloadInProgress());

    OmbrelTest::runEventsFor(500); // beyond the stall timeout
    // Cancelling is neither success nor failure: downloadCanceled takes the place of finished and
    // error, and a stall timer left running would break this after 300 ms.
    EXPECT_EQ(m_finished.count(), 0);
    EXPECT_EQ(m_errors.count(), 0);
    EXPECT_EQ(m_downloader.downloadState(), FileDownloader::Cancelled);
    EXPECT_EQ(liveReplies(m_downloader), 0);
}

// The first download stalls, so only its replacement can end it. It must go without a finish or an
// error of its own, and its stall time-out must not hit the second one.
TEST_F(FileDownloaderTest, ANewDownloadReplacesTheOneUnderWay)
{
    Response stall = LoopbackHttpServer::ok(QByteArray(4000, 's'));
    stall.mode = Response::Mode::Stall;
    stall.partBytes = 10;
    m_server.serve("/first", stall);
    m_server.serve("/second", LoopbackHttpServer::ok("second"));
    m_downloader.startDownload(m_server.url("/first"));
    ASSERT_TRUE(waitFor([this] { return m_server.requestsFor("/first") == 1; }));

    QSignalSpy states(&m_downloader, &FileDownloader::downloadStateChanged);
    m_downloader.startDownload(m_server.url("/second"));
    // No events have run since the second start, so both changes were made within startDownload:
    // back to Init first, then to Downloading.
    ASSERT_GE(states.count(), 2);
    EXPECT_EQ(states.at(0).at(0).value<FileDownloader::DownloadState>(), FileDownloader::Init);
    EXPECT_EQ(states.at(1).at(0).value<FileDownloader::DownloadState>(), FileDownloader::Downloading);
    EXPECT_EQ(m_downloader.progress(), 0.0f);

    awaitEnd();
    OmbrelTest::runEventsFor(400); // the first one's stall timeout would have struck by now
    // The spy was never cleared in this test, so this one finish counts for both downloads.
    ASSERT_EQ(m_finished.count(), 1);
    EXPECT_TRUE(m_finished.at(0).at(0).toBool());
    EXPECT_EQ(m_downloader.data(), QByteArray("second"));
    EXPECT_EQ(m_errors.count(), 0);
}

// Several codes share one text, and a code without a text of its own, such as 499, falls back to
// the unknown error.
TEST(FileDownloaderErrorText, CodesMapToTheUsersTexts)
{
    const struct
    {
        // A plain number cast to QNetworkReply::NetworkError below.
        int code;
        // Only the beginning is compared, so the rest of a text may change without failing here.
        const char* start;
    } rows[] = {
        {1, "Failed to connect"},       {103, "Failed to connect"},        {4, "The connection timed out"},
        {104, "The connection timed"},  {5, "The operation was canceled"}, {7, "The server is temporarily"},
        {403, "The server is temp"},    {105, "Proxy authentication"},     {204, "Proxy authentication"},
        {203, "The content requested"}, {207, "The content requested"},    {10, "Unknown network error"},
        {499, "Unknown network error"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(FileDownloader::errorText(static_cast<QNetworkReply::NetworkError>(row.code))
                        .startsWith(QLatin1String(row.start)))
            << row.code;
    }
}

} // namespace
