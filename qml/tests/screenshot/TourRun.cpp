// The first-run tour, end to end: the whole application, started as the product starts on a
// virtual X server in a data folder of its own, on a first run, with the fake mixer on loopback
// (the network targets name it, a RivoC, and it names an instrument on each of its twenty
// inputs, so that mini mode wraps its cells into two rows) and two test loudspeaker programs on
// loopback addresses that the loudspeaker discovery names. The run
//  - takes the named mixer into a system of its own at start, as if picked in the lobby, and
//    answers the mixer's first-use explanation, which starts the mixer tour;
//  - walks the whole mixer tour with Next, checking at each tip that the item it explains is
//    shown and that the bubble's arrow points at it, in the scene and in the picture, its tip
//    on a drawn part of the item, and that the bubble hides nothing the item draws;
//  - meanwhile has another mixer answer the discovery: the "New Devices Found" notice waits for
//    the tour, and after Done for the mode menu the last tip left open;
//  - switches to the loudspeakers, closes the Wi-Fi settings of the first switch and walks the
//    loudspeaker tour: the tour places the first loudspeaker, whose prompt asks about the group's
//    settings; no tip opens over the prompt, and once it is answered the tour goes on;
//  - after the loudspeaker tour's Done, another new mixer's notice opens, alone.
// Every tip is photographed into tour-mixer-NN-<step>.png and tour-speakers-NN-<step>.png in the
// folder OMBREL_SCREENSHOT_DIR names. The exit status is the number of failed checks.
//
// With --offline no mixer answers: a RivoC system is created in the lobby, its input slots
// empty, and the mixer tour is walked as above with the one strip the tour itself fills
// (tour-offline-NN-<step>.png).
//
// With --speaker-system no mixer answers either: a loudspeaker-only system is created in the
// lobby, its guide ends in the Wi-Fi settings, and closing them starts the loudspeaker tour,
// walked as above (tour-speaker-system-NN-<step>.png, and tour-speaker-system-done.png after
// its Done).
//
// With --empty-mixer the mixer answers as above but names no instrument: the mixer tour is
// walked on its empty inputs, and the strip the tour fills on channel 1 is sent to the mixer
// (tour-empty-NN-<step>.png).
//
// At the channel strip's tip channel 1 holds an instrument, its name and its picture on the
// strip: the mixer's own where it named one, else the first of the type the instrument menu
// chose (Drums: Overhead).

#include "ApplicationRun.h"
#include "EntryPoint.h"
#include "FakeMixer.h"
#include "LoopbackPeer.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MixerChModel.h"
#include "NamedMixerPeers.h"
#include "ShownFrame.h"
#include "TestEnvironment.h"
#include "TestLoudspeakerPair.h"
#include "TestLoudspeakerTargets.h"
#include "common/NetworkTargets.h"

#include <QCoreApplication>
#include <QList>
#include <QNetworkDatagram>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace {

const char* const MixerAddress = "127.0.0.1";
// The other mixers that answer the mixer discovery, one after the other.
const char* const OtherMixersAddress = "127.0.143.20";
const char* const FullRangeAddress = "127.0.30.210";
const char* const SubwooferAddress = "127.0.30.211";
const char* const NowhereAddress = "127.0.30.219";
constexpr int Inputs = 20;
// The rows of the RivoC and of the loudspeakers alone on the lobby's selector of primary
// components.
constexpr int RivoCRow = 3;
constexpr int SpeakersOnlyRow = 0;

const char* const MixerTour[] = {"OB_ADD_INSTRUMENT",      "OB_INSTRUMENT_TYPE",     "OB_INSTRUMENT",
                                 "OB_CHANNEL_STRIP",       "OB_CHANNEL_MENU",        "OB_EDIT_ACTION",
                                 "OB_DELETE_ACTION",       "OB_GROUP_ACTION",        "OB_PAIR_ACTION",
                                 "OB_DYNAMICS_ACTION",     "OB_MASTER_BUTTON",       "OB_MASTER_CHANNEL",
                                 "OB_DEVICE_VIEW_BUTTON",  "OB_DEVICE_VIEW",         "OB_IONEXA",
                                 "OB_SETUP_GOLIVE",        "OB_MINI_CHANNEL_BUTTON", "OB_MINI_CHANNEL",
                                 "OB_LANDING_PAGE_BUTTON", "OB_LANDING_POPUP"};

const char* const SpeakerTour[] = {"OB_DISCOVERED_SPEAKERS", "OB_SPEAKER_DRAG_DROP",  "OB_SPEAKER_PLACED",
                                   "OB_SPEAKER_GOLIVE",      "OB_FULL_SYSTEM",        "OB_MASTER_STRIP",
                                   "OB_MASTER_STRIP_EQ",     "OB_SPEAKER_MAIN_GROUP", "OB_SPEAKER_IN_SYSTEM",
                                   "OB_SPEAKER_IN_MONITOR"};

