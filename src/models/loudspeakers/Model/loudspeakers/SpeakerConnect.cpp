#include "Model/loudspeakers/SpeakerConnect.h"

#include "common/NetworkTargets.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace Nestra {

namespace {

Q_LOGGING_CATEGORY(lcSpeakerLink, "ombrel.speakerlink")

constexpr int ReceiveBufferSize = 16384;
// While the connection is made, a stop request is looked for this often.
constexpr int ConnectPollMs = 20;

} // namespace

SpeakerConnect::SpeakerConnect(const QString& host)
    : SpeakerConnect(host, Ombrel::NetworkTargets::port(Ombrel::NetworkTarget::ControlPort, DefaultPort),
                     Timings())
{}

SpeakerConnect::SpeakerConnect(const QString& host, quint16 port, const Timings& timings)
    : m_host(host)
    , m_port(port)
    , m_timings(timings)
{
    setObjectName(QStringLiteral("speaker link"));
    start(QThread::InheritPriority);
}

SpeakerConnect::~SpeakerConnect()
{
    stop();
}

QByteArray SpeakerConnect::outputGainCommand(double value)
{
    // The "%g" form with six significant digits, always in the C way.
    return QByteArrayLiteral("@set^//Node/Output Gain/Channel_1_Gain^") + QByteArray::number(value, 'g', 6);
}

QByteArray SpeakerConnect::outputMuteCommand(bool mute)
{
    return QByteArrayLiteral("@set^//Node/Output Gain/Channel_1_Mute^") +
           (mute ? QByteArrayLiteral("On") : QByteArrayLiteral("Off"));
}

void SpeakerConnect::setOutputGain(double value)
{
    enqueue(outputGainCommand(value));
}

void SpeakerConnect::setOutputMute(bool mute)
{
    enqueue(outputMuteCommand(mute));
}

void SpeakerConnect::enqueue(QByteArray command)
{
    const std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.append(command); // shared, not copied
}

bool SpeakerConnect::takeCommand(QByteArray& command)
{
    const std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_queue.isEmpty()) {
        return false;
    }
    command = m_queue.takeFirst();
    return true;
}

int SpeakerConnect::pendingCommands() const
{
    const std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

void SpeakerConnect::requestStop()
{
    m_stopRequested.store(true);
}

void SpeakerConnect::stop()
{
    requestStop();
    if (QThread::currentThread() != this) {
        wait();
        // Qt's join is invisible to ThreadSanitizer; the queue's lock, which the thread takes as
        // its very last step, orders all it did before what the owner does next.
        const std::lock_guard<std::mutex> lock(m_queueMutex);
    }
}

bool SpeakerConnect::linkLasts(const QTcpSocket& socket) const
{
    return !m_stopRequested.load() && socket.isValid() && socket.state() == QAbstractSocket::ConnectedState;
}

bool SpeakerConnect::connectSocket(QTcpSocket& socket)
{
    // Waited for in a local event loop rather than with waitForConnected, which gives the
    // attempt up at its first time-out: the loop also looks at the stop request now and then.
    const QDeadlineTimer deadline(std::max(0, m_timings.connectTimeoutMs));
    QEventLoop waiting;
    QTimer poll;
    poll.setInterval(ConnectPollMs);
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (m_stopRequested.load() || deadline.hasExpired()) {
            waiting.quit();
        }
    });
    QObject::connect(&socket, &QAbstractSocket::connected, &waiting, &QEventLoop::quit);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &waiting, &QEventLoop::quit);
    socket.connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (socket.state() != QAbstractSocket::UnconnectedState &&
        socket.state() != QAbstractSocket::ConnectedState) {
        poll.start();
        waiting.exec();
    }
    if (!m_stopRequested.load() && socket.isValid() && socket.state() == QAbstractSocket::ConnectedState) {
        return true;
    }
    const QString reason = m_stopRequested.load() ? QStringLiteral("stopped")
                           : socket.state() == QAbstractSocket::UnconnectedState
                               ? socket.errorString()
                               : QStringLiteral("no answer within %1 ms").arg(m_timings.connectTimeoutMs);
    qCWarning(lcSpeakerLink).noquote()
        << QStringLiteral("No link to the loudspeaker at %1:%2: %3").arg(m_host).arg(m_port).arg(reason);
    return false;
}

bool SpeakerConnect::sockWrite(QTcpSocket& socket, const char* data, qint64 length)
{
    while (length > 0 && linkLasts(socket)) {
        const qint64 written = socket.write(data, length);
        if (written < 0) {
            return false;
        }
        data += written;
        length -= written;
        socket.waitForBytesWritten(m_timings.writeWaitMs);
    }
    return length == 0;
}

void SpeakerConnect::run()
{
    runLink();
    const std::lock_guard<std::mutex> lastStep(m_queueMutex);
}

void SpeakerConnect::runLink()
{
    QTcpSocket socket;
    if (!connectSocket(socket)) {
        socket.abort();
        m_state.store(State::Ended);
        return;
    }
    QByteArray received(ReceiveBufferSize, Qt::Uninitialized);
    m_state.store(State::Linked);

    while (linkLasts(socket)) {
        QByteArray command;
        if (takeCommand(command)) {
            command.append('\n');
            sockWrite(socket, command.constData(), command.size());
        }
        // What the loudspeaker answers is not needed here: it is read only to be discarded.
        if (socket.waitForReadyRead(m_timings.receiveWaitMs)) {
            while (socket.bytesAvailable() > 0 && socket.read(received.data(), received.size()) > 0) {
            }
        }
    }

    m_state.store(State::Ended);
    if (socket.state() == QAbstractSocket::ConnectedState) {
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState) {
            socket.waitForDisconnected(m_timings.writeWaitMs);
        }
    }
    socket.abort();
}

} // namespace Nestra
