/*
 * Runs an ApplicationUpdater against a loopback HTTP server and a temporary folder, from the feed
 * check through the image download to the hand-over for installation. A test publishes a feed and
 * an image on the server, then calls check() and download(), which start a request and wait until
 * the updater is idle. It then looks at the final state, the emitted signals and the folder's
 * contents. download() depends on the offer left by an earlier check(), and a signal spy counts
 * only what is emitted after its creation, so the order of steps matters. The last tests call the
 * static error-text and version helpers directly, without a server.
 */
#include "ApplicationUpdater.h"
#include "CaseName.h"
#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "QtTestHelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <unistd.h>

namespace {

using OmbrelTest::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

// The fixture gives the updater both addresses, the test feed first. Outside validation mode the
// release feed is the one that is read, so serveFeed() publishes there.
const char* const ReleaseFeed = "/ombrel/update.xml";
const char* const TestFeed = "/ombrel-test/update.xml";

// These texts are compared character for character with what the updater reports, so a change of
// wording there has to be repeated here.
const QString NotFoundText =
    QStringLiteral("The content requested was not found in the remote server. Please contact customer care.");
const QString TimedOutText =
    QStringLiteral("The connection timed out. Please check your internet connection and try again.");
const QString ConnectFailedText = QStringLiteral(
    "Failed to connect to update server. Please check your internet connection and try again.");
const QString ServerBusyText = QStringLiteral(
    "The server is temporarily unable to handle the request at this time. Please try again after sometime.");
const QString CanceledText = QStringLiteral("The operation was canceled.");
const QString ProxyAuthenticationText =
    QStringLiteral("Proxy authentication failed. Please disable the firewall or connect to an open network.");
const QString UnknownText =
    QStringLiteral("Unknown network error. Please check your internet connection and try again.");
const QString WriteFailedText =
    QStringLiteral("The update could not be saved. Please check the free disk space and try again.");
const QString DamagedText =
    QStringLiteral("The downloaded update is damaged. Please try again after sometime.");

// The attributes of one Revision element. feed() escapes none of them, so a value must not hold
// quotes, ampersands or angle brackets.
struct Revision
{
    QString platform;
    QString version;
    QString imageUrl;
    QString digest; // empty: no SHA256 attribute
};

// An update feed with the product the scene asks for, a second product and a second family.
QByteArray feed(const QList<Revision>& revisions, const QString& defaultNamespace = QString())
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config");
    if (!defaultNamespace.isEmpty()) {
        // Escaping turns a double quote into an entity, so a namespace that contains one stays
        // inside the attribute and the XML remains well formed. A single quote needs no escaping
        // between double quotes.
        xml += QStringLiteral(" xmlns=\"%1\"").arg(defaultNamespace.toHtmlEscaped());
    }
    // The product "Other" comes first and has version 9.0.0, higher than the versions the tests
    // expect. A lookup that ignored the product would therefore offer 9.0.0 and be noticed.
    xml +=
        QStringLiteral(">\n <Brand Name=\"Dorvic\">\n  <Family Name=\"Ombrel\">\n"
                       "   <Product Name=\"Other\" ProductID=\"0x2\"><Revisions>"
                       "<Revision Platform=\"Mac\" Version=\"9.0.0\" ImageUrl=\"http://127.0.0.1:1/x.dmg\"/>"
                       "</Revisions></Product>\n"
                       "   <Product Name=\"Ombrel\" ProductID=\"0x1\">\n    <Revisions>\n");
    for (const Revision& r : revisions) {
        // The three-argument arg() fills all places in one pass, so a percent sign followed by a
        // digit in a version or address is not taken for a place marker.
        xml += QStringLiteral("     <Revision Platform=\"%1\" Version=\"%2\" ImageUrl=\"%3\"")
                   .arg(r.platform, r.version, r.imageUrl);
        // Without a digest the attribute is left out altogether rather than written with an empty
        // value.
        if (!r.digest.isEmpty()) {
            xml += QStringLiteral(" SHA256=\"%1\"").arg(r.digest);
        }
        xml += QStringLiteral("/>\n");
    }
    xml += QStringLiteral("    </Revisions>\n   </Product>\n  </Family>\n </Brand>\n</Config>\n");
    return xml.toUtf8();
}