// Answers the mixer discovery as another mixer, with a serial of its own each time it is told to.
class OtherMixers
{
public:
    OtherMixers()
    {
        m_socket.bind(QHostAddress(QString::fromLatin1(OtherMixersAddress)), 0);
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram probe = m_socket.receiveDatagram();
                if (m_serial > 0 && probe.data() == "hellorivo-v1!") {
                    m_socket.writeDatagram(QByteArrayLiteral("{\"model\":\"rivob\",\"serial\":\"TOUR-") +
                                               QByteArray::number(m_serial) + "\"}",
                                           probe.senderAddress(), probe.senderPort());
                }
            }
        });
    }
    quint16 port() const { return m_socket.localPort(); }
    // From now on a mixer not seen before answers.
    void answerAsANewOne() { ++m_serial; }

private:
    QUdpSocket m_socket;
    int m_serial = 0;
};

// What the run walks, and against what: the mixer tour on the fake mixer with its inputs named
// or empty, or with no mixer; or the loudspeaker tour in a loudspeaker-only system.
enum class Walk
{
    NamedMixer,
    EmptyMixer,
    Offline,
    SpeakerSystem
};

// The run's name, which its log and pictures carry.
const char* runName(Walk walk)
{
    switch (walk) {
    case Walk::NamedMixer:
        return "tour";
    case Walk::EmptyMixer:
        return "tour-empty";
    case Walk::Offline:
        return "tour-offline";
    case Walk::SpeakerSystem:
        return "tour-speaker-system";
    }
    return "tour";
}

class TourRun : public AppDriver
{
public:
    // Without a fake mixer (and the other mixers' answers) the walk is offline or in a
    // loudspeaker-only system.
    TourRun(QQuickWindow* window, QQmlContext* context, FakeMixer* fake, OtherMixers* others, Walk walk)
        : AppDriver(window, runName(walk))
        , m_wizard(context->contextProperty(QStringLiteral("onBoardingWizard")).value<QObject*>())
        , m_mixer(context->contextProperty(QStringLiteral("mixerModel")).value<QObject*>())
        , m_appState(context->contextProperty(QStringLiteral("appState")).value<QObject*>())
        , m_found(context->contextProperty(QStringLiteral("foundSpeakers")).value<QObject*>())
        , m_fake(fake)
        , m_others(others)
        , m_walk(walk)
    {}

    void run()
    {
        if (!opened({m_wizard, m_mixer, m_appState, m_found}, "the scene has the wizard and the models")) {
            return;
        }
        m_bubble = m_window->findChild<QObject*>(QStringLiteral("onboardingBase"));
        if (m_walk == Walk::SpeakerSystem) {
            if (reached(startTheSpeakerSystemTour())) {
                walkTheSpeakerTour("tour-speaker-system");
            }
            return;
        }
        if (!m_fake) {
            if (reached(startTheOfflineTour())) {
                walkTour(MixerTour, int(std::size(MixerTour)), "tour-offline", [this](const QString& step) {
                    checkTheExplainedStrip(step);
                    checkTheDeviceViewIsShown(step);
                });
                waitFor([this] { return !tipShown(); });
                checkDoneClosesTheModeMenu("offline");
                shootAs(QStringLiteral("tour-offline-done-menu"));
            }
            return;
        }
        if (!reached(startTheMixerTour())) {
            return;
        }
        walkTheMixerTour();
        if (m_walk == Walk::EmptyMixer) {
            return;
        }
        walkThePairingTips();
        if (!reached(startTheSpeakerTour())) {
            return;
        }
        walkTheSpeakerTour("tour-speakers");
    }

private:
    QString stepID() const { return m_wizard->property("stepID").toString(); }
    bool tipOpen() const { return m_bubble->property("opened").toBool(); }
    bool tipShown() const { return m_bubble->property("visible").toBool(); }

    QObject* notice() const { return madePopup("newDevicesFoundPopup"); }
    bool noticeShown() const { return notice() && notice()->property("visible").toBool(); }
    bool noticeWaits() const
    {
        return m_window->findChild<QObject*>(QStringLiteral("newDevicesFoundPopup"))
            ->property("showNewDevicesFoundPopupLater")
            .toBool();
    }

    // The mixer the network targets name is taken at start, as if picked in the lobby, into a
    // system of its own; its first-use explanation ends, once the mixer is connected and names
    // its instruments, in the mixer tour.
    bool startTheMixerTour()
    {
        closeFirstRunPages();
        waitFor([this] { return m_fake->clientConnected() && !m_mixer->property("isDisconnected").toBool(); },
                15000);
        check(m_fake->clientConnected(), "the application connects to the mixer");
        for (int i = 0; m_walk == Walk::NamedMixer && i < Inputs; ++i) {
            m_fake->send(QByteArrayLiteral("SETD^i.") + QByteArray::number(i) + ".instrument^Vocal:Male\n");
        }
        waitFor(
            [this] { return visualChild(item("contentArea"), QStringLiteral("channelStrip1")) != nullptr; },
            15000);
        waitFor([this] { return !busy(); }, 15000);
        if (!isOpened("onBoardingMixerOverlay")) {
            QMetaObject::invokeMethod(m_window->findChild<QObject*>(QStringLiteral("onBoardingMixerOverlay")),
                                      "open");
        }
        waitFor([this] { return isOpened("onBoardingMixerOverlay"); });
        check(isOpened("onBoardingMixerOverlay"), "the mixer's explanation is open");
        check(!tipShown(), "no tip opens over the mixer's explanation");
        if (!isOpened("onBoardingMixerOverlay")) {
            return false;
        }
        click(child(item("mixerOnBoardingDiag1"), "okBtn"));
        waitFor([this] { return tipOpen(); });
        check(stepID() == QLatin1String("OB_ADD_INSTRUMENT") && tipOpen(),
              "the explanation's OK starts the mixer tour");
        return tipOpen();
    }

