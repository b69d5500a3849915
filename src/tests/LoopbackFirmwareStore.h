#pragma once

#include "LoopbackHttpServer.h"

#include <QCryptographicHash>

namespace OmbrelTest {

// The loudspeaker firmware store on loopback: "version", "md5" and "SerialFlash.bin" below
// "/tarn/", each replaceable by any answer to test the service's failures.
class LoopbackFirmwareStore
{
public:
    using Response = LoopbackHttpServer::Response;

    // The store's base address, as the firmware store target takes it.
    QString base() const { return m_server.url(QStringLiteral("/tarn/")); }
    LoopbackHttpServer& server() { return m_server; }

    static QByteArray digestOf(const QByteArray& image)
    {
        return QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    }

    // Offers a version with its image; the digest file as a store writes it, with a line end.
    void publish(const QByteArray& versionText, const QByteArray& image)
    {
        serveVersion(LoopbackHttpServer::ok(versionText, "text/plain"));
        serveDigest(LoopbackHttpServer::ok(digestOf(image) + "\n", "text/plain"));
        serveImage(LoopbackHttpServer::ok(image));
    }

    void serveVersion(const Response& response) { m_server.serve("/tarn/version", response); }
    void serveDigest(const Response& response) { m_server.serve("/tarn/md5", response); }
    void serveImage(const Response& response) { m_server.serve("/tarn/SerialFlash.bin", response); }

    int versionRequests() const { return m_server.requestsFor("/tarn/version"); }
    int digestRequests() const { return m_server.requestsFor("/tarn/md5"); }
    int imageRequests() const { return m_server.requestsFor("/tarn/SerialFlash.bin"); }

private:
    LoopbackHttpServer m_server;
};

} // namespace OmbrelTest