// Gives the digest as 64 lower-case hexadecimal digits, the form in which the tests put it into
// the feed.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Each test gets its own server, folder and updater. Members are destroyed in reverse order of
// declaration, so the updater goes before the server it talks to and before the temporary
// directory is removed.
class ApplicationUpdaterTest : public ::testing::Test
{
protected:
    // settle() waits 5000 longer than this, so a request that hangs is first ended by the
    // updater's own time-out and the test can see which error it reports.
    static constexpr int AnswerTimeout = 30000;
    static constexpr int StallTimeout = 300;

    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Only the path is set here. The folder does not exist until touch() or the updater
        // creates it.
        m_folder = m_root.filePath(QStringLiteral("Updates"));
        m_updater = std::make_unique<ApplicationUpdater>(m_folder, m_server.url(QLatin1String(TestFeed)),
                                                         m_server.url(QLatin1String(ReleaseFeed)));
        // A busy machine may leave a loopback answer waiting for seconds: only the cases of a
        // server that stops answering wait for the stall time-out, and they shorten it.
        m_updater->setStallTimeout(AnswerTimeout);
        // The seam records the path instead of opening the image, so a test can check what would
        // be installed.
        m_updater->setInstallSeam([this](const QString& path) { m_installed << path; });
        // 200000 filler bytes and a 12-byte ending make 200012 bytes. The distinct ending shows
        // that the last part of the image has arrived too.
        m_image = QByteArray(200000, 'i') + "end of image";
        m_server.serve("/images/1.2.0.dmg", LoopbackHttpServer::ok(m_image));
    }

    // The feed is fetched during check(), so this has to be called before it.
    void serveFeed(const QList<Revision>& revisions, const QString& defaultNamespace = QString())
    {
        m_server.serve(ReleaseFeed, LoopbackHttpServer::ok(feed(revisions, defaultNamespace), "text/xml"));
    }

    // Builds a Mac revision. The default path is the one image that SetUp() serves, whatever the
    // version says, and without a digest the feed has nothing to compare the image with.
    Revision offer(const QString& version, const QString& path = QStringLiteral("/images/1.2.0.dmg"),
                   const QString& digest = QString()) const
    {
        return {QStringLiteral("Mac"), version, m_server.url(path), digest};
    }

    // Runs a check to its end and returns the final state.
    ApplicationUpdater::UpdateState check()
    {
        // Brand, family, product and product ID have to match what feed() writes, or the check
        // finds no revisions.
        m_updater->checkForUpdate(QStringLiteral("Dorvic"), QStringLiteral("Ombrel"),
                                  QStringLiteral("Ombrel"), QStringLiteral("0x1"));
        settle();
        return m_updater->updateState();
    }

    // Needs a preceding check() that ended in DownloadUpdate. Returns the state after the download
    // has succeeded or failed.
    ApplicationUpdater::UpdateState download()
    {
        m_updater->downLoadUpdate();
        settle();
        return m_updater->updateState();
    }

    // Waits until the request in flight has ended and what it requested has run.
    void settle()
    {
        // EXPECT rather than ASSERT: after a time-out the test continues, so the state comparisons
        // that follow still report how far the updater got.
        EXPECT_TRUE(OmbrelTest::waitFor([this] { return m_updater->isIdle(); }, AnswerTimeout + 5000));
        // An event handled in the first round may queue another one; the second round delivers
        // that too.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Puts a file into the update folder, creating the folder if needed. Where only the name
    // matters the default content will do. ASSERT_TRUE leaves this function alone, not the calling
    // test.
    void touch(const QString& name, const QByteArray& bytes = "image") const
    {
        QDir().mkpath(m_folder);
        QFile file(m_folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Sorted by name so that a test can compare with a fixed list. Subfolders are listed as well,
    // and a folder that does not exist gives an empty list.
    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_root;
    QString m_folder;
    LoopbackHttpServer m_server;
    std::unique_ptr<ApplicationUpdater> m_updater;
    QByteArray m_image;
    QStringList m_installed;
};

// A feed's default namespace, named for the case.
struct FeedNamespace
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    QString uri;
};

// GoogleTest finds this overload through the parameter's namespace and uses it in its messages;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const FeedNamespace& feed, std::ostream* os)
{
    *os << feed.uri.toStdString();
}

class ApplicationUpdaterFeedTest : public ApplicationUpdaterTest,
                                   public ::testing::WithParamInterface<FeedNamespace>
{};

TEST_P(ApplicationUpdaterFeedTest, OffersTheNewerVersionDownloadsItsImageAndInstallsIt)
{
    // Of the three revisions, 1.1.3 is not newer than the running version and 3.0.0 is for another
    // platform, which leaves 1.2.0 although it is not the highest number in the feed.
    serveFeed({offer(QStringLiteral("1.1.3")),
               offer(QStringLiteral("1.2.0"), "/images/1.2.0.dmg", sha256(m_image)),
               {QStringLiteral("Win"), QStringLiteral("3.0.0"), m_server.url("/images/win.exe"), QString()}},
              GetParam().uri);
    // An image of an earlier version. The folder listing below shows that it is gone once 1.2.0
    // has been downloaded.
    touch(QStringLiteral("1.1.9.dmg"));
    QSignalSpy latest(m_updater.get(), &ApplicationUpdater::latestVersionWithUrl);

    EXPECT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    ASSERT_EQ(latest.count(), 1);
    EXPECT_EQ(latest.at(0).at(0).toString(), QStringLiteral("1.2.0"));
    EXPECT_EQ(m_updater->latestVersion(), QStringLiteral("1.2.0"));

    QSignalSpy downloaded(m_updater.get(), &ApplicationUpdater::updateDownloaded);
    EXPECT_EQ(download(), ApplicationUpdater::InstallUpdate);
    EXPECT_EQ(downloaded.count(), 1);
    EXPECT_DOUBLE_EQ(m_updater->progress(), 1.0);
    EXPECT_FALSE(m_updater->downloadInProgress());
    // The exact list also proves that no partial file is left beside the image.
    ASSERT_EQ(folderEntries(), QStringList{QStringLiteral("1.2.0.dmg")});
    QFile image(m_folder + QStringLiteral("/1.2.0.dmg"));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    EXPECT_EQ(image.readAll(), m_image);

    m_updater->installUpdate();
    // Runs pending events so that an installation that is queued rather than called directly
    // reaches m_installed as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_installed, QStringList{QFileInfo(image).absoluteFilePath()});
}

// The namespace is the feed's own text: quotes in it neither break nor change the query.
INSTANTIATE_TEST_SUITE_P(
    WithAndWithoutDefaultNamespace, ApplicationUpdaterFeedTest,
    ::testing::Values(FeedNamespace{"None", QString()},
                      FeedNamespace{"Address", QStringLiteral("http://dorvic.com/update/1.0")},
                      FeedNamespace{"Quotes", QStringLiteral("urn:feed\"quoted'")},
                      FeedNamespace{"QueryText", QStringLiteral("urn:x\"; declare variable $v := \"")}),
    OmbrelTest::CaseName());

// The newest usable version stands first, so taking the last revision would give 1.2.5. The
// entries "2.0-beta" and "../../1.9" would outrank 1.3.0 if their numbers counted, but neither is
// a plain dotted version. That matters because the version also names the image file in the
// folder. The address has to come from the same revision as the version.
TEST_F(ApplicationUpdaterTest, PairsTheNewestVersionWithItsOwnImage)
{
    serveFeed({offer(QStringLiteral("1.3.0"), QStringLiteral("/images/1.3.0.dmg")),
               offer(QStringLiteral("2.0-beta"), QStringLiteral("/images/beta.dmg")),
               offer(QStringLiteral("../../1.9"), QStringLiteral("/images/escape.dmg")),
               offer(QStringLiteral("1.2.5"), QStringLiteral("/images/1.2.5.dmg"))});

    EXPECT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    EXPECT_EQ(m_updater->latestVersion(), QStringLiteral("1.3.0"));
    EXPECT_EQ(m_updater->imageUrl(), m_server.url(QStringLiteral("/images/1.3.0.dmg")));
}

TEST_F(ApplicationUpdaterTest, NothingNewerEndsTheCheckWithNothingToOffer)
{
    serveFeed({offer(QStringLiteral("1.1.3")), offer(QStringLiteral("1.0.9"))});
    QSignalSpy latest(m_updater.get(), &ApplicationUpdater::latestVersionChanged);

    EXPECT_EQ(check(), ApplicationUpdater::CheckForUpdate);
    EXPECT_EQ(latest.count(), 0);
    EXPECT_TRUE(m_updater->imageUrl().isEmpty());
}

// The second check finds the version already known: the state is still DownloadUpdate, but the
// change signal is not sent again. The download at the end shows that the offer remains usable.
TEST_F(ApplicationUpdaterTest, ARepeatedCheckKeepsOfferingTheSameVersion)
{
    serveFeed({offer(QStringLiteral("1.2.0"))});
    QSignalSpy latest(m_updater.get(), &ApplicationUpdater::latestVersionChanged);

    EXPECT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    EXPECT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    EXPECT_EQ(latest.count(), 1);
    EXPECT_EQ(download(), ApplicationUpdater::InstallUpdate);
}

// A file named after the offered version leads straight to InstallUpdate without a request for the
// image. The feed gives no digest here, so the five bytes from touch() are accepted.
TEST_F(ApplicationUpdaterTest, ACheckFindsTheImageAlreadyDownloaded)
{
    serveFeed({offer(QStringLiteral("1.2.0"))});
    touch(QStringLiteral("1.2.0.dmg"));

    EXPECT_EQ(check(), ApplicationUpdater::InstallUpdate);
    EXPECT_EQ(m_server.requestsFor("/images/1.2.0.dmg"), 0);
}

// Collects what is written to the standard error file handle while it exists.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        // The file has to be open before it has a handle. Flushing first sends text that is
        // already buffered to the old target, and the duplicate handle keeps that target for
        // restore().
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QString text()
    {
        // Ends the capture, so later output is not collected. The redirected handle shares its
        // position with the file, which stands at the end after writing; hence the seek to the
        // start.
        restore();
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void restore()
    {
        // Runs from text() and again from the destructor; the value -1 makes the second call do
        // nothing. The flush comes before the switch so that buffered text still lands in the
        // file.
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

TEST_F(ApplicationUpdaterTest, AFeedThatIsNoXmlIsReportedInTheLogAlone)
{
    m_server.serve(ReleaseFeed, LoopbackHttpServer::ok("this is <not xml", "text/xml"));
    QSignalSpy errors(m_updater.get(), &ApplicationUpdater::error);
    LogCapture log;
    // Catches output that bypasses Qt's message handling, such as a library printing directly to
    // the handle.
    StandardErrorCapture standardError;

    EXPECT_EQ(check(), ApplicationUpdater::CheckForUpdate);
    EXPECT_EQ(standardError.text(), QString());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Failed to parse the server xml file."));
    // The query library's own account of the fault, as one plain text.
    EXPECT_TRUE(log.contains(QStringLiteral("Start tag expected.")));
    EXPECT_FALSE(log.contains(QStringLiteral("<p>")));
}

// One way for a feed request to fail and the text expected for it. The response is used only when
// refused is false.
struct FailedCheck
{
    const char* name;
    Response response;
    bool refused; // the feed address names a port nobody listens on
    QString text;
};

void PrintTo(const FailedCheck& failure, std::ostream* os)
{
    *os << failure.name;
}

class ApplicationUpdaterFailedCheckTest : public ApplicationUpdaterTest,
                                          public ::testing::WithParamInterface<FailedCheck>
{};

TEST_P(ApplicationUpdaterFailedCheckTest, ReportsTheFailureAndEndsIdle)
{
    const FailedCheck& failure = GetParam();
    if (failure.refused) {
        // Port 0 lets the system pick a free port. Once the socket is closed nobody listens there,
        // so a connection is refused at once instead of timing out.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        const QString url = QStringLiteral("http://127.0.0.1:%1/update.xml").arg(closed.serverPort());
        closed.close();
        m_updater = std::make_unique<ApplicationUpdater>(m_folder, url, url);
    } else {
        m_server.serve(ReleaseFeed, failure.response);
    }
    // Set after the updater may have been replaced, because a new one has not received the value
    // from SetUp(). Only the case that expects a time-out gets the short value; the others could
    // fail with the wrong text on a slow machine.
    m_updater->setStallTimeout(failure.text == TimedOutText ? StallTimeout : AnswerTimeout);
    QSignalSpy errors(m_updater.get(), &ApplicationUpdater::error);

    EXPECT_EQ(check(), ApplicationUpdater::CheckForUpdate);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), failure.text);
    EXPECT_TRUE(m_updater->isIdle());
}

// Wraps the mode in a function because the parameter list below needs a single expression.
Response neverAnswers()
{
    Response response;
    response.mode = Response::Mode::NeverAnswer;
    return response;
}

// Two steps lie between status and text. For example, Qt maps 404 to its code 203, which has the
// not-found text, and 400 to 302, which has the busy text. It maps 502 to 499, which has no row
// and so reads as unknown.
INSTANTIATE_TEST_SUITE_P(
    Failures, ApplicationUpdaterFailedCheckTest,
    ::testing::Values(
        FailedCheck{"NotFound", LoopbackHttpServer::status(404), false, NotFoundText},
        FailedCheck{"ServerError", LoopbackHttpServer::status(500), false, ServerBusyText},
        // HTTP statuses land on the network layer's codes, and those on their texts.
        FailedCheck{"BadRequest", LoopbackHttpServer::status(400), false, ServerBusyText},
        FailedCheck{"Unauthorized", LoopbackHttpServer::status(401), false, ProxyAuthenticationText},
        FailedCheck{"PaymentRequired", LoopbackHttpServer::status(402), false, UnknownText},
        FailedCheck{"Forbidden", LoopbackHttpServer::status(403), false, ProxyAuthenticationText},
        FailedCheck{"RequestTimeout", LoopbackHttpServer::status(408), false, UnknownText},
        FailedCheck{"Gone", LoopbackHttpServer::status(410), false, NotFoundText},
        FailedCheck{"Unprocessable", LoopbackHttpServer::status(422), false, UnknownText},
        FailedCheck{"TooManyRequests", LoopbackHttpServer::status(429), false, UnknownText},
        FailedCheck{"NotImplemented", LoopbackHttpServer::status(501), false, ServerBusyText},
        FailedCheck{"BadGateway", LoopbackHttpServer::status(502), false, UnknownText},
        FailedCheck{"Unavailable", LoopbackHttpServer::status(503), false, ServerBusyText},
        FailedCheck{"NeverAnswers", neverAnswers(), false, TimedOutText},
        FailedCheck{"Refused", {}, true, ConnectFailedText}),
    [](const auto& info) { return std::string(info.param.name); });

// One way for a download to fail after a successful check. Mode and status shape the server's
// answer, wrongDigest the feed, and blockingEntry the folder.
struct BrokenDownload
{
    const char* name;
    Response::Mode mode;
    int status;
    bool wrongDigest;
    const char* blockingEntry; // a folder in the way of the image file, or null
    QString text;
};

void PrintTo(const BrokenDownload& broken, std::ostream* os)
{
    *os << broken.name;
}

class ApplicationUpdaterBrokenDownloadTest : public ApplicationUpdaterTest,
                                             public ::testing::WithParamInterface<BrokenDownload>
{};

TEST_P(ApplicationUpdaterBrokenDownloadTest, NeverEndsInInstall)
{
    const BrokenDownload& broken = GetParam();
    // The wrong digest is a valid SHA-256 of other bytes, so the complete image arrives and only
    // the comparison can reject it.
    serveFeed({offer(QStringLiteral("1.2.0"), QStringLiteral("/images/1.2.0.dmg"),
                     broken.wrongDigest ? sha256("other bytes") : sha256(m_image))});
    Response response = LoopbackHttpServer::ok(m_image);
    response.status = broken.status;
    response.mode = broken.mode;
    // Half of 200012 is 100006 bytes, so a stalled or cut-off answer has already delivered data
    // before it fails.
    response.partBytes = m_image.size() / 2;
    m_server.serve("/images/1.2.0.dmg", response);
    if (broken.blockingEntry) {
        // The subfolder makes the blocking folder non-empty, so it can neither be replaced by a
        // rename nor removed as an empty folder.
        QDir(m_folder).mkpath(QLatin1String(broken.blockingEntry) + QStringLiteral("/inside"));
    }
    // Also holds when a folder is named 1.2.0.dmg: it is not taken for an image that has already
    // been downloaded.
    ASSERT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    // Shortened only after the check, so that a slow answer to the feed request does not time out.
    if (broken.mode == Response::Mode::Stall) {
        m_updater->setStallTimeout(StallTimeout);
    }
    QSignalSpy errors(m_updater.get(), &ApplicationUpdater::error);
    QSignalSpy states(m_updater.get(), &ApplicationUpdater::updateStateChanged);

    EXPECT_EQ(download(), ApplicationUpdater::CheckForUpdate);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), broken.text);
    // Looks through every state change and not just the last one, because even a brief
    // InstallUpdate would offer a bad image.
    for (const auto& state : states) {
        EXPECT_NE(state.at(0).value<ApplicationUpdater::UpdateState>(), ApplicationUpdater::InstallUpdate);
    }
    EXPECT_FALSE(m_updater->downloadInProgress());
    EXPECT_EQ(m_updater->progress(), 0.0);
    // The partial file has to be gone; only the folder that the test itself put in the way may
    // remain.
    const QStringList expected =
        broken.blockingEntry ? QStringList{QLatin1String(broken.blockingEntry)} : QStringList{};
    EXPECT_EQ(folderEntries(), expected);

    // Asking for the installation after a failed download must have no effect.
    m_updater->installUpdate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_installed.isEmpty());
}