    // No mixer answers: a RivoC system made in the lobby opens on its empty input slots, and its
    // first-use explanation ends in the mixer tour.
    bool startTheOfflineTour()
    {
        createFirstSystem(QStringLiteral("Offline"), RivoCRow);
        waitFor([this] { return !busy() && isOpened("onBoardingMixerOverlay"); }, 15000);
        check(isOpened("onBoardingMixerOverlay"), "offline: the mixer's explanation is open");
        check(m_mixer->property("isDisconnected").toBool() || m_mixer->property("inOfflineMode").toBool(),
              "offline: no mixer is connected");
        if (!isOpened("onBoardingMixerOverlay")) {
            return false;
        }
        click(child(item("mixerOnBoardingDiag1"), "okBtn"));
        waitFor([this] { return tipOpen(); });
        check(stepID() == QLatin1String("OB_ADD_INSTRUMENT") && tipOpen(),
              "offline: the explanation's OK starts the mixer tour");
        return tipOpen();
    }

    // At the channel strip's tip, channel 1 is the strip the tip explains: it holds an
    // instrument, the mixer's own where it named one (Male), else the first of the type the
    // instrument menu chose (Overhead, of Drums); the strip shows its name and its picture.
    void checkTheExplainedStrip(const QString& step)
    {
        if (step != QLatin1String("OB_CHANNEL_STRIP")) {
            return;
        }
        waitFor([this, &step] { return tipOpen() && stepID() == step; });
        const bool named = m_fake && m_walk == Walk::NamedMixer;
        const int expected = named ? Nestra::InstrumentBase::Male : Nestra::InstrumentBase::Overhead;
        Nestra::MixerChModel* channel = nullptr;
        QMetaObject::invokeMethod(m_mixer, "channelAt", Q_RETURN_ARG(Nestra::MixerChModel*, channel),
                                  Q_ARG(int, 0));
        if (!channel) {
            check(false, "OB_CHANNEL_STRIP: the mixer model has channel 1");
            return;
        }
        const QString typeName = channel->typeName();
        qInfo("tour: OB_CHANNEL_STRIP: channel 1 holds instrument %d (%s, input %s, preset %s), %s",
              channel->instrument(), qPrintable(typeName), qPrintable(channel->inputName()),
              qPrintable(channel->presetName()), channel->isEmpty() ? "empty" : "not empty");
        check(!channel->isEmpty() && channel->instrument() == expected,
              named ? "OB_CHANNEL_STRIP: channel 1 keeps the mixer's own instrument"
                    : "OB_CHANNEL_STRIP: the empty channel 1 gets the first instrument of the chosen type");
        QQuickItem* strip = visualChild(item("contentArea"), QStringLiteral("channelStrip1"));
        QQuickItem* name = strip ? visualChild(strip, QStringLiteral("channelInstrumentName")) : nullptr;
        QQuickItem* picture = strip ? visualChild(strip, QStringLiteral("channelInstrument")) : nullptr;
        check(name != nullptr && !typeName.isEmpty(),
              "OB_CHANNEL_STRIP: the strip has the instrument's name");
        if (name && !typeName.isEmpty()) {
            checkTextWhole(name, "OB_CHANNEL_STRIP: the strip shows the instrument's name", typeName);
        }
        const int ready = 1; // Image.Ready
        check(picture && picture->isVisible() && !picture->property("source").toUrl().isEmpty() &&
                  picture->property("status").toInt() == ready,
              "OB_CHANNEL_STRIP: the strip shows the instrument's picture");
        if (m_fake && !named) {
            const QByteArray line = "SETS^i.0.instrument^Drums:Overhead";
            waitFor([this, &line] { return m_fake->received(line); });
            check(m_fake->received(line), "OB_CHANNEL_STRIP: the mixer receives channel 1's instrument");
        }
    }

    void checkTheDeviceViewIsShown(const QString& step)
    {
        if (step == QLatin1String("OB_DEVICE_VIEW") || step == QLatin1String("OB_IONEXA")) {
            waitFor([this] { return m_mixer->property("inDeviceView").toBool(); });
            check(m_mixer->property("inDeviceView").toBool() && item("deviceViewItem")->isVisible(),
                  "mixer tour: the device view is shown for its steps");
        }
    }

    // What a step explains besides the item its arrow points at: the device view's tip explains
    // the whole device, its outputs as well as its inputs.
    QList<QQuickItem*> alsoExplained(const QString& step) const
    {
        if (step == QLatin1String("OB_DEVICE_VIEW")) {
            return {item("dvBackground")};
        }
        return {};
    }

    // The direction the bubble's arrow points at, from the icon's turn: 0 up, 90 right, 180
    // down, 270 left.
    static int turnOf(QQuickItem* icon)
    {
        const int turn = int(std::lround(icon->rotation())) % 360;
        return turn < 0 ? turn + 360 : turn;
    }

