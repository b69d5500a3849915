#include "EntryPoint.h"

#include "App/AppAnalytics.h"
#include "App/DataFolderLock.h"
#include "App/DataFolderLockKeeper.h"
#include "App/FileSystemKind.h"
#include "App/OnBoardingWizard.h"
#include "App/Ostrel3GuiApplication.h"
#include "App/ServiceLocator.h"
#include "App/TarnFirmware.h"
#include "AppSettings.h"
#include "ApplicationState.h"
#include "ApplicationUpdater.h"
#include "Configuration.h"
#include "GuiApplicationLink.h"
#include "LibraryLogs.h"
#include "Locations.h"
#include "LogMessageHandler.h"
#include "MixerLink/IMixerLink.h"
#include "Model/lobby/LobbyDeviceListModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/loudspeakers/FileService.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/NetworkLatencyReporter.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/mixer/AuxSendsModel.h"
#include "Model/mixer/DeviceViewModel.h"
#include "Model/mixer/DiscoveredDeviceListModel.h"
#include "Model/mixer/InstrumentCluster.h"
#include "Model/mixer/IoNexaDiscoveryThread.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/MixOutsModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/parameters/DeviceBuilder.h"
#include "NotificationReceiver.h"
#include "QDebugStream.h"
#include "QmlRegistration.h"
#include "QuitOnSignal.h"
#include "RawPicture.h"
#include "ScreenInfo.h"
#include "SettingsStoreFiles.h"
#include "StartNotice.h"
#include "common/NetworkTargets.h"

#include <QAbstractButton>
#include <QDir>
#include <QFont>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QPixmap>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlFileSelector>
#include <QQuickWindow>
#include <QScreen>
#include <QSplashScreen>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <clocale>
#include <iostream>
#include <memory>
#include <utility>

namespace Nestra {

namespace {

void writeShuttingDown()
{
    std::cout << "Shutting down" << std::endl;
}

QRect availableDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The first network manager loads the system's network plugins and starts their thread, some
// milliseconds of work the first frame need not wait for: they are loaded once the window has
// shown it, before a download or the analytics ask for them.
void loadNetworkPluginsAfterFirstFrame(QQuickWindow& window)
{
    auto loaded = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [loaded, connection] {
        QObject::disconnect(*connection);
        if (std::exchange(*loaded, true)) {
            return;
        }
        QTimer::singleShot(0, [] { const QNetworkAccessManager plugins; });
    });
}

// A mixer named in the network targets (MIXER_ADDRESS, MIXER_MODEL) is taken at once, as if
// the user had picked it in the lobby: its system ("Mixer" and the address; made the first
// time) is the start's, loaded and the mixer connected, or, when it cannot be loaded, the
// start's refusal the window tells. Unnamed, the application waits for the user.
void connectNamedMixer(LobbySystemListModel& systems)
{
    const QString address = QString::fromStdString(
        Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::MixerAddress, std::string()));
    if (address.isEmpty()) {
        return;
    }
    const QString model =
        QString::fromStdString(Ombrel::NetworkTargets::text(Ombrel::NetworkTarget::MixerModel, "rivoc"));
    // Both name a file and a peer: anything but a plain IPv4 address and a known model is
    // refused before the lobby sees it.
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol) {
        qWarning().noquote()
            << QStringLiteral("Ignoring the mixer address \"%1\": not an IPv4 address").arg(address);
        return;
    }
    if (MixerModel::rivoModelFromString(model) == MixerModel::RIVONone) {
        qWarning().noquote()
            << QStringLiteral("Ignoring the mixer at %1: unknown mixer model \"%2\"").arg(address, model);
        return;
    }
    systems.takeUpNamedMixer(address, model);
}

// Shows a window of the start (the log was told); true when the user chose to go on.
bool showNotice(StartNotice& notice, const StartupOptions& options)
{
    if (options.startNoticeShown) {
        QTimer::singleShot(0, &notice, [&notice, &options] { options.startNoticeShown(notice); });
    }
    notice.exec();
    const QAbstractButton* going = notice.continueButton();
    return going && notice.clickedButton() == going;
}

} // namespace

void useApplicationFont()
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Helvetica"));
    font.setStyle(QFont::StyleNormal);
    QGuiApplication::setFont(font);
}