// "CannotOpen" blocks the temporary name to which the download is written, "CannotRename" the
// final name it receives when complete. Both end in the same text.
INSTANTIATE_TEST_SUITE_P(
    Downloads, ApplicationUpdaterBrokenDownloadTest,
    ::testing::Values(
        BrokenDownload{"Stalled", Response::Mode::Stall, 200, false, nullptr, TimedOutText},
        BrokenDownload{"CutShort", Response::Mode::CutShort, 200, false, nullptr, ConnectFailedText},
        BrokenDownload{"NotFound", Response::Mode::Complete, 404, false, nullptr, NotFoundText},
        BrokenDownload{"WrongDigest", Response::Mode::Complete, 200, true, nullptr, DamagedText},
        BrokenDownload{"CannotOpen", Response::Mode::Complete, 200, false, "1.2.0.dmg.tmp", WriteFailedText},
        BrokenDownload{"CannotRename", Response::Mode::Complete, 200, false, "1.2.0.dmg", WriteFailedText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationUpdaterTest, AFailedCheckFallsBackToTheNewestCompleteImage)
{
    for (const char* name :
         {"1.0.0.dmg", "1.2.0.dmg", "1.10.0.dmg", "1.11.0.dmg.tmp", "zzz.dmg", "notes.txt"}) {
        touch(QLatin1String(name));
    }
    m_server.serve(ReleaseFeed, LoopbackHttpServer::status(404));
    QSignalSpy cached(m_updater.get(), &ApplicationUpdater::showCachedInfo);
    QSignalSpy latest(m_updater.get(), &ApplicationUpdater::latestVersionChanged);

    EXPECT_EQ(check(), ApplicationUpdater::InstallUpdate);
    EXPECT_EQ(cached.count(), 1);
    EXPECT_EQ(latest.count(), 0);
    EXPECT_EQ(m_updater->latestVersion(), QStringLiteral("1.10.0"));
    m_updater->installUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_installed, QStringList{QDir(m_folder).absoluteFilePath(QStringLiteral("1.10.0.dmg"))});
}

// 1.0.0 is complete but not newer than the running version, and 1.5.0 is newer but partial. With
// neither usable the check ends without an offer.
TEST_F(ApplicationUpdaterTest, AFailedCheckIgnoresPartialAndOlderImages)
{
    touch(QStringLiteral("1.0.0.dmg"));
    touch(QStringLiteral("1.5.0.dmg.tmp"));
    m_server.serve(ReleaseFeed, LoopbackHttpServer::status(404));
    QSignalSpy cached(m_updater.get(), &ApplicationUpdater::showCachedInfo);

    EXPECT_EQ(check(), ApplicationUpdater::CheckForUpdate);
    EXPECT_EQ(cached.count(), 0);
}

TEST_F(ApplicationUpdaterTest, CancellingRemovesThePartialImageAndLooksForNothing)
{
    serveFeed({offer(QStringLiteral("1.2.0"))});
    Response stalled = LoopbackHttpServer::ok(m_image);
    stalled.mode = Response::Mode::Stall;
    stalled.partBytes = 1000;
    m_server.serve("/images/1.2.0.dmg", stalled);
    // A complete, newer image to which a failed check would fall back. It has to stay in the
    // folder, but cancelling must not offer it.
    touch(QStringLiteral("1.5.0.dmg"));
    ASSERT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    QSignalSpy errors(m_updater.get(), &ApplicationUpdater::error);
    QSignalSpy cached(m_updater.get(), &ApplicationUpdater::showCachedInfo);

    m_updater->downLoadUpdate();
    // Cancelling before the partial file exists would not show that it gets removed. The long
    // stall time-out from SetUp() keeps the request open until then.
    ASSERT_TRUE(OmbrelTest::waitFor([this] { return QFile::exists(m_folder + "/1.2.0.dmg.tmp"); }));
    m_updater->cancelDownload();
    settle();

    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), CanceledText);
    EXPECT_EQ(cached.count(), 0);
    EXPECT_EQ(m_updater->updateState(), ApplicationUpdater::CheckForUpdate);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("1.5.0.dmg")});
}

