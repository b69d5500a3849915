// The lobby and the connect-to-mixer wizard, end to end: the whole application, started as the
// product starts on a virtual X server in a data folder of its own, on a first run. The fake
// mixer listens on 127.0.143.10 and answers the mixer discovery there; the network targets
// point the discovery and the mixer connection at it. The run
//  - creates the first system ("Studio", a RivoA) on the lobby page;
//  - finds the fake in the connect wizard, receives its set-up into a new system "Gig" and
//    checks the index on disk and that the fake was asked for its session ("GET /raw HTTP1.1");
//  - shows the mixer page with the fake's eight input strips once the mixer names instruments,
//    and checks that the session opened with the six opening commands, once each and in their
//    order, though the offline Studio's simulated mixer had the link counted as connected;
//  - opens the wizard again on the mixer in use, whose Continue takes no press and whose page
//    says it is already connected;
//  - loads, renames, duplicates and deletes systems in My Systems, checking the index on disk
//    after each step and that the rename prompt hides the tiles beneath it, and duplicates one
//    while the index cannot be written;
//  - shows a system whose folder was removed by hand: Load refuses, naming it, and its tile
//    says its folder is missing;
// and photographs the steps into lobby-run-*.png in the folder OMBREL_SCREENSHOT_DIR names.
// Then it starts the application again in the same data folder (this program with --restart),
// with the fake back on its address and port: the system in use at the quit, Stage, is loaded
// offline, its remembered mixer reconnected at once, and that session too opens with the six
// commands (lobby-run-restart.png). The exit status is the number of failed checks.

#include "EntryPoint.h"
#include "FakeMixer.h"
#include "Locations.h"
#include "MixerSystemsRun.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/mixer/MixerModel.h"
#include "common/AtomicFileWriter.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {

const char* const MixerAddress = "127.0.143.10";
constexpr int Inputs = 8;

// What a session asks of the mixer first, in this order.
const QList<QByteArray> OpeningCommands = {"SETD^settings.ioNexa^1", "PRESETLIST^ch",    "PRESETLIST^fxcho",
                                           "PRESETLIST^fxdel",       "PRESETLIST^fxrev", "PRESETLIST^fxroom"};

class LobbyRun : public MixerSystemsRun
{
public:
    LobbyRun(QQuickWindow* window, Nestra::MixerModel* model, Nestra::LobbySystemListModel* systems,
             FakeMixer& fake)
        : MixerSystemsRun(window, "lobby run", model, systems, fake)
    {}

    void run()
    {
        if (!opened({m_model, m_systems}, "the scene has the mixer model and the saved systems")) {
            return;
        }
        createTheFirstSystem();
        receiveTheMixerIntoANewSystem();
        showTheMixerPage();
        checkTheSessionsOpening("wizard");
        pickTheMixerInUse();
        manageTheSystems();
        showASystemWhoseFolderIsMissing();
    }