    // The turn (0, 90, 180 or 270) at which the icon's own picture, fitted into the square
    // `area` as the bubble fits it, best covers what the window shows there in the tips'
    // colour; `overlap` is the share of the two drawings they have in common at that turn, and
    // `runnerUp` that share at the next best turn.
    static int drawnTurn(const QImage& picture, const QRectF& area, const QString& source, double* overlap,
                         double* runnerUp)
    {
        const QImage icon(QLatin1Char(':') + QUrl(source).path());
        const int side = int(std::lround(area.width()));
        *overlap = 0;
        *runnerUp = 0;
        if (icon.isNull() || side <= 0) {
            return -1;
        }
        QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        {
            QPainter painter(&square);
            const QImage fitted = icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
        }
        const QPoint origin = area.topLeft().toPoint();
        int best = -1;
        for (int turn : {0, 90, 180, 270}) {
            const QImage turned = square.transformed(QTransform().rotate(turn));
            int both = 0;
            int either = 0;
            for (int y = 0; y < std::min(side, turned.height()); ++y) {
                for (int x = 0; x < std::min(side, turned.width()); ++x) {
                    const QPoint at = origin + QPoint(x, y);
                    const bool shown =
                        picture.rect().contains(at) && near(picture.pixelColor(at), QColor("#50e3c2"), 60);
                    const bool drawn = qAlpha(turned.pixel(x, y)) > 128;
                    both += shown && drawn ? 1 : 0;
                    either += shown || drawn ? 1 : 0;
                }
            }
            const double share = either > 0 ? double(both) / either : 0;
            if (share > *overlap) {
                *runnerUp = *overlap;
                *overlap = share;
                best = turn;
            } else {
                *runnerUp = std::max(*runnerUp, share);
            }
        }
        return best;
    }

    // The tip of a step: the item it explains is shown, and the bubble's arrow points at it, in
    // the scene (the arrow's tip faces the item, and its line crosses it) and in the picture;
    // the arrow's tip lies on a drawn part of the item, not on its empty rest, and the bubble
    // hides nothing drawn of the item, nor of the other items the step explains (`explained`).
    void checkTip(const QString& step, const QString& picture, const QList<QQuickItem*>& explained = {})
    {
        const QByteArray name = step.toLatin1();
        const auto what = [&name](const char* text) { return QByteArray(name + ": " + text); };
        check(tipOpen() && stepID() == step, what("its tip is open").constData());
        auto* target = qvariant_cast<QQuickItem*>(m_bubble->property("hilitItem"));
        const QRectF window(0, 0, m_window->width(), m_window->height());
        const bool shown = target && target->isVisible() && target->opacity() > 0 && target->width() > 0 &&
                           target->height() > 0 && sceneRect(target).intersects(window);
        check(shown, what("the item it explains is shown").constData());
        QQuickItem* icon = item("onboardingIcon");
        // The bubble follows its item while the item still moves (the master panel slides
        // open): the picture is taken once both stand still in a frame the screen shows.
        if (shown && icon) {
            const auto where = [&] { return std::make_pair(sceneRect(icon), sceneRect(target)); };
            waitFor([&] {
                const auto before = where();
                return OmbrelTest::waitForShownFrame(m_window, OmbrelTest::patientMs(5000)) &&
                       where() == before;
            });
        }
        const QImage image = shootAs(picture);
        checkInsideWindow(item("onboardingPanel"), what("the tip is inside the window").constData());
        if (!shown) {
            return;
        }
        const QRectF arrow = sceneRect(icon);
        const QRectF aim = sceneRect(target);
        const int turn = turnOf(icon);
        // The line from the arrow's tip on along its direction meets the item.
        const qreal slack = 4;
        bool faces = false;
        bool crosses = false;
        switch (turn) {
        case 0:
            faces = aim.top() <= arrow.top() + slack;
            crosses = arrow.center().x() >= aim.left() - slack && arrow.center().x() <= aim.right() + slack;
            break;
        case 90:
            faces = aim.right() >= arrow.right() - slack;
            crosses = arrow.center().y() >= aim.top() - slack && arrow.center().y() <= aim.bottom() + slack;
            break;
        case 180:
            faces = aim.bottom() >= arrow.bottom() - slack;
            crosses = arrow.center().x() >= aim.left() - slack && arrow.center().x() <= aim.right() + slack;
            break;
        case 270:
            faces = aim.left() <= arrow.left() + slack;
            crosses = arrow.center().y() >= aim.top() - slack && arrow.center().y() <= aim.bottom() + slack;
            break;
        default:
            break;
        }
        if (!faces || !crosses) {
            qInfo("tour: %s: the arrow (turned %d) at %g,%g %gx%g, the item %s at %g,%g %gx%g",
                  name.constData(), turn, arrow.x(), arrow.y(), arrow.width(), arrow.height(),
                  qPrintable(target->objectName()), aim.x(), aim.y(), aim.width(), aim.height());
        }
        check(faces && crosses, what("the bubble's arrow points at the item").constData());
        double overlap = 0;
        double runnerUp = 0;
        const int seen = drawnTurn(image, arrow, m_wizard->property("icon").toString(), &overlap, &runnerUp);
        qInfo("tour: %s: the picture shows the icon turned %d (%.2f in common, %.2f at the next best turn), "
              "the scene %d",
              name.constData(), seen, overlap, runnerUp, turn);
        check(seen == turn && overlap >= 0.3, what("the arrow is drawn pointing so").constData());
        checkTipShowsWhatItExplains(name, target, explained);
    }