// Only a version followed by ".dmg" or ".dmg.tmp" counts as the updater's own file, so
// "holiday.dmg" stays despite its ending.
TEST_F(ApplicationUpdaterTest, ClearingTheCacheRemovesOnlyTheUpdatersFiles)
{
    for (const char* name : {"1.2.0.dmg", "1.3.0.dmg.tmp", "notes.txt", "holiday.dmg"}) {
        touch(QLatin1String(name));
    }
    m_updater->clearCache();

    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("holiday.dmg"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(m_updater->updateState(), ApplicationUpdater::CheckForUpdate);
}

TEST_F(ApplicationUpdaterTest, ValidationModeChecksTheTestFeed)
{
    m_server.serve(TestFeed, LoopbackHttpServer::ok(feed({offer(QStringLiteral("1.2.0"))}), "text/xml"));
    QSignalSpy modes(m_updater.get(), &ApplicationUpdater::validationModeChanged);

    m_updater->setValidatationMode(true);
    // Setting the same value again must not send a second signal.
    m_updater->setValidatationMode(true);
    EXPECT_EQ(modes.count(), 1);
    EXPECT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    EXPECT_EQ(m_server.requestsFor(TestFeed), 1);
    EXPECT_EQ(m_server.requestsFor(ReleaseFeed), 0);
}

// latestVersion() is empty after the reset although no signal told of it, so whoever calls reset()
// has to refresh by itself.
TEST_F(ApplicationUpdaterTest, ResetForgetsTheOfferWithoutAnySignal)
{
    serveFeed({offer(QStringLiteral("1.2.0"))});
    ASSERT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    QSignalSpy latest(m_updater.get(), &ApplicationUpdater::latestVersionChanged);
    QSignalSpy states(m_updater.get(), &ApplicationUpdater::updateStateChanged);

    m_updater->reset();
    EXPECT_EQ(latest.count() + states.count(), 0);
    EXPECT_TRUE(m_updater->latestVersion().isEmpty());
    EXPECT_EQ(m_updater->updateState(), ApplicationUpdater::CheckForUpdate);
    // After a reset the same version is news again.
    EXPECT_EQ(check(), ApplicationUpdater::DownloadUpdate);
    // The spy has been counting since before the reset, so the one signal comes from the check
    // that followed it.
    EXPECT_EQ(latest.count(), 1);
}

// Each row of the error-text table, by the network layer's error code; every code the
// table does not name (0 and 400 among them) reads as an unknown network error.
TEST(ApplicationUpdaterErrorTexts, EveryCodeHasTheTextOfItsRow)
{
    const struct
    {
        QList<int> codes;
        QString text;
    } rows[] = {
        {{1, 2, 3, 6, 8, 9, 101, 102, 103}, ConnectFailedText},
        {{4, 104}, TimedOutText},
        {{5}, CanceledText},
        {{7, 301, 302, 399, 401, 402, 403}, ServerBusyText},
        {{105, 201, 202, 204}, ProxyAuthenticationText},
        {{203, 205, 206, 207}, NotFoundText},
    };
    QMap<int, QString> expected;
    for (const auto& row : rows) {
        for (int code : row.codes) {
            expected.insert(code, row.text);
        }
    }
    // Collects the codes to test: the two extra ones, all that the installed Qt declares and all
    // in the rows. A code that a newer Qt adds is thus tested as well and has to give the unknown
    // text until it gets a row.
    std::set<int> codes{0, 400};
    const QMetaEnum errors = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    for (int i = 0; i < errors.keyCount(); ++i) {
        codes.insert(errors.value(i));
    }
    for (int code : expected.keys()) {
        codes.insert(code);
    }
    for (int code : codes) {
        // Codes without a row fall back to UnknownText here. The cast is needed because the set
        // holds plain numbers, some of which may have no enumerator.
        EXPECT_EQ(ApplicationUpdater::errorText(static_cast<QNetworkReply::NetworkError>(code)),
                  expected.value(code, UnknownText))
            << "code " << code;
    }
}

// Parts are compared as numbers, so 1.10 is greater than 1.9 because 10 exceeds 9. A missing part
// weighs no more than zero: 1.2.0 is not greater than 1.2, but 1.2.1 is. Equal versions are not
// greater, and a version with a non-numeric part such as 1.2.a gives false on either side.
TEST(ApplicationUpdaterVersions, CompareNumberByNumber)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool greater;
    };
    for (const Case& c :
         {Case{"1.10", "1.9", true}, Case{"1.2.0", "1.2", false}, Case{"1.2.1", "1.2", true},
          Case{"1.2.a", "1.2.0", false}, Case{"1.2.0", "1.2.a", false}, Case{"1.1.3", "1.1.3", false},
          Case{"2", "1.9.9", true}, Case{"1.2", "1.2.1", false}, Case{"0.9", "1.0", false}}) {
        EXPECT_EQ(
            ApplicationUpdater::isFirstGreaterThanSecond(QLatin1String(c.first), QLatin1String(c.second)),
            c.greater)
            << c.first << " > " << c.second;
    }
}

} // namespace
