/*
 * Takes firmware uploads over a TCP library that Start sets up and Stop takes down. Connection
 * signals open and close one Upload per connection; packet signals fill it, answer or hold back
 * each full chunk and record a finished image. The close of a connection whose upload was whole
 * then calls the image handler. Uploads, counts and held answers are guarded by m_mutex, which is
 * let go before an answer is sent or the handler runs.
 */
#include "FirmwareReceiver.h"

#include "ostrel3/wire/NetworkInfo.h"

#include <algorithm>

using namespace Ostrel3;

namespace OmbrelTest {

FirmwareReceiver::FirmwareReceiver() = default;

FirmwareReceiver::~FirmwareReceiver()
{
    Stop();
}

bool FirmwareReceiver::Start(const std::string& address, std::uint16_t port)
{
    Stop();
    m_library = GetOstrelLibrary();
    // Attached before the library starts, so that no early signal is missed. The class has two
    // observer bases, and each cast picks the one for its signal.
    m_attachments.Attach(m_library->GetMessageReceivedSignal(),
                         static_cast<ISignalObserver<IOstrelSignals::Packet>*>(this));
    m_attachments.Attach(m_library->GetConnectionSignal(),
                         static_cast<ISignalObserver<IOstrelSignals::ConnectionResult>*>(this));
    if (!m_library->Start(NetworkInfo(address, port, "", "", false, nullptr), TRANSPORT_TCP)) {
        Stop();
        return false;
    }
    return true;
}

void FirmwareReceiver::Stop()
{
    // A null library means nothing runs, so Stop can be repeated, and Start and the destructor
    // call it without a test.
    if (!m_library) {
        return;
    }
    m_library->Stop();
    m_attachments.DetachAll();
    m_library->Destroy();
    m_library = nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the state of connections goes; the counts, the last image and the refuse and hold
    // settings outlast a restart.
    m_uploads.clear();
    m_held.clear();
}

std::uint16_t FirmwareReceiver::Port() const
{
    return m_library ? m_library->GetListeningPort(TRANSPORT_TCP) : 0;
}

void FirmwareReceiver::SetRefuse(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuse = refuse;
}

void FirmwareReceiver::HoldAt(std::uint32_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdAt = bytes;
}

void FirmwareReceiver::Release()
{
    std::vector<std::pair<ConnectionHandle, const char*>> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared in the same locked step that takes the list, so that no later chunk is held by
        // the old count.
        m_holdAt = 0;
        held.swap(m_held);
    }
    for (const auto& [connection, answer] : held) {
        Answer(connection, answer);
    }
}

std::uint64_t FirmwareReceiver::BytesReceived() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

int FirmwareReceiver::CompletedUploads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_completed;
}

std::string FirmwareReceiver::LastImage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastImage;
}

void FirmwareReceiver::SignalRaised(IOstrelSignals::ConnectionResult& result)
{
    std::string installed;
    bool whole = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (result.connected) {
            m_uploads[result.connection] = Upload();
            return;
        }
        const auto upload = m_uploads.find(result.connection);
        if (upload != m_uploads.end()) {
            whole = upload->second.whole;
            installed = whole ? m_lastImage : std::string();
            m_uploads.erase(upload);
        }
        // Drops the answers held for this connection, so that Release does not send to one that
        // has closed.
        m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                    [&result](const auto& held) { return held.first == result.connection; }),
                     m_held.end());
    }
    if (whole && m_imageHandler) {
        m_imageHandler(installed);
    }
}

void FirmwareReceiver::SignalRaised(IOstrelSignals::Packet& packet)
{
    packet.consumed = static_cast<std::int32_t>(packet.data.size());
    int answers = 0;
    bool refuse = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Upload& upload = m_uploads[packet.connection];
        refuse = m_refuse;
        auto next = packet.data.begin();
        while (upload.header.size() < 4 && next != packet.data.end()) {
            upload.header.push_back(static_cast<char>(*next++));
            if (upload.header.size() == 4) {
                // Reached once the header is complete, which may take several packets. Read from
                // index 3 down, the bytes 2C 01 00 00 give 0x12C, a length of 300; the unsigned
                // cast keeps a byte of 0x80 or more from being sign-extended.
                for (int index = 3; index >= 0; --index) {
                    upload.length = (upload.length << 8) | static_cast<std::uint8_t>(upload.header[index]);
                }
            }
        }
        while (next != packet.data.end() && upload.acknowledged < upload.length) {
            // An image of 300 bytes makes a chunk of 256 and a last one of 44. With 100 bytes of
            // the first already here, at most 156 more are taken for it.
            const std::uint32_t expected = std::min(ChunkSize, upload.length - upload.acknowledged);
            const auto take = std::min<std::ptrdiff_t>(expected - upload.chunk, packet.data.end() - next);
            upload.image.append(next, next + take);
            next += take;
            upload.chunk += static_cast<std::uint32_t>(take);
            m_bytes += static_cast<std::uint64_t>(take);
            if (upload.chunk == expected) {
                upload.acknowledged += expected;
                upload.chunk = 0;
                // With HoldAt(300), the chunk that reaches 256 is answered and the one that
                // reaches 512 is held. Only the answer waits: the bytes are counted at once, and
                // an upload can be whole while its last answer is still held.
                if (m_holdAt != 0 && upload.acknowledged >= m_holdAt) {
                    m_held.emplace_back(packet.connection, refuse ? "NO" : "OK");
                } else {
                    ++answers;
                }
                if (upload.acknowledged == upload.length && !refuse) {
                    ++m_completed;
                    m_lastImage = std::move(upload.image);
                    upload.image.clear();
                    upload.whole = true;
                }
            }
        }
    }
    for (int answer = 0; answer < answers; ++answer) {
        Answer(packet.connection, refuse ? "NO" : "OK");
    }
}

void FirmwareReceiver::Answer(ConnectionHandle connection, const char* answer)
{
    m_library->SendData(connection, ToBytes(answer));
}

} // namespace OmbrelTest
