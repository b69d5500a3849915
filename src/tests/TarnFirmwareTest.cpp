#include "LoopbackFirmwareStore.h"
#include "LoudspeakerDeviceFixture.h"
#include "QtTestHelpers.h"

#include "App/TarnFirmware.h"
#include "Constants.h"
#include "Model/loudspeakers/FileDownloader.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "PrivateSettingsFile.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <boost/uuid/random_generator.hpp>

#include <functional>
#include <memory>

using Nestra::PrivateSettingsFile;
using Nestra::SpeakerModel;
using Nestra::TarnFirmware;
using Ombrel::AtomicFileWriter;
using OmbrelTest::LoopbackFirmwareStore;
using OmbrelTest::LoopbackHttpServer;
using OmbrelTest::waitFor;

namespace {

const QString problemText = QStringLiteral("Problem downloading firmware. Try again.");
const QString savingText = QStringLiteral("Problem saving the firmware on this computer. Try again.");

class TarnFirmwareTest : public LoudspeakerDeviceFixture
{
protected:
    void SetUp() override
    {
        LoudspeakerDeviceFixture::SetUp();
        m_speakers->initialize();
        ASSERT_TRUE(m_data.isValid());
        Nestra::FileService::setAppDataFolder(m_data.path());
        TarnFirmware::setSharedCheckCount(0);
        // Each case starts with no image stored before it, whatever ran earlier in this process.
        QFile::remove(PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication));
        m_service = startService(m_store.base());
    }

    void TearDown() override
    {
        AtomicFileWriter::clearFault();
        m_service.reset();
        for (SpeakerModel* speaker : m_found) {
            if (speaker) {
                speaker->setDevice(nullptr, false);
            }
        }
        Ombrel::NetworkTargets::clearOverrides();
        LoudspeakerDeviceFixture::TearDown();
    }

    // A service as the application makes it at start-up, aimed at a store.
    std::unique_ptr<TarnFirmware> startService(const QString& storeBase)
    {
        Ombrel::NetworkTargets::setOverride(Ombrel::NetworkTarget::FirmwareStoreUrl, storeBase.toStdString());
        auto service = std::make_unique<TarnFirmware>(m_speakers.get());
        service->setDelays(50, 50);
        m_messages.clear();
        QObject::connect(service.get(), &TarnFirmware::message,
                         [this](const QString& text) { m_messages.append(text); });
        return service;
    }

    // A found loudspeaker of a full-range model running a firmware version.
    SpeakerModel* Find(const QString& firmware)
    {
        m_devices.push_back(NewDevice());
        const boost::uuids::uuid key = boost::uuids::random_generator()();
        SpeakerModel* speaker = m_speakers->onDeviceCreated(m_devices.back().get(), "VelkTarnF1", &key);
        speaker->setFWVersion(firmware);
        m_found.emplace_back(speaker);
        return speaker;
    }

    // Checks the store and waits until the service has nothing more to fetch.
    void check(TarnFirmware& service)
    {
        service.checkForCurrentFirmware();
        ASSERT_TRUE(waitFor([&service] {
            return service.versionDownloader().isIdle() && service.digestDownloader().isIdle() &&
                   service.imageDownloader().isIdle() && service.status() != TarnFirmware::InitDownload;
        }));
        OmbrelTest::runEventsFor(100); // queued reports that might still follow
    }

