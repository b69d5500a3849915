#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Nestra {

// One tip of the onboarding tour. Its seen flag lives in the application's settings store
// under "OB/" + stepID; `shown` is only the copy last read or written. The store also holds the
// Wi-Fi pass phrase: it is only ever written whole, through the private settings store.
class WizardStep : public QObject
{
    Q_OBJECT

public:
    WizardStep(const QString& stepID, const QString& displayText, const QString& icon,
               const QString& nextStepID, const QString& prevStepID, const QString& targetName,
               const QString& seriesID, int displayDirection, int alignment);

    // Reads the flag from the store (absent: not seen).
    bool isShown();
    void setShown(bool value);
    // Sets the flag of every step given, in one write of the store; false (and logged) when
    // the store could not be written, and then the flags stay as they were.
    static bool setShown(const QList<WizardStep*>& steps, bool value);

    const QString stepID;
    const QString displayText;
    const QString icon;
    const QString nextStepID;
    const QString prevStepID;
    const QString targetName;
    const QString seriesID;
    const int displayDirection;
    const int alignment;

private:
    QString key() const { return QStringLiteral("OB/") + stepID; }
};

// The model behind the single tip bubble: which tip is current, what the bubble shows, and
// which tips the user has already seen. One per process.
class OnBoardingWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stepID READ stepID WRITE setStepID NOTIFY stepIDChanged)
    Q_PROPERTY(QString displayText READ displayText WRITE setDisplayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(int xPosition READ xPosition WRITE setXPosition NOTIFY xPositionChanged)
    Q_PROPERTY(int yPosition READ yPosition WRITE setYPosition NOTIFY yPositionChanged)
    Q_PROPERTY(int popupWidth READ popupWidth WRITE setPopupWidth NOTIFY popupWidthChanged)
    Q_PROPERTY(int popupHeight READ popupHeight WRITE setPopupHeight NOTIFY popupHeightChanged)
    Q_PROPERTY(bool hFlip READ hFlip WRITE setHFlip NOTIFY hFlipChanged)
    Q_PROPERTY(
        int displayDirection READ displayDirection WRITE setDisplayDirection NOTIFY displayDirectionChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool backVisible READ backVisible WRITE setBackVisible NOTIFY backVisibleChanged)
    Q_PROPERTY(bool nextVisible READ nextVisible WRITE setNextVisible NOTIFY nextVisibleChanged)
    Q_PROPERTY(bool skipVisible READ skipVisible WRITE setSkipVisible NOTIFY skipVisibleChanged)
    Q_PROPERTY(bool resumeVisible READ resumeVisible WRITE setResumeVisible NOTIFY resumeVisibleChanged)
    // Set by the window while a prompt waits for the user's answer: the tour waits with it.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)

public:
    static OnBoardingWizard* instance();
    ~OnBoardingWizard() override;

    QString stepID() const { return m_stepID; }
    QString displayText() const { return m_displayText; }
    QString icon() const { return m_icon; }
    int xPosition() const { return m_xPosition; }
    int yPosition() const { return m_yPosition; }
    int popupWidth() const { return m_popupWidth; }
    int popupHeight() const { return m_popupHeight; }
    bool hFlip() const { return m_hFlip; }
    int displayDirection() const { return m_displayDirection; }
    Qt::Alignment alignment() const { return m_alignment; }
    bool backVisible() const { return m_backVisible; }
    bool nextVisible() const { return m_nextVisible; }
    bool skipVisible() const { return m_skipVisible; }
    bool resumeVisible() const { return m_resumeVisible; }
    bool held() const { return m_held; }

    // The tips, by id (test and tooling access).
    int stepCount() const { return m_steps.size(); }
    const WizardStep* step(const QString& stepID) const { return m_steps.value(stepID); }
    QStringList stepIDs() const { return m_steps.keys(); }

public slots:
    // Displays the tip unless it was seen; with showSeriesAlone Back and Next stay inside its series.
    void show(const QString& stepID, bool showSeriesAlone = false);
    // The bubble has closed: the tip counts as seen and can be resumed.
    void hide();
    void next();
    void back();
    // Marks the current tip's whole series seen.
    void skip();
    void resume();
    void setStepID(const QString& stepID);
    void setDisplayText(const QString& displayText);
    void setXPosition(int xPosition);
    void setYPosition(int yPosition);
    void setIcon(const QString& icon);
    bool isStepShown(const QString& stepID);
    void setShown(const QString& stepID, bool value);
    void done();
    void handleMixerDisconnect(bool disconnected);
    void setHFlip(bool hFlip);
    void setDisplayDirection(int displayDirection);
    void setAlignment(Qt::Alignment alignment);
    void setBackVisible(bool backVisible);
    void setNextVisible(bool nextVisible);
    void setPopupWidth(int popupWidth);
    void setPopupHeight(int popupHeight);
    void setSkipVisible(bool skipVisible);
    // Withdraws the offer to resume, marks every tip unseen and forgets the current one.
    void reset();
    void setResumeVisible(bool resumeVisible);
    QString getCurrentSeriesID() const;
    // While held no tip opens: a tip shown meanwhile becomes current, and the screens hear of it
    // and it opens when the hold ends; a tip open when the hold starts closes and opens again
    // then, pointed anew.
    void setHeld(bool held);
    // The screens went straight to what the tip `stepID` leads to, its tip seen before (the
    // discovery indicator opens the connect wizard at once): as after that tip's Done, the
    // tour's tip the press closed beside it shows again once the prompt opened meanwhile is
    // answered.
    void asideTaken(const QString& stepID);

signals:
    void showOnBoarding();
    void hideOnBoarding();
    void currentStepChanged(const QString& currentStep);
    void stepIDChanged(const QString& stepID);
    void displayTextChanged(const QString& displayText);
    void xPositionChanged(int xPosition);
    void yPositionChanged(int yPosition);
    void iconChanged(const QString& icon);
    void hFlipChanged(bool hFlip);
    void displayDirectionChanged(int displayDirection);
    void alignmentChanged(Qt::Alignment alignment);
    void backVisibleChanged(bool backVisible);
    void nextVisibleChanged(bool nextVisible);
    void popupWidthChanged(int popupWidth);
    void popupHeightChanged(int popupHeight);
    void skipVisibleChanged(bool skipVisible);
    void doneButtonPressed(const QString& stepID);
    void resumeVisibleChanged(bool resumeVisible);
    void heldChanged(bool held);

private:
    OnBoardingWizard();

    void addStep(const char* stepID, const char* displayText, const char* icon, const char* nextStepID,
                 const char* prevStepID, const char* targetName, const char* seriesID, int direction,
                 int alignment);
    void createMixerSteps();
    void createSpeakerOnlySteps();
    void createSpeakerWithMixerSteps();
    WizardStep* stepOf(const QString& stepID) const { return m_steps.value(stepID).data(); }
    // Tells the screens that the current tip is shown, so that they point the bubble at its item
    // and show what it explains, then opens the bubble; while held, keeps the tip for the end of
    // the hold and tells the screens nothing yet.
    void present();
    // Presents a tip the hold closed or kept again, unseen.
    void reopen(WizardStep* step);
    // Whether `to` lies on the chain through `from`, ahead of it or behind it.
    bool onChain(const WizardStep* from, const WizardStep* to) const;
    // Notes a tip shown over `previous`, a tip of another chain the user has not left: the
    // tour's tip then waits for the aside.
    void noteAside(WizardStep* previous, WizardStep* step);

    QMap<QString, QPointer<WizardStep>> m_steps;
    QPointer<WizardStep> m_currentStep;
    QString m_resumeStepID;
    bool m_showSeriesAlone = false;
    // The bubble was told to open and has not reported closing.
    bool m_bubbleOpen = false;
    bool m_held = false;
    // The tip that opens when the hold ends, if it is still the current one.
    QPointer<WizardStep> m_heldStep;
    // The user left the current tip through its buttons (Next, Back, Skip or Done).
    bool m_currentLeft = false;
    // A tip of the tour the user had not left when another chain's tip (the aside) was shown
    // over it, and how it was shown; it shows again when the aside's Done opens a prompt.
    QPointer<WizardStep> m_tourStep;
    bool m_tourStepAlone = false;
    QPointer<WizardStep> m_aside;

    QString m_stepID;
    QString m_displayText;
    QString m_icon;
    int m_xPosition = 0;
    int m_yPosition = 0;
    int m_popupWidth = 0;
    int m_popupHeight = 0;
    bool m_hFlip = false;
    int m_displayDirection = 0;
    Qt::Alignment m_alignment;
    bool m_backVisible = true;
    bool m_nextVisible = true;
    bool m_skipVisible = true;
    bool m_resumeVisible = false;
};

} // namespace Nestra
