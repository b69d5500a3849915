/*
 * Runs a tour of tips around one current tip. The constructor fills a map of tips that name their
 * neighbours by id; show() picks one and copies it into the bubble's properties, and present()
 * announces it and opens the bubble. The buttons and the bubble's closing write seen flags to the
 * settings store, which show() reads to decide whether a tip still opens. A hold keeps the current
 * tip back until a prompt is answered. Directly connected handlers run inside each emit and may
 * call back in, so the order of assignments and signals matters.
 */
#include "App/OnBoardingWizard.h"

#include "PrivateSettingsFile.h"
#include "SettingsStoreReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnBoarding, "ombrel.onboarding")

namespace Nestra {

namespace {

const char* const Pointer = "qrc:///Icons/Pointer.png";
const char* const Hand = "qrc:///Icons/Hand.png";
const char* const HandDrag = "qrc:///Icons/Hand_drag.png";

// Plain int copies of Qt's flags, so that the tables can pass them as a tip's int alignment;
// show() turns the number back into Qt::Alignment.
const int Left = Qt::AlignLeft;
const int HCentre = Qt::AlignHCenter;
const int VCentre = Qt::AlignVCenter;

} // namespace

WizardStep::WizardStep(const QString& stepID, const QString& displayText, const QString& icon,
                       const QString& nextStepID, const QString& prevStepID, const QString& targetName,
                       const QString& seriesID, int displayDirection, int alignment)
    : stepID(stepID)
    , displayText(displayText)
    , icon(icon)
    , nextStepID(nextStepID)
    , prevStepID(prevStepID)
    , targetName(targetName)
    , seriesID(seriesID)
    , displayDirection(displayDirection)
    , alignment(alignment)
{}

// The flag is not cached in the tip: each call asks a new reader.
bool WizardStep::isShown()
{
    return SettingsStoreReader().value(key(), false).toBool();
}

// The outcome of the write is dropped here: after a failed commit the flag keeps its old value,
// and a tip marked seen can show again.
void WizardStep::setShown(bool value)
{
    setShown({this}, value);
}

// One commit() at the end covers all the values, so a whole series or the whole tour changes
// together. The list must hold no null pointers; skip() and reset() filter them out beforehand.
bool WizardStep::setShown(const QList<WizardStep*>& steps, bool value)
{
    PrivateSettingsFile store(PrivateSettingsFile::applicationStore());
    for (const WizardStep* step : steps) {
        store.setValue(step->key(), value);
    }
    return store.commit();
}

// Made on the first call and parented to the application object, which has to exist by then and
// deletes the wizard when it goes. The static pointer is not cleared at that point, so no call may
// follow.
OnBoardingWizard* OnBoardingWizard::instance()
{
    static OnBoardingWizard* wizard = new OnBoardingWizard();
    return wizard;
}

OnBoardingWizard::OnBoardingWizard()
    : QObject(QCoreApplication::instance())
{
    setBackVisible(true);
    setNextVisible(true);
    // The tables can be filled in any order, as a tip holds only its neighbours' ids and stepOf()
    // looks them up when needed: OB_DISCOVERED_SPEAKERS names OB_MONITOR_AREA, which a later call
    // adds.
    createMixerSteps();
    createSpeakerOnlySteps();
    createSpeakerWithMixerSteps();
}

// The tips have no QObject parent, so they are deleted here. A tip deleted elsewhere has turned
// its QPointer null, and deleting null does nothing.
OnBoardingWizard::~OnBoardingWizard()
{
    for (const QPointer<WizardStep>& step : qAsConst(m_steps)) {
        delete step.data();
    }
}

// Ids must be unique across the three tables: QMap::insert() replaces the value of an existing
// key, and the tip that was there would no longer be reached or deleted. Texts are read as
// Latin-1, so other characters would come out garbled.
void OnBoardingWizard::addStep(const char* stepID, const char* displayText, const char* icon,
                               const char* nextStepID, const char* prevStepID, const char* targetName,
                               const char* seriesID, int direction, int alignment)
{
    const QString id = QString::fromLatin1(stepID);
    m_steps.insert(id, new WizardStep(id, QString::fromLatin1(displayText), QString::fromLatin1(icon),
                                      QString::fromLatin1(nextStepID), QString::fromLatin1(prevStepID),
                                      QString::fromLatin1(targetName), QString::fromLatin1(seriesID),
                                      direction, alignment));
}

// Neighbours must name each other, since back() follows prevStepID and onChain() walks both ways.
// A chain can run on across series: OB_INSTRUMENT in SERIES_INSTRUMENT leads to OB_CHANNEL_STRIP
// in SERIES_CHANNEL.
void OnBoardingWizard::createMixerSteps()
{
    addStep("OB_DEVICE_DISCOVERY",
            "This icon indicates if a device is connected and will pop up a message if a new device is "
            "discovered",
            Pointer, "", "", "discoImage", "SERIES_DISCOVERY", 0, Left);
    addStep("OB_ADD_INSTRUMENT", "Press here to reveal the instrument menu", Hand, "OB_INSTRUMENT_TYPE", "",
            "addinstrumentButton", "SERIES_INSTRUMENT", 0, Left);
    addStep("OB_INSTRUMENT_TYPE", "Press an instrument to see more options", Hand, "OB_INSTRUMENT",
            "OB_ADD_INSTRUMENT", "instrumentsListView", "SERIES_INSTRUMENT", -90, VCentre);
    addStep("OB_INSTRUMENT", "Drag and drop an instrument onto an input strip", HandDrag, "OB_CHANNEL_STRIP",
            "OB_INSTRUMENT_TYPE", "subListViewRect", "SERIES_INSTRUMENT", -90, VCentre);
    addStep("OB_CHANNEL_STRIP",
            "This is the channel strip where you will control all of the channel settings", Pointer,
            "OB_CHANNEL_MENU", "OB_INSTRUMENT", "channelStrip1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_CHANNEL_MENU", "Press here to open the channel menu", Hand, "OB_EDIT_ACTION",
            "OB_CHANNEL_STRIP", "btnChannelActions1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_EDIT_ACTION", "The pencil icon opens the channel settings", Pointer, "OB_DELETE_ACTION",
            "OB_CHANNEL_MENU", "editActionBtn1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_DELETE_ACTION", "Delete a channel", Pointer, "OB_GROUP_ACTION", "OB_EDIT_ACTION",
            "deleteActionBtn1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_GROUP_ACTION", "Group channels", Pointer, "OB_PAIR_ACTION", "OB_DELETE_ACTION",
            "groupActionBtn1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_PAIR_ACTION", "Create stereo paired channels", Pointer, "OB_DYNAMICS_ACTION",
            "OB_GROUP_ACTION", "pairActionBtn1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_DYNAMICS_ACTION", "Go to advanced channel settings", Pointer, "OB_MASTER_BUTTON",
            "OB_PAIR_ACTION", "dynamicsActionBtn1", "SERIES_CHANNEL", -90, VCentre);
    addStep("OB_MASTER_BUTTON", "Press here to open the Master panel", Hand, "OB_MASTER_CHANNEL",
            "OB_DYNAMICS_ACTION", "dynamicsActionBtn1", "SERIES_MASTER", 90, VCentre);
    addStep("OB_MASTER_CHANNEL",
            "This is the main output channel where you will control the Main mix and Auxillary levels",
            Pointer, "OB_DEVICE_VIEW_BUTTON", "OB_MASTER_BUTTON", "dynamicsActionBtn1", "SERIES_MASTER", 90,
            VCentre);
    // The two grouping tips name each other and no other tip names them, so over a tour tip the
    // user has not left they count as an aside in noteAside(). The pairing tips below are built
    // the same way.
    addStep("OB_GROUPING_BUTTON", "Press here to add a channel to the Group", Pointer, "OB_GROUPING_DONE", "",
            "", "SERIES_GROUPING", 0, VCentre);
    addStep("OB_GROUPING_DONE", "When you have finished selecting channels to add to the group, press here",
            Pointer, "", "OB_GROUPING_BUTTON", "", "SERIES_GROUPING", 180, HCentre);
    addStep("OB_PAIRING_BUTTON", "Choose two consecutive channels to pair by selecting channels here",
            Pointer, "OB_PAIRING_DONE", "", "", "SERIES_PAIRING", 0, VCentre);
    addStep("OB_PAIRING_DONE", "When you have finished selecting channels to pair, press here", Pointer, "",
            "OB_PAIRING_BUTTON", "", "SERIES_PAIRING", 180, HCentre);
    addStep("OB_DEVICE_VIEW_BUTTON", "Pressing here will show the device view panel", Pointer,
            "OB_DEVICE_VIEW", "OB_MASTER_CHANNEL", "ioNexaModeButton", "SERIES_DEVICE_VIEW", 180, Left);
    addStep("OB_DEVICE_VIEW", "This is the summary view of the actual device", Pointer, "OB_IONEXA",
            "OB_DEVICE_VIEW_BUTTON", "ioNexaModeButton", "SERIES_DEVICE_VIEW", 180, HCentre);
    addStep("OB_IONEXA", "Press here to discover other Ombrel devices connected to your mixer.", Pointer,
            "OB_SETUP_GOLIVE", "OB_DEVICE_VIEW", "ioNexaDiscoveryButton", "SERIES_DEVICE_VIEW", 0, Left);
    addStep("OB_SETUP_GOLIVE", "Slide to Go Live where you can fine tune your sound during a show", Hand,
            "OB_MINI_CHANNEL_BUTTON", "OB_IONEXA", "goLiveToggleButton", "SERIES_GOLIVE", 0, HCentre);
    addStep("OB_MINI_CHANNEL_BUTTON", "Click this button to see mini channel meters", Pointer,
            "OB_MINI_CHANNEL", "OB_SETUP_GOLIVE", "goLiveToggleButton", "SERIES_MINICHANNEL", 180, Left);
    addStep("OB_MINI_CHANNEL", "This will show overview of all the channels", Pointer,
            "OB_LANDING_PAGE_BUTTON", "OB_MINI_CHANNEL_BUTTON", "goLiveToggleButton", "SERIES_MINICHANNEL",
            180, Left);
    addStep("OB_LANDING_PAGE_BUTTON", "Press here to open the drop menu", Hand, "OB_LANDING_POPUP",
            "OB_MINI_CHANNEL", "goLiveToggleButton", "SERIES_LANDINGPOPUP", 0, Left);
    addStep("OB_LANDING_POPUP", "Press here to toggle between Mixer mode and Speaker mode ", Pointer, "",
            "OB_LANDING_PAGE_BUTTON", "goLiveToggleButton", "SERIES_LANDINGPOPUP", 0, Left);
    addStep("OB_EQ", "This tab shows EQ controls", Pointer, "OB_DYN", "", "", "SERIES_ADVANCED", 0, VCentre);
    addStep("OB_DYN", "This tab shows Dynamics controls", Pointer, "OB_FX", "OB_EQ", "", "SERIES_ADVANCED", 0,
            VCentre);
    addStep("OB_FX", "This tab shows FX controls", Pointer, "", "OB_DYN", "", "SERIES_ADVANCED", 0, VCentre);
}

void OnBoardingWizard::createSpeakerOnlySteps()
{
    // Back leads from here to OB_MONITOR_AREA, a tip of SERIES_MIXER_SPEAKERS. Shown with
    // showSeriesAlone, this tip therefore has no Back and the loudspeaker tour starts with it.
    addStep("OB_DISCOVERED_SPEAKERS", "Loudspeakers discovered on the network will show up here", Pointer,
            "OB_SPEAKER_DRAG_DROP", "OB_MONITOR_AREA", "speakerInstrumentListItem", "SERIES_SPEAKERS_ONLY",
            -90, Left);
    addStep("OB_SPEAKER_DRAG_DROP", "Drag and drop your Tarn loudspeakers onto an output area to the right",
            HandDrag, "OB_SPEAKER_PLACED", "OB_DISCOVERED_SPEAKERS", "speakerInstrumentListItem",
            "SERIES_SPEAKERS_ONLY", -90, Left);
    addStep("OB_SPEAKER_PLACED", "Dragged speakers will appear here.", Pointer, "OB_SPEAKER_GOLIVE",
            "OB_SPEAKER_DRAG_DROP", "speakerInstrumentListItem", "SERIES_SPEAKERS_ONLY", 0, Left);
    addStep("OB_SPEAKER_GOLIVE", "Slide to Go Live where you can fine tune your sound during a show", Hand,
            "OB_FULL_SYSTEM", "OB_SPEAKER_PLACED", "goLiveToggleButton", "SERIES_SPEAKERS_ONLY", 0, Left);
    addStep(
        "OB_FULL_SYSTEM",
        "Press on the border and you will be able to adjust the full system level and EQ (except monitors)",
        Hand, "OB_MASTER_STRIP", "OB_SPEAKER_GOLIVE", "systemRect", "SERIES_SPEAKERS_ONLY", 0, Left);
    addStep(
        "OB_MASTER_STRIP",
        "When you select a group or individual loudspeaker, the area here will appear to allow you to change "
        "settings",
        Pointer, "OB_MASTER_STRIP_EQ", "OB_FULL_SYSTEM", "speakerMasterStrip", "SERIES_SPEAKERS_ONLY", 90,
        VCentre);
    addStep("OB_MASTER_STRIP_EQ", "Pressing EQ will allow you to adjust the loudspeaker or group EQ", Pointer,
            "OB_SPEAKER_MAIN_GROUP", "OB_MASTER_STRIP", "speakerEQButton", "SERIES_SPEAKERS_ONLY", 90, Left);
    addStep("OB_SPEAKER_MAIN_GROUP",
            "If you press in the Main or Sub areas, you can adjust group level and delay", Pointer,
            "OB_SPEAKER_IN_SYSTEM", "OB_MASTER_STRIP_EQ", "systemRect", "SERIES_SPEAKERS_ONLY", 0, Left);
    addStep("OB_SPEAKER_IN_SYSTEM",
            "Selecting an individual loudspeaker will allow you to adjust the level and settings", Pointer,
            "OB_SPEAKER_IN_MONITOR", "OB_SPEAKER_MAIN_GROUP", "leftMain", "SERIES_SPEAKERS_ONLY", 0, Left);
    addStep("OB_SPEAKER_IN_MONITOR",
            "If you add and select a monitor you can make all adjustments to the monitor", Pointer, "",
            "OB_SPEAKER_IN_SYSTEM", "monitorRect", "SERIES_SPEAKERS_ONLY", 180, Left);
}

void OnBoardingWizard::createSpeakerWithMixerSteps()
{
    // These two tips lead into the loudspeaker chain instead of repeating it: Next goes to
    // OB_MONITOR_AREA and then to OB_DISCOVERED_SPEAKERS. That last link crosses series, so it is
    // offered only when showSeriesAlone is false.
    addStep(
        "OB_FULL_SYSTEM_NOACTION",
        "When your Velk loudspeakers are discovered, those connected to your Rivo Mixer MASTER OUTPUTS will "
        "show here",
        Pointer, "OB_MONITOR_AREA", "", "systemRect", "SERIES_MIXER_SPEAKERS", 0, Left);
    addStep(
        "OB_MONITOR_AREA",
        "Velk loudspeakers plugged into the AUX OUTPUTS of your Rivo Mixer will show up here when discovered",
        Pointer, "OB_DISCOVERED_SPEAKERS", "OB_FULL_SYSTEM_NOACTION", "monitorRect", "SERIES_MIXER_SPEAKERS",
        180, Left);
}

void OnBoardingWizard::show(const QString& stepID, bool showSeriesAlone)
{
    qCWarning(lcOnBoarding) << "TIP : " << stepID;
    // Withdrawn before the id is looked at, so a call that then shows nothing ends the offer as
    // well.
    setResumeVisible(false);
    // The current tip is refused even if its bubble has closed; resume() and reopen() bring such a
    // tip back without coming through here. An empty id, as from a tip without a neighbour, leaves
    // the current tip in place.
    if (stepID.isEmpty() || (m_currentStep && m_currentStep->stepID == stepID)) {
        return;
    }
    WizardStep* step = stepOf(stepID);
    if (!step) {
        return;
    }
    WizardStep* previous = m_currentStep;
    // The tip becomes current even if it turns out to be seen and nothing opens, so next(), back()
    // and getCurrentSeriesID() then start from it.
    m_currentStep = step;
    if (step->isShown()) {
        return;
    }
    // Has to come before the assignments below: noteAside() reads m_currentLeft and
    // m_showSeriesAlone as they stood for the previous tip.
    noteAside(previous, step);
    m_currentLeft = false;
    setStepID(step->stepID);
    setDisplayText(step->displayText);
    setIcon(step->icon);
    setAlignment(Qt::Alignment(step->alignment));
    setDisplayDirection(step->displayDirection);
    m_showSeriesAlone = showSeriesAlone;
    // Decides whether a neighbour gets its button. With showSeriesAlone, OB_INSTRUMENT keeps Back,
    // as OB_INSTRUMENT_TYPE shares its series, but loses Next, as OB_CHANNEL_STRIP belongs to
    // SERIES_CHANNEL. Without it a non-empty id is enough and is not looked up.
    const auto offered = [&](const QString& otherID) {
        if (otherID.isEmpty()) {
            return false;
        }
        if (!showSeriesAlone) {
            return true;
        }
        const WizardStep* other = stepOf(otherID);
        return other && other->seriesID == step->seriesID;
    };
    setNextVisible(offered(step->nextStepID));
    setBackVisible(offered(step->prevStepID));
    present();
}

// Needs a current tip, as the pointer is followed without a check; the callers set or test it just
// before.
void OnBoardingWizard::present()
{
    WizardStep* step = m_currentStep.data();
    if (m_held) {
        m_heldStep = step;
        return;
    }
    emit currentStepChanged(step->stepID);
    // The screens may have gone on to another tip, which they presented themselves.
    if (step != m_currentStep) {
        return;
    }
    // What they did for it may have opened a prompt (the tour's loudspeaker placed asks about
    // its group): the tip waits for the answer.
    if (m_held) {
        m_heldStep = step;
        return;
    }
    // Set before the signal, so that a bubble which closes at once and reports it through hide()
    // leaves this false.
    m_bubbleOpen = true;
    emit showOnBoarding();
}

void OnBoardingWizard::setHeld(bool held)
{
    if (m_held == held) {
        return;
    }
    m_held = held;
    emit heldChanged(held);
    if (held) {
        // The tip is kept before the bubble is told to close, because the closing is reported
        // through hide(), which marks the tip seen and offers to resume it; reopen() takes both
        // back. With no bubble open nothing is kept here, and the end of the hold opens only what
        // present() or asideTaken() kept meanwhile.
        if (m_bubbleOpen && m_currentStep) {
            m_heldStep = m_currentStep;
            emit hideOnBoarding();
        }
        return;
    }
    // Taken out of the member before reopening: a handler may start a new hold during present(),
    // which then keeps the tip again, and clearing afterwards would lose it. A kept tip that is no
    // longer current is dropped.
    WizardStep* step = m_heldStep.data();
    m_heldStep = nullptr;
    if (step && step == m_currentStep) {
        reopen(step);
    }
}

// The tip must be the current one, as setHeld() checks, because present() works on m_currentStep
// and not on this argument.
void OnBoardingWizard::reopen(WizardStep* step)
{
    // A tip the hold closed was not left by the user: it is not seen yet.
    // The offer to resume goes first, as whoever hears of it may mark the current tip seen.
    setResumeVisible(false);
    step->setShown(false);
    // The screens point the bubble again, as for a tip shown anew, before it opens: it forgot
    // where they pointed it if it closed, and what they set up for the tip (a menu opened) the
    // prompt's answer may have undone.
    present();
}

// Walks the next links first, then the previous ones; an id that names no tip ends a walk. From
// OB_INSTRUMENT to OB_EDIT_ACTION the forward walk passes OB_CHANNEL_STRIP and OB_CHANNEL_MENU and
// matches on the third hop; the other way round, the backward walk does.
bool OnBoardingWizard::onChain(const WizardStep* from, const WizardStep* to) const
{
    for (const bool forward : {true, false}) {
        const WizardStep* at = from;
        // A chain holds every tip at most once; the bound keeps a bad table from looping.
        for (int hops = 0; at && hops < m_steps.size(); ++hops) {
            at = stepOf(forward ? at->nextStepID : at->prevStepID);
            if (at == to) {
                return true;
            }
        }
    }
    return false;
}

// With OB_ADD_INSTRUMENT open, showing OB_DEVICE_DISCOVERY makes the first the tour's tip and the
// second the aside. If OB_GROUPING_BUTTON is then shown over the discovery tip, previous equals
// m_aside, so OB_ADD_INSTRUMENT stays the tour's tip and only the aside changes.
void OnBoardingWizard::noteAside(WizardStep* previous, WizardStep* step)
{
    if (!previous || previous == step || m_currentLeft || onChain(previous, step)) {
        // The tour goes on along its chain (or the user left the tip): no tip waits for it.
        if (previous != step) {
            m_tourStep = nullptr;
            m_aside = nullptr;
        }
        return;
    }
    // Another tip over one the user has not left: the tour's tip waits for it. Over an aside,
    // the tour's tip stays the one it waits for.
    if (!m_tourStep || previous != m_aside) {
        m_tourStep = previous;
        // Still the mode the tour's tip was shown in; done() hands it back to show(), so that Back
        // and Next are offered as before.
        m_tourStepAlone = m_showSeriesAlone;
    }
    m_aside = step;
}

void OnBoardingWizard::hide()
{
    // Cleared even without a current tip, as after reset(); otherwise setHeld() and asideTaken()
    // would go on taking the bubble for open.
    m_bubbleOpen = false;
    if (!m_currentStep) {
        return;
    }
    m_currentStep->setShown(true);
    // Noted before the offer is announced, so that a handler calling resume() at once finds this
    // tip.
    m_resumeStepID = m_currentStep->stepID;
    setResumeVisible(true);
}

void OnBoardingWizard::next()
{
    if (!m_currentStep) {
        return;
    }
    // Set before show(), whose noteAside() reads it: a tip left through a button does not wait for
    // the one that follows.
    m_currentLeft = true;
    m_currentStep->setShown(true);
    show(m_currentStep->nextStepID, m_showSeriesAlone);
}

void OnBoardingWizard::back()
{
    if (!m_currentStep) {
        return;
    }
    m_currentLeft = true;
    const QString prevStepID = m_currentStep->prevStepID;
    // The previous tip was usually marked seen on the way forward, and show() would then make it
    // current without opening it. The current tip is cleared too, so that Next shows it again:
    // Back on OB_EDIT_ACTION leaves both it and OB_CHANNEL_MENU unseen.
    if (WizardStep* previous = stepOf(prevStepID)) {
        previous->setShown(false);
    }
    m_currentStep->setShown(false);
    show(prevStepID, m_showSeriesAlone);
}

void OnBoardingWizard::skip()
{
    if (!m_currentStep) {
        return;
    }
    m_currentLeft = true;
    // The series is matched by its id, not by following links, so tips before and after the
    // current one are marked alike. Skip on OB_INSTRUMENT marks OB_ADD_INSTRUMENT and
    // OB_INSTRUMENT_TYPE as well, while OB_CHANNEL_STRIP, in the next series, stays as it was.
    const QString seriesID = m_currentStep->seriesID;
    QList<WizardStep*> series;
    for (const QPointer<WizardStep>& step : qAsConst(m_steps)) {
        if (step && step->seriesID == seriesID) {
            series.append(step.data());
        }
    }
    WizardStep::setShown(series, true);
    setResumeVisible(false);
}

// Opens the tip hide() noted, going past show(), which would refuse it while it is still current.
// Before the first hide() there is no such tip and nothing happens. The tip counts as unseen and
// not left again, so another chain's tip shown over it becomes an aside.
void OnBoardingWizard::resume()
{
    WizardStep* step = stepOf(m_resumeStepID);
    if (!step) {
        return;
    }
    m_currentStep = step;
    m_currentLeft = false;
    step->setShown(false);
    present();
}

// An unknown id gives false, just like a tip not yet seen.
bool OnBoardingWizard::isStepShown(const QString& stepID)
{
    WizardStep* step = stepOf(stepID);
    return step && step->isShown();
}

// Changes only the stored flag: an open bubble stays open, and the current tip and the offer to
// resume are untouched. Unknown ids are ignored.
void OnBoardingWizard::setShown(const QString& stepID, bool value)
{
    if (WizardStep* step = stepOf(stepID)) {
        step->setShown(value);
    }
}

void OnBoardingWizard::done()
{
    if (!m_currentStep) {
        return;
    }
    m_currentLeft = true;
    m_currentStep->setShown(true);
    m_showSeriesAlone = false;
    // A handler may open a prompt here and so start a hold, which is why m_held is tested only
    // further down. The offer to resume is withdrawn after the signal, as a hide() during it would
    // have made a new one.
    emit doneButtonPressed(m_currentStep->stepID);
    setResumeVisible(false);
    // An aside whose Done opened a prompt that waits for an answer: the tour's tip it stood
    // over shows again once the prompt is answered.
    WizardStep* tour = m_tourStep.data();
    const bool aside = m_aside == m_currentStep;
    // The links are cleared whether or not a prompt opened; without one, the tour's tip is not
    // shown again from here.
    if (aside) {
        m_tourStep = nullptr;
        m_aside = nullptr;
    }
    if (aside && tour && tour != m_currentStep && m_held) {
        // The tour's tip may have been marked seen when its bubble closed, and show() would then
        // not open it. As the hold is on, show() ends in present() storing it in m_heldStep, in
        // place of an aside the hold had kept, and setHeld(false) opens it.
        tour->setShown(false);
        show(tour->stepID, m_tourStepAlone);
    }
}

// Has an effect only once the hold has started. If OB_ADD_INSTRUMENT was closed by a press on the
// discovery indicator, asideTaken("OB_DEVICE_DISCOVERY") keeps it in m_heldStep, and
// setHeld(false) reopens it.
void OnBoardingWizard::asideTaken(const QString& stepID)
{
    WizardStep* tour = m_currentStep.data();
    const WizardStep* aside = stepOf(stepID);
    // The tour's tip closed by a press beside it, neither left through its buttons nor replaced
    // since: it is still offered for resuming.
    const bool closedBeside =
        tour && !m_bubbleOpen && !m_currentLeft && m_resumeVisible && m_resumeStepID == tour->stepID;
    // A tip on the same chain is the tour itself moving on, so nothing is kept for it.
    if (!aside || !m_held || !closedBeside || tour == aside || onChain(tour, aside)) {
        return;
    }
    // It waits for the prompt as one the hold closed.
    m_heldStep = tour;
}

void OnBoardingWizard::handleMixerDisconnect(bool disconnected)
{
    if (!disconnected) {
        return;
    }
    emit hideOnBoarding();
    // A tip waiting for the end of a hold is closed as well, as the bubble closes an open one.
    if (m_heldStep) {
        // Compared before the pointer is cleared. hide() acts on m_currentStep, so calling it for
        // a kept tip that is no longer current would mark a different tip seen.
        const bool current = m_heldStep == m_currentStep;
        m_heldStep = nullptr;
        if (current) {
            hide();
        }
    }
}

void OnBoardingWizard::reset()
{
    // The offer to resume a closed tip goes first: whoever hears of it may mark the tip seen,
    // and the tour that starts again would then skip it.
    setResumeVisible(false);
    QList<WizardStep*> steps;
    for (const QPointer<WizardStep>& step : qAsConst(m_steps)) {
        if (step) {
            steps.append(step.data());
        }
    }
    WizardStep::setShown(steps, false);
    // With no current tip, show() accepts the id that was current until now, so the tour can start
    // again on the same tip. A tip still kept for a hold needs no clearing, as setHeld() reopens
    // it only if it is current. The bubble is not told to close here.
    m_currentStep = nullptr;
    m_tourStep = nullptr;
    m_aside = nullptr;
}

// Gives a null string before the first tip and after reset(). A seen tip that show() made current
// without opening it counts too.
QString OnBoardingWizard::getCurrentSeriesID() const
{
    return m_currentStep ? m_currentStep->seriesID : QString();
}

// Generates the setters that announce only a real change. Going from OB_CHANNEL_MENU to
// OB_EDIT_ACTION changes the icon and the text, but displayDirection stays -90 and raises no
// signal, so a listener that must hear of every presented tip needs currentStepChanged instead.
#define ONBOARDING_SETTER(Type, name, setter, member)                                                        \
    void OnBoardingWizard::setter(Type value)                                                                \
    {                                                                                                        \
        if (member == value) {                                                                               \
            return;                                                                                          \
        }                                                                                                    \
        member = value;                                                                                      \
        emit name##Changed(member);                                                                          \
    }

ONBOARDING_SETTER(const QString&, stepID, setStepID, m_stepID)
ONBOARDING_SETTER(const QString&, displayText, setDisplayText, m_displayText)
ONBOARDING_SETTER(const QString&, icon, setIcon, m_icon)
ONBOARDING_SETTER(int, xPosition, setXPosition, m_xPosition)
ONBOARDING_SETTER(int, yPosition, setYPosition, m_yPosition)
ONBOARDING_SETTER(int, popupWidth, setPopupWidth, m_popupWidth)
ONBOARDING_SETTER(int, popupHeight, setPopupHeight, m_popupHeight)
ONBOARDING_SETTER(int, displayDirection, setDisplayDirection, m_displayDirection)
ONBOARDING_SETTER(Qt::Alignment, alignment, setAlignment, m_alignment)
ONBOARDING_SETTER(bool, skipVisible, setSkipVisible, m_skipVisible)
ONBOARDING_SETTER(bool, resumeVisible, setResumeVisible, m_resumeVisible)

#undef ONBOARDING_SETTER

void OnBoardingWizard::setHFlip(bool hFlip)
{
    if (m_hFlip == hFlip) {
        return;
    }
    // show() leaves the flip alone, so it carries over from tip to tip until it is set again.
    m_hFlip = hFlip;
    qCWarning(lcOnBoarding) << "Setting flip : " << (hFlip ? "true" : "false");
    emit hFlipChanged(hFlip);
}

// These two always announce: the bubble relays them to its buttons on every tip.
void OnBoardingWizard::setBackVisible(bool backVisible)
{
    m_backVisible = backVisible;
    emit backVisibleChanged(backVisible);
}

void OnBoardingWizard::setNextVisible(bool nextVisible)
{
    m_nextVisible = nextVisible;
    emit nextVisibleChanged(nextVisible);
}

} // namespace Nestra