int runApplication(int& argc, char** argv, const StartupOptions& options)
{
    // Logging and the standard text streams into the log come first: the application
    // object starts the device framework, which already writes to standard output.
    qInstallMessageHandler(logMessageHandler);
    const LibraryLogRouting libraryLogs;
    QDebugStream outputRedirection(std::cout, QtInfoMsg);
    QDebugStream errorRedirection(std::cerr, QtWarningMsg);

    // The data folder is this run's alone before anything reads or writes there, and stays so
    // until everything is gone: the application object's children (the analytics service)
    // store their lists as it ends.
    DataFolderLock dataFolderLock(applicationDataFolder());
    const bool unguarded = dataFolderLock.state() == DataFolderLock::State::Failed;
    if (unguarded) {
        // A folder that cannot be locked (a file system without locks) may still be used, once
        // the user knows.
        qWarning().noquote() << StartNotice::logText(StartNotice::Kind::Unguarded, dataFolderLock.folder(),
                                                     dataFolderLock.error());
    }

    // 1. The application object; its construction starts the device framework.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    Ostrel3::Ostrel3GuiApplication application(argc, argv, writeShuttingDown);
    // Qt adopts the user's locale for the C library; numbers in texts, files and on the
    // wire are always written and read the C way.
    std::setlocale(LC_NUMERIC, "C");

    // 2. Names that select the settings store.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Configuration::OrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(Configuration::OrganizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(Configuration::ApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Configuration::ApplicationVersion));

    // Another run holds the data folder: nothing of this one's is made.
    if (dataFolderLock.state() == DataFolderLock::State::HeldElsewhere) {
        qCritical().noquote() << StartNotice::logText(StartNotice::Kind::AlreadyRunning,
                                                      dataFolderLock.folder());
        StartNotice notice(StartNotice::Kind::AlreadyRunning, dataFolderLock.folder());
        showNotice(notice, options);
        return AlreadyRunningStatus;
    }
    if (unguarded) {
        StartNotice notice(StartNotice::Kind::Unguarded, dataFolderLock.folder(), dataFolderLock.error());
        if (!showNotice(notice, options)) {
            return 0;
        }
    }
    // A file of a store that is not a plain file (the organisation's and the system's included)
    // would be left out of every reading, and the store itself would refuse every write, without
    // the user learning why: each is looked at before the first reading, never opened, and named.
    for (const SettingsStoreFiles& store : SettingsStoreFiles::everyStore()) {
        const QList<SettingsStoreFiles::NotPlain> notPlain = store.notPlain();
        if (notPlain.isEmpty()) {
            continue;
        }
        const SettingsStoreFiles::NotPlain& file = notPlain.first();
        qCritical().noquote() << StartNotice::logText(StartNotice::Kind::SettingsNotPlain, file.path,
                                                      file.kind);
        StartNotice notice(StartNotice::Kind::SettingsNotPlain, file.path, file.kind);
        showNotice(notice, options);
        return SettingsNotPlainStatus;
    }
    // The lock file stays findable while the run lasts, whatever removes it.
    const DataFolderLockKeeper lockKeeper(dataFolderLock, fileSystemKindOf(dataFolderLock.folder()));

    // 3. The splash screen at 70 % of its 1024 x 768 drawing, centred on the available desktop
    // (its origin not added). The picture is stored at that size, smoothly scaled already, so
    // that nothing is scaled before the window shows, and as plain pixels, so that nothing is
    // decoded either; its PNG stands in should those be unreadable.
    QString splashError;
    QPixmap splashImage =
        QPixmap::fromImage(RawPicture::read(QStringLiteral(":/Icons/Splashscreen.pixels"), &splashError));
    if (splashImage.isNull()) {
        qWarning().noquote() << splashError;
        splashImage = QPixmap(QStringLiteral(":/Icons/Splashscreen.png"));
    }
    QSplashScreen splash(splashImage);
    const QRect desktop = availableDesktop();
    splash.move(desktop.width() / 2 - splash.width() / 2, desktop.height() / 2 - splash.height() / 2);
    splash.show();
    QCoreApplication::processEvents();

    // 4. From here on SIGTERM and SIGINT end the run through the shutdown below.
    QuitOnSignal quitOnSignal;

    // 5. Folders.
    createApplicationFolders();

    // 6. The long-lived objects, in creation order; they are destroyed in reverse.
    DeviceBuilder deviceBuilder;
    TraveskInformation systemInformation(&deviceBuilder);
    MixerModel mixerModel(options.mixerLinkTimings);
    SpeakersModeModel speakers(&systemInformation);
    FileService fileService(speakers);
    ApplicationState applicationState(&speakers, &fileService);
    applicationState.setApplicationLink(std::make_unique<GuiApplicationLink>());
    auto* serviceLocator =
        new ServiceLocator(&mixerModel, &application, &speakers, &applicationState, &fileService);
    // Without the lock, what another run may still be writing in the folder stays.
    LobbySystemListModel* systemsList = LobbySystemListModel::instance(
        &mixerModel, &speakers,
        unguarded ? LobbySystemFolders::Use::Unguarded : LobbySystemFolders::Use::Sole);
    DeviceViewModel deviceView(&mixerModel);
    AuxSendsModel auxSends(&mixerModel);
    MediaPlayer mediaPlayer(&mixerModel);
    MasterAux masterAux(mixerModel, speakers);
    MixOutsModel mixOuts(mixerModel, speakers);
    NetworkLatencyReporter latencyReporter;
    AppSettings appSettings;
    ScreenInfo screenInfo;
    InstrumentCluster instrumentCluster;
    IoNexaDiscoveryThread ioNexaDiscovery(mixerModel, speakers);
    DiscoveredDeviceListModel* discoveredDevices = DiscoveredDeviceListModel::instance(&application);
    TarnFirmware firmware(&speakers, &fileService, &application);
    LobbyDeviceListModel* lobbyDevices = LobbyDeviceListModel::instance(&application);
    AppAnalytics* analytics = AppAnalytics::getInstance(&application);
    analytics->setTrackingID(QString::fromLatin1(Configuration::AnalyticsTrackingId));
    application.SetLatencyReporter(&latencyReporter);
    OnBoardingWizard* onBoardingWizard = OnBoardingWizard::instance();

    // 7. Connections between them.
    // The guided tour: a dropped mixer closes its tip; its steps open the mixer's pages.
    QObject::connect(mixerModel.mixerLink(), &IMixerLink::disconnectedChanged, onBoardingWizard,
                     &OnBoardingWizard::handleMixerDisconnect);
    QObject::connect(onBoardingWizard, &OnBoardingWizard::currentStepChanged, &mixerModel,
                     &MixerModel::handleOnboardingStep);
    QObject::connect(onBoardingWizard, &OnBoardingWizard::currentStepChanged, &instrumentCluster,
                     &InstrumentCluster::handleOnboardingStep);
    QObject::connect(&mixerModel, &MixerModel::selectedAuxIndexChanged, &mediaPlayer,
                     &MediaPlayer::setSelectedAuxIndex);
    QObject::connect(&fileService, &FileService::venueChanged, &speakers, &SpeakersModeModel::changedList);
    QObject::connect(&speakers, &SpeakersModeModel::changedList, &speakers,
                     &SpeakersModeModel::recheckAutomatch);
    QObject::connect(&fileService, &FileService::venueChanged, &speakers,
                     &SpeakersModeModel::recheckAutomatch);
    QObject::connect(&application, &Ostrel3::Ostrel3GuiApplication::closingOstrel3, serviceLocator,
                     &ServiceLocator::quitSlot);
    QObject::connect(&application, &Ostrel3::Ostrel3GuiApplication::gotFirmwareUpdateInfo, &firmware,
                     &TarnFirmware::updateFirmwareInfo);
    QObject::connect(serviceLocator, &ServiceLocator::aboutToQuit, &firmware, &TarnFirmware::cancelled);
    QObject::connect(&application, &Ostrel3::Ostrel3GuiApplication::stopFirmwareUpdate, &firmware,
                     &TarnFirmware::cancelled);
    QObject::connect(&application, &Ostrel3::Ostrel3GuiApplication::FWUPDTProgress, &firmware,
                     &TarnFirmware::progress, Qt::QueuedConnection);
    QObject::connect(&application, &Ostrel3::Ostrel3GuiApplication::FWUPDTCompleted, &firmware,
                     &TarnFirmware::completed, Qt::QueuedConnection);
    SpeakerListModel* venueSpeakers = speakers.venueSpeakers();
    SpeakerListModel* foundSpeakers = speakers.foundSpeakers();
    QObject::connect(venueSpeakers, &SpeakerListModel::NotifyListChanged, &applicationState,
                     &ApplicationState::setModelDirty);
    QObject::connect(venueSpeakers, &SpeakerListModel::NotifyModelChanged, &applicationState,
                     &ApplicationState::setModelDirty);
    for (SpeakerListModel* list : {venueSpeakers, foundSpeakers}) {
        QObject::connect(list, &SpeakerListModel::NotifyModelChanged, &speakers,
                         &SpeakersModeModel::recheckAutomatch);
        QObject::connect(list, &SpeakerListModel::NotifyListChanged, &speakers,
                         &SpeakersModeModel::recheckAutomatch);
        QObject::connect(list, &SpeakerListModel::countChanged, &speakers,
                         &SpeakersModeModel::recheckAutomatch);
    }
    QObject::connect(&ioNexaDiscovery, &IoNexaDiscoveryThread::updateSpeakerView, &speakers,
                     &SpeakersModeModel::updateFromIoNexa);

    // 8. and 9. The QML types and the engine.
    registerQmlTypes();
    QQmlApplicationEngine engine;
    // The engine's file selector looks for variant folders ("+platform") beside every file and
    // picture it loads, about 4 M instructions at start; the application has no such folder.
    delete QQmlFileSelector::get(&engine);
    serviceLocator->setEngine(&engine);

    // 10. Context properties.
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("desktopAvailableWidth"), desktop.width());
    context->setContextProperty(QStringLiteral("desktopAvailableHeight"), desktop.height());
    applicationState.setMixerModel(&mixerModel);
    emit applicationState.mixerModelChanged();
    ApplicationUpdater* updater =
        ApplicationUpdater::instance(g_downloadLocation + QStringLiteral("/Updates"),
                                     Configuration::testFeedUrl(), Configuration::releaseFeedUrl());
    const QString appVersion =
        QStringLiteral("Version: ") + QString::fromLatin1(Configuration::ApplicationVersion);
    const QString buildVersion = QStringLiteral("Build: ") + QString::fromLatin1(Configuration::BuildNumber);
    const bool showBuild = QString::fromLatin1(Configuration::ShowBuildFlag) != QLatin1String("0");
    context->setContextProperty(QStringLiteral("applicationUpdater"), updater);
    context->setContextProperty(QStringLiteral("screenInfo"), &screenInfo);
    context->setContextProperty(QStringLiteral("appVersion"), appVersion);
    context->setContextProperty(QStringLiteral("buildVersion"), buildVersion);
    context->setContextProperty(QStringLiteral("showBuild"), showBuild);
    context->setContextProperty(QStringLiteral("appState"), &applicationState);
    context->setContextProperty(QStringLiteral("fileService"), &fileService);
    context->setContextProperty(QStringLiteral("speakersModeModel"), &speakers);
    context->setContextProperty(QStringLiteral("speakerProducts"), speakers.products());
    context->setContextProperty(QStringLiteral("foundSpeakers"), foundSpeakers);
    context->setContextProperty(QStringLiteral("venueDevices"), venueSpeakers);
    context->setContextProperty(QStringLiteral("mainsLeftGroupModel"), speakers.mainsLeftGroup());
    context->setContextProperty(QStringLiteral("mainsRightGroupModel"), speakers.mainsRightGroup());
    context->setContextProperty(QStringLiteral("subsLeftGroupModel"), speakers.subsLeftGroup());
    context->setContextProperty(QStringLiteral("subsRightGroupModel"), speakers.subsRightGroup());
    context->setContextProperty(QStringLiteral("mixerModel"), &mixerModel);
    context->setContextProperty(QStringLiteral("deviceViewModel"), &deviceView);
    context->setContextProperty(QStringLiteral("auxSendModel"), &auxSends);
    context->setContextProperty(QStringLiteral("speakersModel"), &speakers);
    context->setContextProperty(QStringLiteral("traveskInfo"), &systemInformation);
    context->setContextProperty(QStringLiteral("tarnFirmware"), &firmware);
    context->setContextProperty(QStringLiteral("latencyReporter"), &latencyReporter);
    context->setContextProperty(QStringLiteral("onBoardingWizard"), onBoardingWizard);
    context->setContextProperty(QStringLiteral("discoveredDeviceListModel"), discoveredDevices);
    context->setContextProperty(QStringLiteral("lobbyDeviceListModel"), lobbyDevices);
    context->setContextProperty(QStringLiteral("appSettings"), &appSettings);
    context->setContextProperty(QStringLiteral("instrumentCluster"), &instrumentCluster);
    context->setContextProperty(QStringLiteral("mediaPlayer"), &mediaPlayer);
    context->setContextProperty(QStringLiteral("masterAux"), &masterAux);
    context->setContextProperty(QStringLiteral("mixOutModel"), &mixOuts);
    context->setContextProperty(QStringLiteral("ioNexaDiscoveryThread"), &ioNexaDiscovery);
    context->setContextProperty(QStringLiteral("lobbySystemListModel"), systemsList);
    context->setContextProperty(QStringLiteral("appAnalytics"), analytics);
    context->setContextProperty(QStringLiteral("showTestControls"), false);

    // 11. Font.
    useApplicationFont();

    // 12. and 13. Settings, and the splash screen for the scene to close.
    applicationState.readWapSettings();
    // The Wi-Fi pass phrase is stored in one place, the Wi-Fi store; one left in the
    // application's own store by an earlier version moves there.
    if (!applicationState.wapPwd().isEmpty()) {
        appSettings.setPassword(applicationState.wapPwd());
    } else if (!appSettings.password().isEmpty()) {
        applicationState.writeWapSettings(applicationState.wapSSID().isEmpty() ? appSettings.ssid()
                                                                               : applicationState.wapSSID(),
                                          appSettings.password());
    }
    applicationState.readSystemSettings();
    context->setContextProperty(QStringLiteral("splash"), &splash);

    // 14. The device definitions, behind the splash screen.
    QThread::msleep(static_cast<unsigned long>(qMax(0, options.definitionsLoadPauseMs)));
    systemInformation.initDevices();
    // The venue of the last run, now that offline loudspeakers can be built.
    applicationState.readCurrentFile();

    // 15. The main scene. Without a root object the run ends here.
    engine.load(options.mainScene);
    if (engine.rootObjects().isEmpty()) {
        return 0;
    }

    // 16. Connections to the scene.
    if (auto* mainWindow = qobject_cast<QWindow*>(engine.rootObjects().constFirst())) {
        QObject::connect(mainWindow, &QWindow::screenChanged, &screenInfo,
                         &ScreenInfo::onCurrentScreenChanged);
    }
    if (auto* sceneWindow = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        loadNetworkPluginsAfterFirstFrame(*sceneWindow);
    }
    QObject::connect(&applicationState, &ApplicationState::subscribeMetersChanged, &speakers,
                     &SpeakersModeModel::toggleAllDeviceSubscriptions);
    QObject::connect(&engine, &QQmlEngine::quit, &application, &QCoreApplication::quit);

    // 17. to 21. Threads, networking, drag thresholds and the platform event.
    ioNexaDiscovery.start(QThread::InheritPriority);
    auto notificationReceiver = std::make_unique<NotificationReceiver>();
    notificationReceiver->setGcmSenderId(QString::fromLatin1(Configuration::PushSenderId));
    notificationReceiver->init();
    application.StartNetworking(options.networkingStartDelayMs);
    QGuiApplication::styleHints()->setStartDragDistance(1);
    QGuiApplication::styleHints()->setStartDragTime(10);
    analytics->setSendInterval(5000);
    analytics->sendPlatformData();
    connectNamedMixer(*systemsList);

    if (options.sceneLoaded) {
        options.sceneLoaded(engine);
    }

    // 22. The event loop. Asked to end during start-up, it runs only to shut down.
    if (quitOnSignal.received()) {
        QMetaObject::invokeMethod(
            &application, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
    const int status = QCoreApplication::exec();

    // 23. Shutdown; what is left goes in reverse order of creation as the scope ends.
    delete serviceLocator;
    ioNexaDiscovery.setFinishedExecution(true);
    ioNexaDiscovery.quit();
    ioNexaDiscovery.wait();
    notificationReceiver.reset();
    return status;
}

} // namespace Nestra
