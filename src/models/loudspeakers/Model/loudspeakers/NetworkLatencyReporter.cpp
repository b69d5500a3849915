#include "Model/loudspeakers/NetworkLatencyReporter.h"

#include "Model/loudspeakers/SpeakerModel.h"
#include "ostrel3/wire/IReplyArrived.h"
#include "sarn/runtime/Device.h"

namespace Nestra {

namespace {

using Getter = bool (Ostrel3::IReplyArrived::*)(Ostrel3::ConnectionHandle, unsigned long long&);

// The figure in whole milliseconds ("12ms"), or empty when the source does not have it. The
// number is written signed: a connection without round trips yet gives its shortest one as the
// all-bits-set value, which reads "-1ms" rather than twenty digits.
QString figure(Ostrel3::IReplyArrived* source, Getter get, Ostrel3::ConnectionHandle connection)
{
    unsigned long long milliseconds = 0;
    if (!source || !connection || !(source->*get)(connection, milliseconds)) {
        return QString();
    }
    return QString::number(static_cast<qint64>(milliseconds)) + QStringLiteral("ms");
}

} // namespace

NetworkLatencyReporter::NetworkLatencyReporter(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(UpdateIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &NetworkLatencyReporter::UpdateStatsHandler);
}

NetworkLatencyReporter::~NetworkLatencyReporter() = default;

void NetworkLatencyReporter::startReporting(Ostrel3::ConnectionHandle device)
{
    if (!device || !m_source || device == m_watched) {
        return;
    }
    m_watched = device;
    m_source->SetGatherStats(false);
    m_source->SetGatherStats(device, true);
    if (!m_timer.isActive()) {
        m_timer.start();
    }
}

void NetworkLatencyReporter::qmlStartReporting(SpeakerModel* speaker)
{
    if (!speaker || !speaker->device()) {
        return;
    }
    // The loudspeaker's own link, which gives a connection only to the device it carries: an
    // offline loudspeaker's drawn id may equal a connected one's.
    if (Ostrel3::ConnectionHandle connection = speaker->connection()) {
        startReporting(connection);
    }
}

void NetworkLatencyReporter::UpdateStatsHandler()
{
    const QString avg = m_avg;
    const QString max = m_max;
    const QString min = m_min;
    const QString med = m_med;
    m_avg = figure(m_source, &Ostrel3::IReplyArrived::GetAvgRoundTripMS, m_watched);
    m_max = figure(m_source, &Ostrel3::IReplyArrived::GetMaxRoundTripMS, m_watched);
    m_min = figure(m_source, &Ostrel3::IReplyArrived::GetMinRoundTripMS, m_watched);
    m_med = figure(m_source, &Ostrel3::IReplyArrived::GetMedRoundTripMS, m_watched);
    if (m_avg != avg) {
        emit avgRoundTripMSChanged();
    }
    if (m_max != max) {
        emit maxRoundTripMSChanged();
    }
    if (m_min != min) {
        emit minRoundTripMSChanged();
    }
    if (m_med != med) {
        emit medRoundTripMSChanged();
    }
}

void NetworkLatencyReporter::stopReporting()
{
    m_timer.stop();
    m_watched = nullptr;
    m_avg.clear();
    m_med.clear();
    m_min.clear();
    m_max.clear();
    emit avgRoundTripMSChanged();
    emit maxRoundTripMSChanged();
    emit minRoundTripMSChanged();
    emit medRoundTripMSChanged();
}

} // namespace Nestra
