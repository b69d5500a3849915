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
class SpeakersModeModel;

// The process-wide access point to the mixer model, the application object, the
// loudspeaker system model, the application state, the file service and the QML engine.
class ServiceLocator : public QObject
{
    Q_OBJECT

public:
    ServiceLocator(MixerModel* mixerModel, Ostrel3::Ostrel3GuiApplication* application,
                   SpeakersModeModel* speakers, ApplicationState* applicationState, FileService* fileService);
    // Runs the quit handling once more.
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

    void setEngine(QQmlEngine* engine) { m_engine = engine; }
    QQmlEngine* engine() const { return m_engine; }
    // An item made from the QML component at url by the locator's engine, with parent as its
    // object parent (the caller sets the visual parent); null, with a warning naming the
    // component, without an engine or when the component fails.
    QQuickItem* createQQuickItem(const QString& url, QObject* parent) const;
    // The same with the given engine.
    static QQuickItem* createQQuickItem(QQmlEngine* engine, const QString& url, QObject* parent);

    MixerModel* getMixerModel() const { return m_mixerModel; }
    // The application object; may be null.
    Ostrel3::Ostrel3GuiApplication* getAppSink() const { return m_application; }
    SpeakersModeModel* getSpeakersModeModel() const { return m_speakers; }
    ApplicationState* getApplicationState() const { return m_applicationState; }
    FileService* getFileService() const { return m_fileService; }

public slots:
    // Saves what must survive the run, announces the quit and lets go of the models.
    void quitSlot();

signals:
    void aboutToQuit();

private:
    static ServiceLocator* _instance;

    MixerModel* m_mixerModel;
    Ostrel3::Ostrel3GuiApplication* m_application;
    SpeakersModeModel* m_speakers;
    ApplicationState* m_applicationState;
    FileService* m_fileService;
    QQmlEngine* m_engine = nullptr;
};

} // namespace Nestra
