/*
 * Holds one output's port, label and loudspeaker as properties that QML can bind to. Getters read
 * plain members, while the setters store a differing value and emit the matching signal. The
 * loudspeaker's name, image, UID and connected flag are four separate properties, so assigning a
 * loudspeaker can raise up to four signals, and a listener may run while some of them still hold
 * the old loudspeaker.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

// One main output of the mixer (port 0 left, port 1 right) and the loudspeaker its
// networked I/O device feeds. Each setter announces a change only.
class MixOutChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mixOutPort READ mixOutPort WRITE setMixOutPort NOTIFY mixOutPortChanged)
    Q_PROPERTY(
        QString mixOutPortName READ mixOutPortName WRITE setMixOutPortName NOTIFY mixOutPortNameChanged)
    Q_PROPERTY(QString connectedSpeakerName READ connectedSpeakerName WRITE setConnectedSpeakerName NOTIFY
                   connectedSpeakerNameChanged)
    Q_PROPERTY(QString connectedSpeakerImage READ connectedSpeakerImage WRITE setConnectedSpeakerImage NOTIFY
                   connectedSpeakerImageChanged)
    Q_PROPERTY(QString connectedSpeakerUID READ connectedSpeakerUID WRITE setConnectedSpeakerUID NOTIFY
                   connectedSpeakerUIDChanged)
    Q_PROPERTY(
        bool speakerConnected READ speakerConnected WRITE setSpeakerConnected NOTIFY speakerConnectedChanged)

public:
    // Port 0 is named "L", any other "R"; no loudspeaker yet.
    explicit MixOutChannel(int port, QObject* parent = nullptr);

    // Port number as passed to the constructor; MixOutsModel creates its outputs with 0 and 1, the
    // same numbers as their rows.
    int mixOutPort() const { return m_mixOutPort; }
    void setMixOutPort(int port);
    QString mixOutPortName() const { return m_mixOutPortName; }
    void setMixOutPortName(const QString& name);
    QString connectedSpeakerName() const { return m_connectedSpeakerName; }
    void setConnectedSpeakerName(const QString& name);
    QString connectedSpeakerImage() const { return m_connectedSpeakerImage; }
    void setConnectedSpeakerImage(const QString& image);
    // This UID is what MixOutsModel compares to find the output a loudspeaker was on, so it has to
    // outlast a cleared name.
    QString connectedSpeakerUID() const { return m_connectedSpeakerUID; }
    void setConnectedSpeakerUID(const QString& uid);
    bool speakerConnected() const { return m_speakerConnected; }
    void setSpeakerConnected(bool connected);

signals:
    void mixOutPortChanged(int port);
    void mixOutPortNameChanged(const QString& name);
    void connectedSpeakerNameChanged(const QString& name);
    void connectedSpeakerImageChanged(const QString& image);
    void connectedSpeakerUIDChanged(const QString& uid);
    void speakerConnectedChanged(bool connected);

private:
    // No real port is -1, so the constructor's setMixOutPort(0) counts as a change and stores its
    // value.
    int m_mixOutPort = -1;
    QString m_mixOutPortName;
    QString m_connectedSpeakerName;
    QString m_connectedSpeakerImage;
    QString m_connectedSpeakerUID;
    bool m_speakerConnected = false;
};

} // namespace Nestra