    QByteArray storedImage() const
    {
        QFile file(m_service->localImagePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString storedSetting(const char* key)
    {
        QSettings settings(speakerSettingsOrganization, speakerSettingsApplication);
        return settings.value(QStringLiteral("Firmware/") + QLatin1String(key)).toString();
    }

    QTemporaryDir m_data;
    LoopbackFirmwareStore m_store;
    std::unique_ptr<TarnFirmware> m_service;
    QStringList m_messages;
    std::vector<QPointer<SpeakerModel>> m_found;
};

TEST_F(TarnFirmwareTest, ANewerVersionIsDownloadedCheckedKeptAndOffered)
{
    SpeakerModel* older = Find(QStringLiteral("1.9"));
    SpeakerModel* same = Find(QStringLiteral("1.10"));
    SpeakerModel* newer = Find(QStringLiteral("1.11"));
    const QByteArray image(3000, '\x5a');
    m_store.publish(" 1.10 \r\n", image);
    // The digest as some stores write it: upper case, blanks around it.
    m_store.serveDigest(
        LoopbackHttpServer::ok("  " + LoopbackFirmwareStore::digestOf(image).toUpper() + "\r\n"));
    QSignalSpy shown(m_service.get(), &TarnFirmware::showMessage);

    check(*m_service);
    EXPECT_EQ(m_messages,
              (QStringList{"Trying to connect to server ...", "Checking for firmware update  ..."}));
    EXPECT_EQ(m_service->cloudVersion(), QStringLiteral("1.10"));
    EXPECT_EQ(m_service->storedVersion(), QStringLiteral("1.10"));
    EXPECT_EQ(m_service->status(), TarnFirmware::Download);
    EXPECT_EQ(storedImage(), image);
    EXPECT_EQ(storedSetting("Version"), QStringLiteral("1.10"));
    EXPECT_EQ(storedSetting("MD5"), QString::fromLatin1(LoopbackFirmwareStore::digestOf(image)));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.last().at(0).toBool());
    // Only the offered version itself is up to date; any other is offered the image.
    EXPECT_EQ(older->spkFirmStatus(), TarnFirmware::NotUpdated);
    EXPECT_EQ(same->spkFirmStatus(), TarnFirmware::UpTodate);
    EXPECT_EQ(newer->spkFirmStatus(), TarnFirmware::NotUpdated);
    EXPECT_EQ(SpeakerModel::cldVersion(), QStringLiteral("1.10"));

    // The same version again, after a restart: nothing is fetched but the version.
    m_service = startService(m_store.base());
    older->setupdateChecked(true);
    EXPECT_TRUE(m_service->readFirmwareSettings());
    EXPECT_EQ(m_service->storedVersion(), QStringLiteral("1.10"));
    // Before any store contact the loudspeakers are measured against the stored image.
    EXPECT_EQ(m_service->cloudVersion(), QStringLiteral("1.10"));
    EXPECT_EQ(older->spkFirmStatus(), TarnFirmware::NotUpdated);
    EXPECT_FALSE(older->updateChecked());
    EXPECT_EQ(same->spkFirmStatus(), TarnFirmware::UpTodate);
    QSignalSpy hidden(m_service.get(), &TarnFirmware::showMessage);
    check(*m_service);
    EXPECT_EQ(m_messages.last(), QStringLiteral("Already up to date  ..."));
    EXPECT_EQ(m_service->status(), TarnFirmware::None);
    EXPECT_EQ(m_store.digestRequests(), 1);
    EXPECT_EQ(m_store.imageRequests(), 1);
    ASSERT_TRUE(waitFor([&hidden] { return !hidden.isEmpty() && !hidden.last().at(0).toBool(); }));
    // The line is shown by the check and stays until the hiding delay has passed: weighing the
    // rows again on the version's arrival does not hide it.
    QList<bool> shownThenHidden;
    for (const QList<QVariant>& emitted : hidden) {
        shownThenHidden << emitted.at(0).toBool();
    }
    EXPECT_EQ(shownThenHidden, (QList<bool>{true, false}));

    // The same version with the local image gone: digest and image are fetched again.
    ASSERT_TRUE(QFile::remove(m_service->localImagePath()));
    check(*m_service);
    EXPECT_EQ(m_store.digestRequests(), 2);
    EXPECT_EQ(m_store.imageRequests(), 2);
    EXPECT_EQ(storedImage(), image);
}

// A version text other than the stored one is another image, also when it would not count as
// newer by its numbers; each loudspeaker is up to date only with exactly the offered text.
TEST_F(TarnFirmwareTest, OnlyTheExactOfferedVersionIsUpToDate)
{
    const struct
    {
        QString firmware;
        TarnFirmware::SpkFrmStatus status;
    } rows[] = {
        {QStringLiteral("1.0.3-rc1"), TarnFirmware::NotUpdated},
        {QStringLiteral("1.0.3-rc2"), TarnFirmware::UpTodate},
        {QStringLiteral("1.0.3"), TarnFirmware::NotUpdated},
        {QStringLiteral("1.0.3.0"), TarnFirmware::NotUpdated},
        {QStringLiteral("1.0.4"), TarnFirmware::NotUpdated},
    };
    std::vector<SpeakerModel*> speakers;
    for (const auto& row : rows) {
        speakers.push_back(Find(row.firmware));
    }
    m_store.publish("1.0.3-rc1", QByteArray(700, '1'));
    check(*m_service);
    ASSERT_EQ(m_service->storedVersion(), QStringLiteral("1.0.3-rc1"));

    const QByteArray candidate(700, '2');
    m_store.publish("1.0.3-rc2", candidate);
    check(*m_service);
    EXPECT_EQ(m_messages.last(), QStringLiteral("Checking for firmware update  ..."));
    EXPECT_EQ(m_store.imageRequests(), 2);
    EXPECT_EQ(m_service->storedVersion(), QStringLiteral("1.0.3-rc2"));
    EXPECT_EQ(storedImage(), candidate);
    for (std::size_t index = 0; index < speakers.size(); ++index) {
        EXPECT_EQ(speakers[index]->spkFirmStatus(), rows[index].status) << rows[index].firmware.toStdString();
    }
}

struct Failure
{
    const char* name;
    std::function<QString(LoopbackFirmwareStore&)> arrange; // gives the store's base address
    TarnFirmware::Status status;
    QStringList messages; // among the page's lines
};

// Every failure to get a newer image gives the page its text and keeps the previous image with
// its version and digest.
TEST_F(TarnFirmwareTest, FailuresKeepThePreviousImage)
{
    const QByteArray previous(1000, '\x01');
    m_store.publish("1.0", previous);
    check(*m_service);
    ASSERT_EQ(m_service->storedVersion(), QStringLiteral("1.0"));
    const QString previousDigest = QString::fromLatin1(LoopbackFirmwareStore::digestOf(previous));

    const QByteArray newer(4000, '\x02');
    const QString speakerStore =
        PrivateSettingsFile::storeOf(speakerSettingsOrganization, speakerSettingsApplication);
    const std::string storeName = QFileInfo(speakerStore).fileName().toStdString();
    const std::string imageName = QFileInfo(m_service->localImagePath()).fileName().toStdString();
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const Failure failures[] = {
        {"unreachable store",
         [](LoopbackFirmwareStore&) { return QStringLiteral("http://127.0.40.1:1/tarn/"); },
         TarnFirmware::RetryDownload,
         {"Failed to connect to server. Please check your internet connection and try again."}},
        {"digest mismatch",
         [&](LoopbackFirmwareStore& store) {
             store.publish("2.0", newer);
             store.serveDigest(LoopbackHttpServer::ok(LoopbackFirmwareStore::digestOf("something else")));
             return store.base();
         },
         TarnFirmware::Error,
         {problemText}},
        {"cut-short image",
         [&](LoopbackFirmwareStore& store) {
             store.publish("2.0", newer);
             LoopbackHttpServer::Response cut = LoopbackHttpServer::ok(newer);
             cut.mode = LoopbackHttpServer::Response::Mode::CutShort;
             cut.partBytes = 1500;
             store.serveImage(cut);
             return store.base();
         },
         TarnFirmware::Error,
         {problemText}},
        {"image missing on the store",
         [&](LoopbackFirmwareStore& store) {
             store.publish("2.0", newer);
             store.serveImage(LoopbackHttpServer::status(404));
             return store.base();
         },
         TarnFirmware::Error,
         {"The content requested was not found in the remote server. Please contact customer care.",
          problemText}},
        {"web page for a digest",
         [&](LoopbackFirmwareStore& store) {
             store.publish("2.0", newer);
             store.serveDigest(LoopbackHttpServer::ok("<html><body>moved</body></html>", "text/html"));
             return store.base();
         },
         TarnFirmware::Error,
         {problemText}},
        // A whole, checked image on a disk that fails: neither the settings store (which also
        // holds the pass phrase and the current venue) nor the image may be left half written.
        {"settings store on a full disk",
         [&](LoopbackFirmwareStore& store) {
             store.publish("2.0", newer);
             AtomicFileWriter::injectFault({storeName, AtomicFileWriter::Step::Write, 10});
             return store.base();
         },
         TarnFirmware::Error,
         {savingText}},
        {"image on a disk that fails its flush",
         [&](LoopbackFirmwareStore& store) {
             store.publish("2.0", newer);
             AtomicFileWriter::injectFault({imageName, AtomicFileWriter::Step::Sync});
             return store.base();
         },
         TarnFirmware::Error,
         {savingText}},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const QByteArray storeBefore = contents(speakerStore);
        m_service = startService(failure.arrange(m_store));
        check(*m_service);
        EXPECT_EQ(m_service->status(), failure.status);
        for (const QString& text : failure.messages) {
            EXPECT_TRUE(m_messages.contains(text)) << m_messages.join(QLatin1Char('|')).toStdString();
        }
        AtomicFileWriter::clearFault();
        if (QString::fromLatin1(failure.name).contains(QLatin1String("settings"))) {
            EXPECT_EQ(contents(speakerStore), storeBefore);
        }
        EXPECT_EQ(storedImage(), previous);
        EXPECT_EQ(storedSetting("Version"), QStringLiteral("1.0"));
        EXPECT_EQ(storedSetting("MD5"), previousDigest);
        EXPECT_TRUE(m_service->readFirmwareSettings());
        EXPECT_EQ(m_service->storedVersion(), QStringLiteral("1.0"));
        EXPECT_EQ(m_service->digest(), previousDigest);
    }
}

TEST_F(TarnFirmwareTest, TheVersionIsStoredOnlyOnceTheImageIsWritten)
{
    // Something in the image's place that cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(m_service->localImagePath()));
    m_store.publish("3.0", QByteArray(500, 'i'));
    QSignalSpy stored(m_service.get(), &TarnFirmware::storedVersionChanged);
    check(*m_service);
    EXPECT_EQ(m_service->status(), TarnFirmware::Error);
    EXPECT_EQ(m_messages.last(), QStringLiteral("Problem saving the firmware on this computer. Try again."));
    EXPECT_TRUE(m_service->storedVersion().isEmpty());
    EXPECT_EQ(stored.count(), 0);
    EXPECT_TRUE(storedSetting("Version").isEmpty());
    EXPECT_TRUE(storedSetting("MD5").isEmpty());
}

TEST_F(TarnFirmwareTest, TheVersionTextIsCleanedAndAWebPageIgnored)
{
    const QByteArray image(200, 'v');
    m_store.publish("1.0", image);
    check(*m_service);
    ASSERT_EQ(m_service->storedVersion(), QStringLiteral("1.0"));

    const struct
    {
        QByteArray body;
        QString cloud;
    } rows[] = {
        // A page or nothing: the stored version stands in.
        {"<html><head></head><body>Not here</body></html>", QStringLiteral("1.0")},
        {"<HTML>moved</HTML>", QStringLiteral("1.0")},
        {"", QStringLiteral("1.0")},
        // Each of these is then downloaded and stored in turn.
        {QByteArray("2.0\0garbage", 11), QStringLiteral("2.0")},
        {" 1 0 2\n", QStringLiteral("102")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body.toStdString());
        m_store.serveVersion(LoopbackHttpServer::ok(row.body, "text/plain"));
        check(*m_service);
        EXPECT_EQ(m_service->cloudVersion(), row.cloud);
    }
}

// A cancelled check reports nothing more, and a report that was on its way when a check began
// again does not end the new one.
TEST_F(TarnFirmwareTest, CancelledAndRestartedChecksIgnoreEarlierReports)
{
    LoopbackHttpServer::Response stall = LoopbackHttpServer::ok("2.0");
    stall.mode = LoopbackHttpServer::Response::Mode::Stall;
    m_store.serveVersion(stall);
    m_service->versionDownloader().setStallTimeout(200);
    m_service->checkForCurrentFirmware();
    ASSERT_TRUE(waitFor([this] { return m_store.versionRequests() == 1; }));
    m_service->cancelled();
    EXPECT_EQ(m_service->status(), TarnFirmware::None);
    OmbrelTest::runEventsFor(400);
    EXPECT_EQ(m_service->status(), TarnFirmware::None);
    EXPECT_EQ(m_messages, QStringList{"Trying to connect to server ..."});

    m_service->checkForCurrentFirmware();
    ASSERT_TRUE(waitFor([this] { return m_store.versionRequests() == 2; }));
    emit m_service->versionDownloader().finished(true); // as if queued before the restart
    OmbrelTest::runEventsFor(50);
    EXPECT_EQ(m_service->status(), TarnFirmware::InitDownload);
    EXPECT_EQ(m_store.digestRequests(), 0);
}

// A cancel that comes just after a download ended, with its report still on the way, ends the
// check all the same.
TEST_F(TarnFirmwareTest, ACancelRightAfterADownloadEndedStopsTheCheck)
{
    m_store.publish("2.0", QByteArray(100, 'c'));
    Nestra::FileDownloader& version = m_service->versionDownloader();
    // Runs before the service's own (queued) handling of the same report.
    QObject::connect(&version, &Nestra::FileDownloader::finished, m_service.get(),
                     [this](bool) { m_service->cancelled(); });
    m_service->checkForCurrentFirmware();
    ASSERT_TRUE(waitFor([&version] { return version.isIdle(); }));
    OmbrelTest::runEventsFor(200);
    EXPECT_EQ(m_service->status(), TarnFirmware::None);
    EXPECT_EQ(m_store.digestRequests(), 0);
    EXPECT_EQ(m_messages, QStringList{"Trying to connect to server ..."});
}

TEST_F(TarnFirmwareTest, WithoutStoredVersionAFailedVersionDownloadAsksForARetry)
{
    m_store.serveVersion(LoopbackHttpServer::ok("", "text/plain"));
    check(*m_service);
    EXPECT_EQ(m_service->status(), TarnFirmware::RetryDownload);
    EXPECT_EQ(m_store.digestRequests(), 0);
}

// Answers count only for an update run that asked for them: not for a status the page set.
TEST_F(TarnFirmwareTest, AnAnswerWithoutAnUpdateRunStartsNothing)
{
    for (const TarnFirmware::Status status : {TarnFirmware::None, TarnFirmware::Upload}) {
        m_service->setStatus(status);
        m_service->updateFirmwareInfo(nullptr, true);
        EXPECT_EQ(m_service->status(), status);
    }
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(TarnFirmwareTest, AnUpdateWithoutLinksAsksForARetryAndNamesTheLoudspeakers)
{
    m_service->updateAllFoundSpeakers(); // nobody found
    EXPECT_EQ(m_service->status(), TarnFirmware::RetryUpload);
    EXPECT_TRUE(m_service->deviceMessages().isEmpty());

    SpeakerModel* first = Find(QStringLiteral("1.0"));
    SpeakerModel* second = Find(QStringLiteral("1.0"));
    m_service->updateAllFoundSpeakers();
    EXPECT_EQ(m_service->status(), TarnFirmware::RetryUpload);
    EXPECT_EQ(m_service->deviceMessages(), (QStringList{"Unable to establish link for " + first->name(),
                                                        "Unable to establish link for " + second->name()}));
    m_service->clearMessages();
    EXPECT_TRUE(m_service->deviceMessages().isEmpty());
}

// The number of ticked loudspeakers: the page sets it, completions and loudspeakers that leave
// during an update lower it.
TEST_F(TarnFirmwareTest, TheCheckCountFollowsTicksCompletionsAndDepartures)
{
    QSignalSpy counts(m_service.get(), &TarnFirmware::checkCountChanged);
    m_service->setCheckCount(3);
    m_service->setCheckCount(-1);
    EXPECT_EQ(m_service->checkCount(), 3);
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.at(1).at(0).toInt(), 3);

    m_service->completed(0, true); // the end of the whole run
    EXPECT_EQ(m_service->checkCount(), 3);
    m_service->completed(0, false);
    EXPECT_EQ(m_service->checkCount(), 2);

    // A loudspeaker that leaves while being updated lowers it through the system model.
    SpeakerModel* updating = Find(QStringLiteral("1.0"));
    SpeakerModel* idle = Find(QStringLiteral("1.0"));
    updating->setFrmUpdateOfflineSpkStatus(true);
    QSignalSpy systemCounts(m_speakers.get(), &Nestra::SpeakersModeModel::checkCountChanged);
    m_speakers->deviceWentOffline(idle);
    EXPECT_EQ(systemCounts.count(), 0);
    m_speakers->deviceWentOffline(updating);
    ASSERT_EQ(systemCounts.count(), 1);
    EXPECT_EQ(systemCounts.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(waitFor([this] { return m_service->checkCount() == 1; }));

    TarnFirmware::setSharedCheckCount(0);
    SpeakerModel* another = Find(QStringLiteral("1.0"));
    another->setFrmUpdateOfflineSpkStatus(true);
    m_speakers->deviceWentOffline(another);
    EXPECT_EQ(systemCounts.count(), 1) << "a count of 0 stays";

    m_service->cancelled();
    EXPECT_EQ(m_service->checkCount(), 0);
    EXPECT_EQ(m_service->status(), TarnFirmware::None);
}

TEST_F(TarnFirmwareTest, PlaceholdersStayOnlyForLoudspeakersFoundAgain)
{
    SpeakerModel* back = Find(QStringLiteral("1.0"));
    SpeakerModel* gone = Find(QStringLiteral("1.0"));
    const QUuid backKey = back->getKey();
    for (SpeakerModel* speaker : {back, gone}) {
        speaker->setFrmUpdateOfflineSpkStatus(true);
        m_speakers->deviceWentOffline(speaker);
    }
    Nestra::SpeakerListModel* list = m_service->tarnDevices();
    ASSERT_EQ(list->count(), 2);
    // The first one answers again: a found loudspeaker with its key and model.
    SpeakerModel* again = Find(QStringLiteral("1.0"));
    again->setKey(backKey);
    list->remove(again); // leave the placeholder alone in the list, as before the match
    SpeakerModel* placeholderBack = list->deviceAt(0);
    ASSERT_EQ(placeholderBack->getKey(), backKey);

    m_service->clearFirmwareList();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->deviceAt(0), placeholderBack);
    EXPECT_EQ(placeholderBack->spkFirmStatus(), TarnFirmware::NotUpdated);
}

} // namespace
