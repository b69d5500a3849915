#include "ostrel3/services/QaraEFirmwareUpdate.h"

#include "ostrel3/services/IFWUPDTEventSink.h"
#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/transport/ProtocolPorts.h"
#include "ostrel3/wire/IPv4Address.h"
#include "ostrel3/wire/Log.h"

#include <algorithm>
#include <limits>

namespace Ostrel3 {

// Holds the job's lock for one call. The outermost section, once the lock is released,
// hands the reports made during the call to the sink and then closes the connection if the
// call asked for it, using copies of what it needs: neither the sink nor the transport is
// ever called with a job's lock held (a close made on the I/O thread is reported at once, to
// every job), and the job may be gone once its end has been reported.
class QaraEFirmwareUpdate::Section
{
public:
    explicit Section(QaraEFirmwareUpdate& job)
        : m_job(job)
    {
        m_job.m_mutex.lock();
        ++m_job.m_depth;
    }

    ~Section()
    {
        std::vector<Report> reports;
        ConnectionHandle disconnect = nullptr;
        if (--m_job.m_depth == 0) {
            reports.swap(m_job.m_pending);
            if (m_job.m_disconnectRequested) {
                m_job.m_disconnectRequested = false;
                disconnect = m_job.m_connection;
            }
        }
        IFWUPDTEventSink* const sink = m_job.m_sink;
        IOstrelLibrary* const library = m_job.m_library;
        const std::uint32_t deviceID = m_job.m_deviceID;
        m_job.m_mutex.unlock();
        for (const Report& report : reports) {
            Deliver(sink, deviceID, report);
        }
        if (disconnect) {
            library->Disconnect(disconnect);
        }
    }

    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

private:
    static void Deliver(IFWUPDTEventSink* sink, std::uint32_t deviceID, const Report& report)
    {
        if (!sink) {
            return;
        }
        try {
            if (report.completed) {
                sink->Completed(deviceID, report.ok);
            } else {
                sink->Progress(deviceID, report.fraction);
            }
        } catch (const std::exception& exception) {
            Log::Warning(std::string("firmware report failed: ") + exception.what());
        } catch (...) {
            Log::Warning("firmware report failed");
        }
    }

    QaraEFirmwareUpdate& m_job;
};

QaraEFirmwareUpdate::QaraEFirmwareUpdate(IOstrelLibrary* library, const std::string& address,
                                         std::uint32_t deviceID, std::unique_ptr<std::istream> image,
                                         IFWUPDTEventSink* sink)
    : m_library(library)
    , m_addressText(address)
    , m_address(IPv4FromString(address))
    , m_deviceID(deviceID)
    , m_image(std::move(image))
    , m_sink(sink)
{
    Section section(*this);
    m_length = ReadLength();
    if (m_length == 0 || !m_library) {
        m_length = 0;
        End(false);
        return;
    }
    m_attachments.Attach<IOstrelSignals::ConnectionResult>(m_library->GetConnectionSignal(), this);
    m_attachments.Attach<IOstrelSignals::Packet>(m_library->GetMessageReceivedSignal(), this);
}

QaraEFirmwareUpdate::~QaraEFirmwareUpdate()
{
    m_attachments.DetachAll();
}

std::uint32_t QaraEFirmwareUpdate::ReadLength()
{
    if (!m_image) {
        return 0;
    }
    m_image->seekg(0, std::ios::end);
    const std::streampos end = m_image->tellg();
    if (!*m_image || end == std::streampos(-1) || static_cast<std::streamoff>(end) <= 0 ||
        static_cast<std::streamoff>(end) >
            static_cast<std::streamoff>(std::numeric_limits<std::uint32_t>::max())) {
        return 0;
    }
    return static_cast<std::uint32_t>(static_cast<std::streamoff>(end));
}

bool QaraEFirmwareUpdate::HasEnded() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_ended;
}

void QaraEFirmwareUpdate::Start()
{
    Section section(*this);
    if (m_ended || m_connection) {
        return;
    }
    try {
        m_connection = m_library->Connect(m_addressText, DefaultFirmwarePort());
    } catch (const std::exception& exception) {
        Log::Warning("firmware upload to " + m_addressText + " cannot connect: " + exception.what());
    }
    if (!m_connection) {
        End(false);
    }
}

void QaraEFirmwareUpdate::Stop()
{
    Section section(*this);
    if (m_ended) {
        return;
    }
    if (!m_connection) {
        End(false);
        return;
    }
    Disconnect();
}

void QaraEFirmwareUpdate::Fail()
{
    Section section(*this);
    if (m_ended) {
        return;
    }
    End(false);
    Disconnect();
}

void QaraEFirmwareUpdate::End(bool ok)
{
    m_ended = true;
    m_pending.push_back({true, 0.0, ok});
}

void QaraEFirmwareUpdate::Disconnect()
{
    m_disconnectRequested = m_connection != nullptr;
}

void QaraEFirmwareUpdate::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    Section section(*this);
    if (m_ended || !m_connection || result.connection != m_connection ||
        result.remoteInfo.IPAddress() != m_address) {
        return;
    }
    if (result.connected) {
        if (m_connected) {
            return;
        }
        m_connected = true;
        m_acknowledged = 0;
        m_image->clear();
        m_image->seekg(0, std::ios::beg);
        SendHeader();
        SendNextChunk();
        return;
    }
    End(m_acknowledged >= m_length);
}

void QaraEFirmwareUpdate::SendHeader()
{
    ByteVector header(4);
    for (std::size_t i = 0; i < header.size(); ++i) {
        header[i] = static_cast<std::uint8_t>(m_length >> (8 * i));
    }
    m_library->SendData(m_connection, header);
}

void QaraEFirmwareUpdate::SendNextChunk()
{
    const std::uint32_t length = std::min(m_length - m_acknowledged, ChunkSize);
    ByteVector chunk(length);
    m_image->read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(length));
    if (!*m_image) {
        m_chunkLength = 0;
        Disconnect();
        return;
    }
    m_chunkLength = length;
    m_library->SendData(m_connection, chunk);
}

void QaraEFirmwareUpdate::SignalRaised(IOstrelSignals::Packet& packet)
{
    Section section(*this);
    if (m_ended || !m_connection || packet.connection != m_connection || packet.data.size() < 2) {
        return;
    }
    packet.consumed = 2;
    if (packet.data[0] != 'O' || packet.data[1] != 'K' || m_chunkLength == 0) {
        Disconnect();
        return;
    }
    m_acknowledged += m_chunkLength;
    m_chunkLength = 0;
    if (m_acknowledged < m_length) {
        SendNextChunk();
        return;
    }
    m_pending.push_back({false, 1.0, false});
    Disconnect();
}

bool QaraEFirmwareUpdate::OnTimeout(Timer&)
{
    Section section(*this);
    if (!m_ended) {
        m_pending.push_back(
            {false, static_cast<double>(m_acknowledged) / static_cast<double>(m_length), false});
    }
    return true;
}

} // namespace Ostrel3