    // The start after the quit: Stage, in use at the quit, is loaded offline and its mixer,
    // remembered, reconnected without a word from the user.
    void restart()
    {
        if (!opened({m_model, m_systems}, "restart: the scene has the mixer model and the saved systems")) {
            return;
        }
        QSignalSpy sessionSettled(m_model, &Nestra::MixerModel::allCommandsReceived);
        waitFor(
            [this] {
                return m_fake.clientConnected() && m_model->rivoModel() == Nestra::MixerModel::RIVOA &&
                       !m_model->inOfflineMode();
            },
            15000);
        check(m_systems->currentSystemName() == QLatin1String("Stage"), "restart: Stage is in use");
        check(m_fake.clientConnected() && !m_model->inOfflineMode(),
              "restart: the application reconnects to the remembered mixer");
        // The session's opening window ends: whatever it was to send has gone.
        waitFor([&sessionSettled] { return !sessionSettled.isEmpty(); }, 15000);
        waitFor([this] { return !busy(); }, 15000);
        closeGuidance();
        checkTheSessionsOpening("restart");
        shootAs(QStringLiteral("lobby-run-restart"));
    }

private:
    QJsonObject index() const
    {
        QFile file(m_systems->indexFilePath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    QStringList storedNames() const
    {
        QStringList names;
        for (const QJsonValue system : index().value(QStringLiteral("lobbySystems")).toArray()) {
            names << system.toObject().value(QStringLiteral("systemName")).toString();
        }
        return names;
    }
    void invoke(const char* name, const char* method)
    {
        QMetaObject::invokeMethod(m_window->findChild<QObject*>(QLatin1String(name)), method);
        settle();
    }
    void setText(QQuickItem* field, const QString& text)
    {
        field->setProperty("text", text);
        settle();
    }

    void createTheFirstSystem()
    {
        waitFor([this] { return isOpened("tarnFirmwareInstructionOverlay"); }, 10000);
        click(child(item("tarnFirmwareInstruction"), "pageAction"));
        waitFor([this] { return isVisible("lobbyOverlay"); });
        check(isVisible("lobbyOverlay"), "first run: the lobby opens");
        QQuickItem* page = item("lobbyPage");
        check(!child(page, "buttonCancel")->isVisible(), "first run: the first system is to be made");
        setText(child(page, "lobbySystemName"), QStringLiteral("Studio"));
        click(child(child(page, "mixerSelector"), "row1"));
        shootAs(QStringLiteral("lobby-run-lobby"));
        click(child(page, "buttonCreate"));
        waitFor([this] { return !isVisible("lobbyOverlay"); });
        closeGuidance();
        check(storedNames() == QStringList{QStringLiteral("Studio")}, "first run: Studio is stored");
        check(m_systems->currentSystemName() == QLatin1String("Studio"), "first run: Studio is in use");
        check(index().value(QStringLiteral("lobbySystems"))
                      .toArray()
                      .at(0)
                      .toObject()
                      .value(QStringLiteral("systemType")) == QStringLiteral("BELVANE RivoA"),
              "first run: Studio's primary component is the RivoA");
    }

    void receiveTheMixerIntoANewSystem()
    {
        invoke("devicesDiscoveredListPopup", "open");
        if (!pickTheMixerFound()) {
            return;
        }
        shootAs(QStringLiteral("lobby-run-wizard"));
        click(item("continueButton"));
        check(item("connectMixerDevice")->property("state").toString() == QLatin1String("ConfirmReceive"),
              "wizard: a mixer of the system's model is received by default");
        click(item("continueBtn"));
        click(child(item("confirmMixerDevice"), "confirmButton"));
        QQuickItem* prompt = item("confirmMixerDevice");
        QObject* namePrompt = prompt->findChild<QObject*>(QStringLiteral("createSystemPropmt"));
        waitFor([namePrompt] { return namePrompt->property("visible").toBool(); });
        check(namePrompt->property("visible").toBool(), "wizard: the new system's name is asked");
        setText(shown("confirmMixerDevice", "systemName"), QStringLiteral("Gig"));
        click(shown("confirmMixerDevice", "promptOkButton"));
        waitFor([this] { return m_systems->currentSystemName() == QLatin1String("Gig"); });
        check(!isVisible("devicesDiscoveredListPopup"), "wizard: confirming closes it");
        const QJsonObject gig = index().value(QStringLiteral("lobbySystems")).toArray().at(1).toObject();
        check(gig.value(QStringLiteral("systemName")) == QStringLiteral("Gig") &&
                  gig.value(QStringLiteral("systemType")) == QStringLiteral("BELVANE RivoA") &&
                  gig.value(QStringLiteral("venueType")) == QStringLiteral("NONE"),
              "wizard: mySystems.json holds Gig, BELVANE RivoA and NONE");
        waitFor([this] { return m_fake.clientConnected() && !m_model->isDisconnected(); }, 15000);
        check(m_fake.clientConnected(), "wizard: the application connects to the mixer");
        check(m_fake.opening().startsWith("GET /raw HTTP1.1"), "wizard: the mixer is asked for its session");
        check(m_model->ipAddress() == QLatin1String(MixerAddress),
              "wizard: the mixer model holds its address");
    }

    void showTheMixerPage()
    {
        waitFor([this] { return m_model->rivoModel() == Nestra::MixerModel::RIVOA; }, 15000);
        check(m_model->numInputs() == Inputs, "mixer page: an eight-input mixer");
        for (int i = 0; i < Inputs; ++i) {
            m_fake.send(QByteArrayLiteral("SETD^i.") + QByteArray::number(i) + ".instrument^Vocal:Male\n");
        }
        waitFor([this] { return strips() == Inputs; }, 15000);
        waitFor(
            [this] {
                return !isVisible("sendingToMixer") && !isVisible("receivingFromMixer") &&
                       !isVisible("connectingToMixer");
            },
            15000);
        closeGuidance();
        check(strips() == Inputs, "mixer page: the strip row shows the mixer's eight inputs");
        check(item("contentArea")->isVisible(), "mixer page: the mixer page is shown");
        shootAs(QStringLiteral("lobby-run-mixer"));
    }

    // The wizard opened again while the mixer is connected: its tile is marked, Continue takes no
    // press, and the page says why.
    void pickTheMixerInUse()
    {
        invoke("devicesDiscoveredListPopup", "open");
        if (!pickTheMixerFound()) {
            return;
        }
        QQuickItem* note = item("alreadyConnectedNote");
        waitFor([note] { return note->isVisible(); });
        check(!item("continueButton")->isEnabled(),
              "wizard again: Continue takes no press for the mixer in use");
        check(note->isVisible() &&
                  note->property("text").toString() == QLatin1String("This mixer is already connected."),
              "wizard again: the page says the mixer is already connected");
        checkTextWhole(note, "wizard again: the note is whole");
        shootAs(QStringLiteral("lobby-run-wizard-in-use"));
        invoke("devicesDiscoveredListPopup", "close");
        waitFor([this] { return !isVisible("devicesDiscoveredListPopup"); });
    }

    // Every connection the fake took opened its session with the six opening commands, once
    // each and in their order.
    void checkTheSessionsOpening(const char* when)
    {
        check(m_fake.connectionCount() > 0,
              qPrintable(QStringLiteral("%1: the mixer was connected").arg(when)));
        for (int connection = 1; connection <= m_fake.connectionCount(); ++connection) {
            const QList<QByteArray> lines =
                m_fake.commandsStartingWith({"SETD^settings.", "PRESETLIST^"}, connection);
            qInfo("lobby run: %s: connection %d opened with: %s", when, connection,
                  lines.join(", ").constData());
            check(lines == OpeningCommands,
                  qPrintable(
                      QStringLiteral("%1: connection %2 opens with the six commands, once each, in order")
                          .arg(when)
                          .arg(connection)));
        }
    }

    int strips() const
    {
        int count = 0;
        for (int i = 0; i < Inputs; ++i) {
            if (visualChild(item("chList"), QStringLiteral("channelStrip%1").arg(i + 1))) {
                ++count;
            }
        }
        return count;
    }

    void openMySystems()
    {
        invoke("mySytemOverlay", "open");
        waitFor([this] { return isVisible("mySytemOverlay"); });
    }
    void selectTile(int row)
    {
        click(child(item("systemsGrid"), QByteArray("tile" + QByteArray::number(row))));
    }

    // The rename prompt stands over the tiles: along its title's line, beside the title's own
    // letters, its panel shows its black alone, none of the tiles' texts.
    void checkRenamePromptHidesTheTiles()
    {
        QQuickItem* title = shown("mySystem", "promptTitle");
        QQuickItem* prompt = title->parentItem()->parentItem();
        const QImage picture = shootAs(QStringLiteral("lobby-run-rename"));
        const QRectF panel = sceneRect(prompt);
        const QRectF letters = paintedRect(title).adjusted(-6, -2, 6, 2);
        checkPanelHides(
            picture,
            QRectF(panel.left() + 12, letters.top(), letters.left() - panel.left() - 12, letters.height()),
            Qt::black, "rename: the prompt's title line hides the tiles at its left");
        checkPanelHides(
            picture,
            QRectF(letters.right(), letters.top(), panel.right() - 12 - letters.right(), letters.height()),
            Qt::black, "rename: the prompt's title line hides the tiles at its right");
    }

    void manageTheSystems()
    {
        openMySystems();
        shootAs(QStringLiteral("lobby-run-my-systems"));
        // Load Studio: a RivoA system while the RivoA is connected.
        selectTile(1);
        check(item("loadSystemButton")->isEnabled(), "my systems: Studio can be loaded");
        click(item("loadSystemButton"));
        waitFor([this] { return m_systems->currentSystemName() == QLatin1String("Studio"); });
        check(m_systems->currentSystemName() == QLatin1String("Studio"), "load: Studio is in use");
        check(index().value(QStringLiteral("lastLobbySystem")).toInt() == 1,
              "load: the index names Studio last");
        check(m_model->systemPath() == m_systems->systemsFolder() + QStringLiteral("/Studio"),
              "load: the mixer model keeps Studio's folder");
        closeGuidance();

        // Rename it.
        openMySystems();
        selectTile(1);
        click(item("renameSystemButton"));
        setText(shown("mySystem", "systemName"), QStringLiteral("Stage"));
        checkRenamePromptHidesTheTiles();
        click(shown("mySystem", "promptOkButton"));
        check(storedNames() == (QStringList{QStringLiteral("Stage"), QStringLiteral("Gig")}),
              "rename: the index follows");
        check(m_model->systemPath() == m_systems->systemsFolder() + QStringLiteral("/Stage"),
              "rename: the mixer model follows the folder");

        // Duplicate it.
        click(item("duplicateSystemButton"));
        click(shown("mySystem", "actionBtn"));
        check(storedNames() == (QStringList{QStringLiteral("Stage"), QStringLiteral("Gig"),
                                            QStringLiteral("Stage - Copy")}),
              "duplicate: the copy is appended to the index");

        // Delete Gig.
        selectTile(2);
        click(item("deleteSystemButton"));
        click(shown("mySystem", "actionBtn"));
        waitFor([this] { return !storedNames().contains(QStringLiteral("Gig")); });
        check(storedNames() == (QStringList{QStringLiteral("Stage"), QStringLiteral("Stage - Copy")}),
              "delete: the index follows");
        shootAs(QStringLiteral("lobby-run-my-systems-after"));

        // A read-only disk: a copy the stored list would not name is taken away again, and
        // My Systems says so while the window says that the list was not stored; once the
        // disk takes writes again, the next change stores the whole list.
        Ombrel::AtomicFileWriter::Fault readOnly;
        readOnly.fileName = "mySystems.json";
        readOnly.step = Ombrel::AtomicFileWriter::Step::Any;
        readOnly.error = EROFS;
        Ombrel::AtomicFileWriter::injectFault(readOnly);
        selectTile(1);
        click(item("duplicateSystemButton"));
        click(shown("mySystem", "actionBtn"));
        waitFor([this] {
            QObject* notice = madePopup("systemsNotStoredNotice");
            return notice && notice->property("opened").toBool();
        });
        QObject* notice = madePopup("systemsNotStoredNotice");
        check(notice && notice->property("titleString")
                            .toString()
                            .startsWith(QStringLiteral("Your systems were not stored (Cannot save ")),
              "read-only: the window says the list was not stored");
        QObject* takenAway = m_window->findChild<QObject*>(QStringLiteral("systemNotice"));
        check(takenAway && takenAway->property("opened").toBool() &&
                  takenAway->property("titleString")
                      .toString()
                      .startsWith(
                          QStringLiteral("'Stage' could not be copied: the list of systems could not be "
                                         "stored (Cannot save ")),
              "read-only: My Systems says the copy was not kept");
        check(m_systems->rowCount() == 3 && storedNames().size() == 2,
              "read-only: no copy is listed, the index holds what it held");
        shootAs(QStringLiteral("lobby-run-not-stored"));
        // The notice My Systems opened last is above the window's.
        click(shown("mySystem", "actionBtn"));
        click(child(qvariant_cast<QQuickItem*>(notice->property("background")), "actionBtn"));
        check(item("saveErrorText")->isVisible(), "read-only: My Systems keeps saying it");
        Ombrel::AtomicFileWriter::clearFault();
        selectTile(1);
        click(item("duplicateSystemButton"));
        click(shown("mySystem", "actionBtn"));
        check(storedNames().size() == 3 && !item("saveErrorText")->isVisible(),
              "writable again: the next change stores the whole list");

        // A disk that takes no file: Duplicate of the system in use adds no copy, and My Systems
        // names the system and its files that were not saved; once files can be written
        // again, the whole copy is made.
        Ombrel::AtomicFileWriter::Fault noFile;
        noFile.step = Ombrel::AtomicFileWriter::Step::Any;
        noFile.error = EROFS;
        Ombrel::AtomicFileWriter::injectFault(noFile);
        selectTile(1);
        click(item("duplicateSystemButton"));
        click(shown("mySystem", "actionBtn"));
        QObject* notCopied = m_window->findChild<QObject*>(QStringLiteral("systemNotice"));
        const QString said = notCopied ? notCopied->property("titleString").toString() : QString();
        check(notCopied && notCopied->property("opened").toBool() &&
                  said.startsWith(QStringLiteral("'Stage' could not be copied: its files ")) &&
                  said.contains(QStringLiteral("auxAndMaster")) &&
                  said.contains(QString::fromLocal8Bit(std::strerror(EROFS))),
              "no file written: My Systems says which system was not copied and why");
        check(m_systems->rowCount() == 4, "no file written: no copy is listed");
        shootAs(QStringLiteral("lobby-run-not-copied"));
        Ombrel::AtomicFileWriter::clearFault();
        click(shown("mySystem", "actionBtn"));
        check(!notCopied->property("visible").toBool(), "no file written: the notice closes");
        selectTile(1);
        click(item("duplicateSystemButton"));
        click(shown("mySystem", "actionBtn"));
        check(storedNames().size() == 4 && !notCopied->property("visible").toBool(),
              "files written again: the copy is made");
    }

    // A system's folder removed by hand while the application runs: Load refuses and says
    // which system and why, and its tile says its folder is missing; no empty folder is made.
    void showASystemWhoseFolderIsMissing()
    {
        const QString folder = m_systems->systemsFolder() + QStringLiteral("/Stage - Copy");
        check(QDir(folder).removeRecursively(), "missing folder: Stage - Copy's folder is removed by hand");
        selectTile(2);
        click(item("loadSystemButton"));
        QObject* notice = m_window->findChild<QObject*>(QStringLiteral("systemNotice"));
        check(
            notice && notice->property("opened").toBool() &&
                notice->property("titleString").toString() ==
                    QStringLiteral("'Stage - Copy' cannot be loaded: its folder %1 is missing.").arg(folder),
            "missing folder: Load says which system cannot be loaded and why");
        check(isVisible("mySytemOverlay") && m_systems->currentSystemName() == QLatin1String("Stage"),
              "missing folder: My Systems stays open, the system in use stays");
        shootAs(QStringLiteral("lobby-run-missing-folder"));
        click(shown("mySystem", "actionBtn"));
        QQuickItem* said = child(child(item("systemsGrid"), "tile2"), "missingText");
        check(said && said->isVisible(), "missing folder: the tile says so");
        check(!QFileInfo::exists(folder), "missing folder: no empty folder is made for it");
        shootAs(QStringLiteral("lobby-run-missing-folder-tile"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    return runTwiceAgainstAnsweringMixer<LobbyRun>(argc, argv, "lobby", QStringLiteral("lobby-run"),
                                                   QStringLiteral("lobby-run-restart"), MixerAddress, "rivoa",
                                                   "FAKE-4301");
}
