#pragma once

#include <QByteArray>
#include <QString>

namespace Nestra {

// The set-up line that the mixer passes to its networked I/O devices: the index, the
// mixer model and the Wi-Fi network the devices are to join.
class IoNexaSetup
{
public:
    struct WifiNetwork
    {
        QString ssid;
        QString passPhrase;
        int security = 0; // 0 open, 1 WEP, anything else WPA
    };

    // "open", "wep" or "wpa".
    static QByteArray securityWord(int security);

    // "IONEXA^" n ":" U+0080 model ":" n U+0081 ssid "," pass phrase "," security word, in
    // UTF-8 and without line end. An SSID or pass phrase holding "^", ",", CR or LF would
    // shift the mixer's fields, and the devices' network takes no WPA2 pass phrase outside its
    // rule (WpaPassPhrase): the line is then refused (empty result, *error set, naming the
    // rule).
    static QByteArray line(int index, const QByteArray& modelToken, const WifiNetwork& network,
                           QString* error);
};

} // namespace Nestra
