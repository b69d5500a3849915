/*
 * Stores what a main output shows and tells listeners when it changes. The setters pass their
 * member and signal to one helper, which compares, stores and then emits, and the constructor uses
 * the same path to reach its starting state.
 */
#include "Model/mixer/MixOutChannel.h"

#include "Model/mixer/SpeakerOnOutput.h"

namespace Nestra {

namespace {

template <typename T, typename Signal>
void change(MixOutChannel* object, T& stored, const T& value, Signal signal)
{
    // An equal value ends here without a signal, so a binding that writes back what it was just
    // told cannot loop. The store comes before the emit so that a slot reading the getter sees the
    // new value.
    if (stored != value) {
        stored = value;
        emit(object->*signal)(value);
    }
}

} // namespace

MixOutChannel::MixOutChannel(int port, QObject* parent)
    : QObject(parent)
{
    setMixOutPort(port);
    setMixOutPortName(port == 0 ? QStringLiteral("L") : QStringLiteral("R"));
    showSpeakerOn(*this, false, QString(), QString(), QString());
}

void MixOutChannel::setMixOutPort(int port)
{
    change(this, m_mixOutPort, port, &MixOutChannel::mixOutPortChanged);
}

void MixOutChannel::setMixOutPortName(const QString& name)
{
    change(this, m_mixOutPortName, name, &MixOutChannel::mixOutPortNameChanged);
}

void MixOutChannel::setConnectedSpeakerName(const QString& name)
{
    change(this, m_connectedSpeakerName, name, &MixOutChannel::connectedSpeakerNameChanged);
}

void MixOutChannel::setConnectedSpeakerImage(const QString& image)
{
    change(this, m_connectedSpeakerImage, image, &MixOutChannel::connectedSpeakerImageChanged);
}

void MixOutChannel::setConnectedSpeakerUID(const QString& uid)
{
    change(this, m_connectedSpeakerUID, uid, &MixOutChannel::connectedSpeakerUIDChanged);
}

void MixOutChannel::setSpeakerConnected(bool connected)
{
    change(this, m_speakerConnected, connected, &MixOutChannel::speakerConnectedChanged);
}

} // namespace Nestra
