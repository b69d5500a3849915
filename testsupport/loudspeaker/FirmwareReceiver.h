#pragma once

#include "ostrel3/transport/IOstrelLibrary.h"
#include "ostrel3/wire/ISignalObserver.h"
#include "ostrel3/wire/SignalAttachments.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace OmbrelTest {

// The firmware upload end of a test loudspeaker: a TCP server of its own on the loudspeaker's
// address and upload port that takes an image as the application sends it (a 4-byte length,
// least significant byte first, then chunks of at most 256 bytes) and answers each complete
// chunk with "OK". It counts the bytes it took and the uploads that arrived whole, and keeps the
// image of the last upload that arrived whole. With refuse set, it answers "NO" instead. Held at a
// byte count, it keeps back the answer to the chunk that brings an upload to that count until
// released, so that a case sees an upload stand part-way, whatever the machine's speed. When the
// connection of an upload that arrived whole closes, the image handler (if any) is given the image,
// as a loudspeaker installs what it took once the sender is done.
class FirmwareReceiver : public Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::Packet>,
                         public Ostrel3::ISignalObserver<Ostrel3::IOstrelSignals::ConnectionResult>
{
public:
    static constexpr std::uint32_t ChunkSize = 256;

    FirmwareReceiver();
    ~FirmwareReceiver() override;

    FirmwareReceiver(const FirmwareReceiver&) = delete;
    FirmwareReceiver& operator=(const FirmwareReceiver&) = delete;

    // Called on the upload port's thread; set before Start.
    using ImageHandler = std::function<void(const std::string& image)>;
    void SetImageHandler(ImageHandler handler) { m_imageHandler = std::move(handler); }

    // Listens on address:port (0: the system chooses); false when the server does not start.
    bool Start(const std::string& address, std::uint16_t port);
    void Stop();
    std::uint16_t Port() const;

    void SetRefuse(bool refuse);
    // Answers no chunk that brings an upload to `bytes` image bytes or more, until Release().
    void HoldAt(std::uint32_t bytes);
    // Sends the answers kept back and holds no more.
    void Release();
    // Image bytes taken (headers not counted), over every upload.
    std::uint64_t BytesReceived() const;
    // Uploads whose every announced byte arrived.
    int CompletedUploads() const;
    // The image of the last upload whose every announced byte arrived; empty before one did.
    std::string LastImage() const;

    void SignalRaised(Ostrel3::IOstrelSignals::Packet& packet) override;
    void SignalRaised(Ostrel3::IOstrelSignals::ConnectionResult& result) override;

private:
    struct Upload
    {
        std::string header;
        std::uint32_t length = 0;
        std::uint32_t acknowledged = 0;
        std::uint32_t chunk = 0;
        std::string image;
        bool whole = false;
    };

    void Answer(Ostrel3::ConnectionHandle connection, const char* answer);

    ImageHandler m_imageHandler;
    Ostrel3::IOstrelLibrary* m_library = nullptr;
    Ostrel3::SignalAttachments m_attachments;
    mutable std::mutex m_mutex;
    std::map<Ostrel3::ConnectionHandle, Upload> m_uploads;
    std::uint64_t m_bytes = 0;
    int m_completed = 0;
    std::string m_lastImage;
    bool m_refuse = false;
    std::uint32_t m_holdAt = 0; // 0: nothing held
    std::vector<std::pair<Ostrel3::ConnectionHandle, const char*>> m_held;
};

} // namespace OmbrelTest