    // The tip about one loudspeaker explains the loudspeaker placed in Left Main as the tile
    // shows it: its arrow points up at the loudspeaker's name from below it, beside the name and
    // a clear gap from it, not on the group's empty rest, and the bubble hides neither the
    // picture nor the name.
    void checkTheTipShowsTheLoudspeaker(const QString& step)
    {
        if (step != QLatin1String("OB_SPEAKER_IN_SYSTEM")) {
            return;
        }
        QQuickItem* picture = child(item("leftMain"), "speakerImage");
        QQuickItem* name = child(item("leftMain"), "devName");
        const QPointF tip = m_bubble->property("arrowTip").toPointF();
        const QRectF bubble = sceneRect(item("onboardingPanel"));
        const QRectF drawn = sceneRect(picture);
        const QRectF named = paintedRect(name);
        qInfo("tour: %s: the arrow's tip at %g,%g, the bubble at %g,%g %gx%g; the loudspeaker's picture "
              "at %g,%g %gx%g, its name at %g,%g %gx%g",
              qPrintable(step), tip.x(), tip.y(), bubble.x(), bubble.y(), bubble.width(), bubble.height(),
              drawn.x(), drawn.y(), drawn.width(), drawn.height(), named.x(), named.y(), named.width(),
              named.height());
        const bool shown =
            picture->isVisible() && name->isVisible() && !name->property("text").toString().isEmpty();
        const qreal gap = tip.y() - named.bottom();
        check(
            shown && m_bubble->property("direction").toInt() == 0 && tip.x() >= named.left() &&
                tip.x() <= named.right() && gap >= TipTextClearance - 1 && gap <= TipTextClearance + 3,
            "OB_SPEAKER_IN_SYSTEM: the arrow points up at the name of the loudspeaker in Left Main from just "
            "below it, clear of it");
        check(shown && hiddenPart(picture, bubble).isEmpty() && hiddenPart(name, bubble).isEmpty(),
              "OB_SPEAKER_IN_SYSTEM: the bubble hides neither the loudspeaker's picture nor its name");
    }

    // How far the bubble keeps from the lines of a text its item draws, and so its arrow's tip.
    static constexpr qreal TipTextClearance = 6;

    // Whether the arrow's tip lies on a drawn part of `target`, or beside one of its texts, as
    // far from its lines as the bubble keeps.
    static bool aimedAt(QQuickItem* target, const QPointF& tip)
    {
        if (drawnAt(target, tip)) {
            return true;
        }
        const qreal reach = TipTextClearance + 3;
        const QList<Drawn> drawn = drawnItems(target);
        return std::any_of(drawn.cbegin(), drawn.cend(), [&](const Drawn& part) {
            return isText(part.item) && part.part.adjusted(-reach, -reach, reach, reach).contains(tip);
        });
    }

    void checkTipShowsWhatItExplains(const QByteArray& name, QQuickItem* target,
                                     const QList<QQuickItem*>& explained)
    {
        const auto what = [&name](const char* text) { return QByteArray(name + ": " + text); };
        const QPointF tip = m_bubble->property("arrowTip").toPointF();
        const bool onDrawing = aimedAt(target, tip);
        if (!onDrawing) {
            qInfo("tour: %s: the arrow's tip at %g,%g; the drawn parts of %s:", name.constData(), tip.x(),
                  tip.y(), qPrintable(target->objectName()));
            for (const QRectF& part : drawnParts(target)) {
                qInfo("tour:   %g,%g %gx%g", part.x(), part.y(), part.width(), part.height());
            }
        }
        check(onDrawing,
              what("the arrow's tip lies on a drawn part of the item, or beside its text").constData());
        const QRectF bubble = sceneRect(item("onboardingPanel"));
        QList<QQuickItem*> parts = explained;
        parts.prepend(target);
        for (QQuickItem* part : parts) {
            const QRectF hidden = hiddenPart(part, bubble);
            if (!hidden.isEmpty()) {
                qInfo("tour: %s: the bubble at %g,%g %gx%g hides %g,%g %gx%g of %s", name.constData(),
                      bubble.x(), bubble.y(), bubble.width(), bubble.height(), hidden.x(), hidden.y(),
                      hidden.width(), hidden.height(), qPrintable(part->objectName()));
            }
            check(hidden.isEmpty(),
                  what(QByteArray("the bubble hides nothing drawn of " + part->objectName().toLatin1())
                           .constData())
                      .constData());
        }
    }

    void pressNext(const char* what)
    {
        QQuickItem* next = item("onboardingNext");
        check(next->isVisible(), what);
        click(next);
    }

