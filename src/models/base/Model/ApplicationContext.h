#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Nestra {

// What the models read of the application and tell it: the loaded system's unsaved-changes
// mark, the online state, the screens' modes, the user's settings the models act on, the guided
// tour's tips and the usage report. The
// application state implements it; the application hands it to the loudspeaker system and the
// mixer model, and their parts reach it through them. GUI thread only.
class ApplicationContext : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ApplicationContext() override;

    // The loaded system's unsaved-changes mark.
    virtual bool modelDirty() const = 0;
    virtual void setModelDirty() = 0;
    virtual void makeModelDirty(bool dirty) = 0;
    virtual void clearModelDirty() = 0;

    // Whether the protocol side is online; makeOnline says it is.
    virtual bool isOnline() const = 0;
    virtual void makeOnline() = 0;
    // Back to the start-up page and mode.
    virtual void reset() = 0;
    // The left column's visibility depends on what the models show; asks the screens to read it again.
    virtual void refreshLeftColumn() = 0;

    // User settings the loudspeakers act on.
    virtual bool audibleLocate() const = 0;
    virtual bool subscribeMeters() const = 0;
    // Whether the loudspeaker panel places found loudspeakers (rather than designs a layout).
    virtual bool placingFoundSpeakers() const = 0;

    // The mixer side: its mode, the first mixer's start, the mixer pages and the Wi-Fi network
    // the mixer hands on.
    virtual bool inMixerMode() const = 0;
    virtual void setInitialMixer() = 0;
    virtual void showMixerLanding() = 0;
    virtual void showMixer() = 0;
    virtual QString wapSSID() const = 0;
    virtual QString wapPwd() const = 0;
    virtual int wapSecurity() const = 0;

    // The guided tour: shows the tip of a step, or lets it show again. The tour's step changes
    // reach the models through their handleOnboardingStep slots, which the application connects.
    virtual void showTourTip(const QString& stepID) = 0;
    virtual void rearmTourTip(const QString& stepID) = 0;

    // The usage report: an instrument in use (its type and instrument keys joined by '_') and
    // the devices plugged into the strips.
    virtual void reportInstrumentUsed(const QString& instrumentKey) = 0;
    virtual void reportDevicesUsed(const QStringList& deviceIds) = 0;

signals:
    // isOnline changed.
    void onlineChanged();
    // inMixerMode changed.
    void mixerModeChanged(bool mixerMode);
    // The protocol side starts, or is about to close.
    void networkingStarting();
    void networkingClosing();
};

} // namespace Nestra
