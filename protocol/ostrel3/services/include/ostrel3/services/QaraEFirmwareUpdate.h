#pragma once

#include "ostrel3/transport/TimerEventSink.h"
#include "ostrel3/wire/ConnectionHandle.h"
#include "ostrel3/wire/IOstrelSignals.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Ostrel3 {

class IFWUPDTEventSink;
class IOstrelLibrary;

// Uploads one firmware image to one loudspeaker: a TCP connection to the firmware port
// (1216, the FIRMWARE_PORT network target) of the device's address, the image length as
// four bytes (least significant first), then the image in chunks of at most 256 bytes. The
// device answers each chunk with the two bytes "OK", which releases the next chunk; any
// other answer ends the upload. After the last "OK" the job reports progress 1.0 and
// closes the connection.
//
// The job reports its progress (on each OnTimeout) and, exactly once, its end to the event
// sink. Reports and closes are made with the job's lock released, so the sink may call back
// into the job. The job must be destroyed neither inside one of its own calls nor while the
// library's I/O thread may still raise a signal to it (the firmware update collection
// takes care of both).
class QaraEFirmwareUpdate : public ISignalObserver<IOstrelSignals::ConnectionResult>,
                            public ISignalObserver<IOstrelSignals::Packet>,
                            public TimerEventSink
{
public:
    static constexpr std::uint32_t ChunkSize = 256;

    // The library (not owned) must outlive the job. An image that is missing, empty, of
    // unreadable length or longer than 32 bits can count is refused: the job reports
    // Completed with false at once, never connects and HasImage() is false.
    QaraEFirmwareUpdate(IOstrelLibrary* library, const std::string& address, std::uint32_t deviceID,
                        std::unique_ptr<std::istream> image, IFWUPDTEventSink* sink);
    ~QaraEFirmwareUpdate() override;

    QaraEFirmwareUpdate(const QaraEFirmwareUpdate&) = delete;
    QaraEFirmwareUpdate& operator=(const QaraEFirmwareUpdate&) = delete;

    // Connects to the device; the outcome arrives as a connection result. Only the first
    // call of a job that has not ended does anything.
    void Start();
    // A started job closes its connection and ends through the close (successful only when
    // everything was acknowledged); a job that never started ends at once as failed.
    void Stop();
    // Ends the job at once as failed and closes its connection, if any.
    void Fail();

    bool HasImage() const { return m_length > 0; }
    bool HasEnded() const;
    std::uint32_t DeviceID() const { return m_deviceID; }

    // The library's connection results and received bytes; only those of the job's own
    // connection count.
    void SignalRaised(IOstrelSignals::ConnectionResult& result) override;
    void SignalRaised(IOstrelSignals::Packet& packet) override;
    // Reports the acknowledged share of the image (0.0 before the upload runs).
    bool OnTimeout(Timer& timer) override;

private:
    struct Report
    {
        bool completed;
        double fraction;
        bool ok;
    };
    class Section;

    std::uint32_t ReadLength();
    void SendHeader();
    void SendNextChunk();
    void End(bool ok);
    // Asks for the connection to close when the current call has released the lock.
    void Disconnect();

    IOstrelLibrary* m_library;
    std::string m_addressText;
    std::uint32_t m_address;
    std::uint32_t m_deviceID;
    std::unique_ptr<std::istream> m_image;
    IFWUPDTEventSink* m_sink;

    // Guards everything below.
    mutable std::recursive_mutex m_mutex;
    int m_depth = 0;
    std::vector<Report> m_pending;

    ConnectionHandle m_connection = nullptr;
    bool m_disconnectRequested = false;
    bool m_connected = false;
    bool m_ended = false;
    std::uint32_t m_length = 0;
    std::uint32_t m_acknowledged = 0;
    std::uint32_t m_chunkLength = 0;

    SignalAttachments m_attachments;
};

} // namespace Ostrel3
