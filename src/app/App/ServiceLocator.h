#pragma once

#include "ostrel3/wire/ConnectionHandle.h"

#include <QObject>

#include <string>

class QQmlEngine;
class QQuickItem;

namespace Ostrel3 {
class IOstrelCommandResponse;
class Ostrel3GuiApplication;
} // namespace Ostrel3

namespace Sarn {
class Device;
}

namespace Nestra {

class ApplicationState;
class FileService;
class MixerModel;
class SpeakerModel;
class SpeakersModeModel;

// The process-wide access point to the mixer model, the application object, the application
// state, the file service and the QML engine. It makes every change of a loudspeaker of the
// loaded system mark that system dirty, runs the save-and-tear-down sequence when the
// application closes, and converts state-variable paths between the console and protocol forms.
//
// The loudspeaker system model is reached through its own single instance, like everywhere else.
// Any held service but the application state may be null (tests); what needs one then does
// nothing. GUI thread only, except the two path conversions.
class ServiceLocator : public QObject
{
    Q_OBJECT

public:
    // Becomes the instance, initialises the loudspeaker system model (its product templates are
    // made before the locator listens, so they never count as changes) and then listens to the
    // loudspeakers it creates or places; ties the mixer model's changes to the dirty flag and the
    // starting and stopping of networking to the online state.
    ServiceLocator(MixerModel* mixerModel, Ostrel3::Ostrel3GuiApplication* application,
                   SpeakersModeModel* speakers, ApplicationState* applicationState, FileService* fileService);
    // Runs the quit sequence once more: the loudspeaker system model must still exist.
    ~ServiceLocator() override;

    static ServiceLocator* instance() { return _instance; }
    // Tells the application state, when there is one, that the loaded system has changed.
    static void markModelDirty();

    // The console path of a protocol path: "/SV" goes before the last "/", every "/" becomes a
    // backslash, and backslashes are prepended until the text begins with two
    // (Node/Gain/Level gives \\Node\Gain\SV\Level). Pure text; safe on any thread.
    static std::string traveskFromOstrel(const std::string& path);
    // The protocol path of a console path: every backslash becomes "/", "/SV/" becomes "/" and
    // the leading slashes go (\\Node\Peq\SV\B_1_Freq gives Node/Peq/B_1_Freq). Pure text; safe on
    // any thread.
    static std::string ostrelFromTravesk(const std::string& path);
    // The same for texts, a null pointer reading as empty.
    static std::string traveskFromOstrel(const char* path);
    static std::string ostrelFromTravesk(const char* path);

    // The command interface of the running protocol stack; null while networking is stopped or
    // without an application object.
    Ostrel3::IOstrelCommandResponse* getConsumer() const;
    // The protocol connection of the loudspeaker whose framework device this is; null without a
    // device, an application object or an open connection that carries this very device.
    Ostrel3::ConnectionHandle getHandle(const Sarn::Device* device) const;

    // The engine the application's screens run on; createQQuickItem makes items with it.
    void setEngine(QQmlEngine* engine);
    QQmlEngine* engine() const { return m_engine; }
    // An item made from the QML component at url by the locator's engine, in a context of its
    // own below the engine's root context (the item owns it), with parent as its object parent
    // (the caller sets the visual parent); null, with a warning naming the component, without an
    // engine, when the component fails or when its root object is not an item.
    QQuickItem* createQQuickItem(const QString& url, QObject* parent) const;
    // The same with the given engine.
    static QQuickItem* createQQuickItem(QQmlEngine* engine, const QString& url, QObject* parent);

    MixerModel* getMixerModel() const { return m_mixerModel; }
    // The application object; may be null.
    Ostrel3::Ostrel3GuiApplication* getAppSink() const { return m_application; }
    ApplicationState* getApplicationState() const { return m_applicationState; }
    FileService* getFileService() const { return m_fileService; }

    // Whether the loudspeaker model is, itself, one of the loaded system's (the venue list).
    bool deviceOnVenue(SpeakerModel* devModel) const;

public slots:
    // A loudspeaker model was created or placed: when it belongs to the loaded system, its
    // changes mark the system dirty from now on; in every case its end is watched.
    void newDevice(Nestra::SpeakerModel* devModel);
    // Drops both connections newDevice made for the model.
    void removingDevice(Nestra::SpeakerModel* devModel);
    // The quit sequence: saves the loudspeaker part of the current system, saves the current venue
    // and remembers it in the settings, announces aboutToQuit, cuts the locator's and the
    // application state's connections, clears the loaded system and deletes the product and
    // found loudspeakers (the venue list is left alone).
    void quitSlot();

signals:
    void aboutToQuit();

private:
    static ServiceLocator* _instance;

    MixerModel* m_mixerModel;
    Ostrel3::Ostrel3GuiApplication* m_application;
    ApplicationState* m_applicationState;
    FileService* m_fileService;
    QQmlEngine* m_engine = nullptr;
};

} // namespace Nestra