    // Walks a tour with Next from its open first tip; Done on the last.
    void walkTour(const char* const* steps, int count, const char* prefix,
                  const std::function<void(const QString&)>& before)
    {
        for (int i = 0; i < count; ++i) {
            const QString step = QString::fromLatin1(steps[i]);
            if (before) {
                before(step);
            }
            waitFor([&] { return tipOpen() && stepID() == step; });
            checkTip(step,
                     QStringLiteral("%1-%2-%3")
                         .arg(QLatin1String(prefix))
                         .arg(i + 1, 2, 10, QLatin1Char('0'))
                         .arg(step.mid(3).toLower().replace(QLatin1Char('_'), QLatin1Char('-'))),
                     alsoExplained(step));
            checkTheTipShowsTheLoudspeaker(step);
            if (!tipOpen() || stepID() != step) {
                return;
            }
            const QString label = item("onboardingNext")->property("text").toString();
            check(label == (i + 1 < count ? QLatin1String("Next") : QLatin1String("Done")),
                  (QByteArray(steps[i]) + (i + 1 < count ? ": it offers Next" : ": the last tip offers Done"))
                      .constData());
            pressNext((QByteArray(steps[i]) + ": its button is shown").constData());
        }
    }

    // The pictures of the mixer tour on the connected mixer.
    const char* mixerPictures() const { return m_walk == Walk::EmptyMixer ? "tour-empty" : "tour-mixer"; }

    // The new mixer's notice, watched from the event loop while the tour runs: how things stood
    // when it opened, and its own time on screen held from then until it is photographed. It
    // closes by itself a few seconds after it opens, which on a slow run (the sanitizer builds)
    // may be over before a check after Done comes to look.
    void watchTheNotice()
    {
        m_noticeOpened = false;
        QObject::disconnect(&m_noticeWatch, nullptr, nullptr, nullptr);
        QObject::connect(&m_noticeWatch, &QTimer::timeout, [this] {
            if (m_noticeOpened || !noticeShown()) {
                return;
            }
            m_noticeOpened = true;
            m_noticeAlone = !tipShown() && !isVisible("landingPageModePopup");
            holdTheNotice(true);
        });
        m_noticeWatch.start(50);
    }

    // Holds the notice's own closing (its timer runs only where a mixer is connected), or lets
    // it run again as it was.
    void holdTheNotice(bool held)
    {
        auto* timer = m_window->findChild<QObject*>(QStringLiteral("hidePopUpTimer"));
        if (!timer) {
            return;
        }
        if (held) {
            m_noticeClosing = timer->property("running").toBool();
            timer->setProperty("running", false);
        } else if (m_noticeClosing) {
            timer->setProperty("running", true);
        }
    }

    void walkTheMixerTour()
    {
        const int linesBefore = m_fake ? int(m_fake->lines().size()) : 0;
        watchTheNotice();
        walkTour(MixerTour, int(std::size(MixerTour)), mixerPictures(), [this](const QString& step) {
            // A mixer not seen before answers while the tour runs: its notice waits for the tour.
            if (step == QLatin1String("OB_CHANNEL_STRIP")) {
                m_others->answerAsANewOne();
            }
            checkTheExplainedStrip(step);
            if (step == QLatin1String("OB_LANDING_POPUP")) {
                waitFor([this] { return noticeWaits(); }, 15000);
                check(noticeWaits() && !noticeShown(),
                      "mixer tour: the new mixer's notice waits for the tour");
            }
            checkTheDeviceViewIsShown(step);
        });
        waitFor([this] { return !tipShown(); });
        check(!tipShown(), "mixer tour: Done closes the last tip");
        if (m_fake && m_walk == Walk::NamedMixer) {
            // Channel 1 holds the mixer's own instrument: the tour explains it as it is.
            QByteArray channel1;
            const QList<FakeMixer::Line> lines = m_fake->lines();
            for (int i = linesBefore; i < lines.size(); ++i) {
                if (lines[i].text.contains("^i.0.")) {
                    channel1 += ' ' + lines[i].text;
                }
            }
            check(channel1.isEmpty(),
                  ("mixer tour: nothing is sent that changes the mixer's channel 1" + channel1.left(400))
                      .constData());
        }
        // The notice is held on screen from its opening until it is photographed; then it
        // closes by itself, and the page it leaves is photographed after it.
        checkDoneClosesTheModeMenu("mixer tour");
        waitFor([this] { return m_noticeOpened; }, 3000);
        m_noticeWatch.stop();
        check(m_noticeOpened && m_noticeAlone && noticeShown(),
              "mixer tour: the new mixer's notice opens after the tour, alone");
        shootAs(QLatin1String(mixerPictures()) + QLatin1String("-done-notice"));
        holdTheNotice(false);
        waitFor([this] { return !noticeShown(); }, 6000);
        shootAs(QLatin1String(mixerPictures()) + QLatin1String("-done-menu"));
    }

    // The mixer tour's last tip explains the mode menu it opened; its Done closes the menu with
    // it, so that nothing stands over the page the user goes back to (the instrument menu's
    // CLOSE beneath takes presses again).
    void checkDoneClosesTheModeMenu(const char* tour)
    {
        waitFor([this] { return !isVisible("landingPageModePopup"); }, 3000);
        check(!isVisible("landingPageModePopup"),
              (QByteArray(tour) + ": Done on the last tip closes the mode menu it explained").constData());
    }

    // Pairing from CH 2's action buttons: the tip points at CH 2's select circle and hides
    // neither it nor CH 3's, the one to press next; its Next points at the bar's pair button.
    // The bar's Cancel ends the selection, and the window goes back to the mode it was in.
    void walkThePairingTips()
    {
        const QVariant mode = m_appState->property("appMode");
        m_appState->setProperty("appMode", 0);
        settle();
        click(item("btnChannelActions2"));
        QQuickItem* pair = item("pairActionBtn2");
        waitFor([pair] { return pair->isVisible(); });
        click(pair);
        const QString first = QStringLiteral("OB_PAIRING_BUTTON");
        waitFor([&] { return tipOpen() && stepID() == first; });
        check(tipOpen() && stepID() == first, "pairing: CH 2's pair button opens the pairing tip");
        if (tipOpen() && stepID() == first) {
            QQuickItem* second = child(item("channelStrip2"), "groupSelectButton");
            QQuickItem* third = child(item("channelStrip3"), "groupSelectButton");
            checkTip(first, QStringLiteral("tour-pairing-1-button"), {second, third});
            pressNext("pairing: the tip offers Next");
            const QString last = QStringLiteral("OB_PAIRING_DONE");
            waitFor([&] { return tipOpen() && stepID() == last; });
            checkTip(last, QStringLiteral("tour-pairing-2-done"));
            pressNext("pairing: the last tip offers Done");
            waitFor([this] { return !tipShown(); });
        }
        click(item("removeChannelCancelBtn"));
        waitFor([this] { return !m_mixer->property("multiSelectMode").toBool(); });
        check(!m_mixer->property("multiSelectMode").toBool(), "pairing: Cancel ends the selection");
        m_appState->setProperty("appMode", mode);
        settle();
    }

    // The loudspeakers' side: its first switch, with the mixer connected and no Wi-Fi stored,
    // opens the Wi-Fi settings; closing them starts the loudspeaker tour.
    bool startTheSpeakerTour()
    {
        click(item("modeSwitchButton"));
        QQuickItem* entry = item("speakerButton");
        waitFor([entry] { return entry->isVisible(); }, 3000);
        click(entry);
        waitFor([this] { return isOpened("wapOverlay") || isOpened("onBoardingSpeakerOverlay"); }, 5000);
        return closeTheWifiSettings();
    }

    // A loudspeaker-only system made in the lobby opens on the loudspeakers with their guide,
    // which ends in the Wi-Fi settings; closing them starts the loudspeaker tour.
    bool startTheSpeakerSystemTour()
    {
        createFirstSystem(QStringLiteral("Stage"), SpeakersOnlyRow);
        waitFor([this] { return !busy() && isOpened("onBoardingSpeakerOverlay"); }, 15000);
        check(isOpened("onBoardingSpeakerOverlay"), "loudspeaker system: the loudspeakers' guide opens");
        return closeTheWifiSettings();
    }

    // Through the loudspeakers' guide where it is open, to the Wi-Fi settings it ends in, which
    // are closed once both loudspeakers are found: the loudspeaker tour starts.
    bool closeTheWifiSettings()
    {
        if (isOpened("onBoardingSpeakerOverlay")) {
            QQuickItem* pages = item("speakerOnBoardingDiag1");
            for (int page = 0; page < 4; ++page) {
                click(child(pages, "nextBtn"));
            }
            waitFor([this] { return isOpened("wapOverlay"); });
        }
        check(isOpened("wapOverlay"), "the first switch to the loudspeakers opens the Wi-Fi settings");
        waitFor([this] { return foundCount() == 2; }, 20000);
        check(foundCount() == 2, "both test loudspeakers are found");
        if (!isOpened("wapOverlay")) {
            return false;
        }
        click(item("wapCloseButton"));
        waitFor([this] { return tipOpen(); });
        check(!isVisible("wapOverlay") && tipOpen() && stepID() == QLatin1String("OB_DISCOVERED_SPEAKERS"),
              "closing the Wi-Fi settings starts the loudspeaker tour, the settings gone first");
        return tipOpen() && foundCount() == 2;
    }

    int foundCount() const { return m_found->property("count").toInt(); }

    // Pictures <prefix>-NN-<step>.png. In a mixer system another new mixer answers the
    // discovery meanwhile: its notice waits for the tour and opens after Done.
    void walkTheSpeakerTour(const char* prefix)
    {
        walkTour(SpeakerTour, int(std::size(SpeakerTour)), prefix, [this, prefix](const QString& step) {
            if (step == QLatin1String("OB_SPEAKER_PLACED")) {
                answerThePlacementPrompt(prefix);
            }
            if (step == QLatin1String("OB_SPEAKER_IN_MONITOR") && m_others) {
                m_others->answerAsANewOne();
                waitFor([this] { return noticeWaits(); }, 15000);
                check(noticeWaits() && !noticeShown(),
                      "loudspeaker tour: the new mixer's notice waits for the tour");
            }
        });
        waitFor([this] { return !tipShown(); });
        if (!m_others) {
            check(!tipShown(), "loudspeaker tour: Done closes the last tip");
            shootAs(QLatin1String(prefix) + QStringLiteral("-done"));
            return;
        }
        waitFor([this] { return noticeShown(); }, 3000);
        check(noticeShown() && !tipShown() && !isVisible("pushpullclear"),
              "loudspeaker tour: the new mixer's notice opens after Done, alone");
        shootAs(QStringLiteral("tour-speakers-done-notice"));
    }

    // The tour places the first loudspeaker; its prompt asks about the group's settings. The tip
    // waits for the answer, and then goes on. Picture <prefix>-03-prompt.png.
    void answerThePlacementPrompt(const char* prefix)
    {
        waitFor([this] { return isOpened("pushpullclear"); }, 5000);
        check(isOpened("pushpullclear"), "OB_SPEAKER_PLACED: the placed loudspeaker's prompt asks");
        if (!isOpened("pushpullclear")) {
            return;
        }
        check(m_wizard->property("held").toBool() && !tipShown(),
              "OB_SPEAKER_PLACED: no tip opens over the unanswered prompt, the tour waits");
        check(m_appState->property("appMode").toInt() == 0, "OB_SPEAKER_PLACED: the window stays in Setup");
        shootAs(QLatin1String(prefix) + QStringLiteral("-03-prompt"));
        click(child(item("pushpullclear"), "okBtn"));
        waitFor([this] { return !isVisible("pushpullclear"); });
        check(!isVisible("pushpullclear"), "OB_SPEAKER_PLACED: the prompt is answered");
    }

    QObject* m_bubble = nullptr;
    QObject* m_wizard;
    QObject* m_mixer;
    QObject* m_appState;
    QObject* m_found;
    FakeMixer* m_fake;
    OtherMixers* m_others;
    Walk m_walk;
    QTimer m_noticeWatch;
    bool m_noticeOpened = false;
    bool m_noticeAlone = false;
    bool m_noticeClosing = false;
};

} // namespace

// Takes `name` out of the arguments; true when it was there.
bool takeArgument(int& argc, char** argv, const char* name)
{
    const auto end = std::remove_if(argv + 1, argv + argc,
                                    [name](const char* argument) { return std::string(argument) == name; });
    const bool found = end != argv + argc;
    argc = int(end - argv);
    return found;
}

int main(int argc, char** argv)
{
    const bool offline = takeArgument(argc, argv, "--offline");
    const bool speakerSystem = takeArgument(argc, argv, "--speaker-system");
    const Walk walk = takeArgument(argc, argv, "--empty-mixer") ? Walk::EmptyMixer : Walk::NamedMixer;
    OmbrelTest::TestEnvironment environment;
    const quint16 port =
        aimAtTestLoudspeakers(environment, FullRangeAddress, SubwooferAddress, NowhereAddress);
    const quint16 mixerPort = Ostrel3Test::LoopbackPeer::UnusedPort();
    using namespace Ombrel;
    NetworkTargets::setOverride(NetworkTarget::MixerPort, std::to_string(mixerPort));
    if (offline) {
        // Nothing answers where the application looks for mixers.
        NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses, NowhereAddress);
        NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryPorts,
                                    std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
        return runWholeApplication(
            argc, argv, QStringLiteral("tour-offline"), RunNetworking::Quiet,
            [](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
                TourRun run(&window, engine.rootContext(), nullptr, nullptr, Walk::Offline);
                run.run();
                return run.finish(log);
            });
    }
    if (speakerSystem) {
        // The loudspeakers answer; no mixer does.
        NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses, NowhereAddress);
        NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryPorts,
                                    std::to_string(Ostrel3Test::LoopbackPeer::UnusedPort()));
        return runWholeApplication(
            argc, argv, QStringLiteral("tour-speaker-system"), RunNetworking::AtOnce,
            [port](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
                const TestLoudspeakerPair loudspeakers(FullRangeAddress, SubwooferAddress, port);
                if (!loudspeakers.started()) {
                    qInfo("tour-speaker-system: FAIL both loudspeakers start");
                    return 1;
                }
                TourRun run(&window, engine.rootContext(), nullptr, nullptr, Walk::SpeakerSystem);
                run.run();
                return run.finish(log);
            });
    }
    NetworkTargets::setOverride(NetworkTarget::MixerAddress, MixerAddress);
    NetworkTargets::setOverride(NetworkTarget::MixerModel, "rivoc");
    NetworkTargets::setOverride(NetworkTarget::MixerDiscoveryAddresses, OtherMixersAddress);

    return runWholeApplication(
        argc, argv, QString::fromLatin1(runName(walk)), RunNetworking::AtOnce,
        [port, mixerPort, walk](QQmlApplicationEngine& engine, QQuickWindow& window, const RunLog& log) {
            OtherMixers others;
            NamedMixerPeers peers(MixerAddress, mixerPort, others.port(), FullRangeAddress, SubwooferAddress,
                                  port);
            if (!peers.started() || others.port() == 0) {
                qInfo("tour: FAIL the fake mixer, the discovery answer and both loudspeakers start");
                return 1;
            }
            TourRun run(&window, engine.rootContext(), &peers.fake(), &others, walk);
            run.run();
            return run.finish(log);
        });
}
