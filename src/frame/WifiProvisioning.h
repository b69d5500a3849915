#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Nestra {

// The text that tells a loudspeaker which Wi-Fi network to join: network name, pass phrase and
// security word joined by commas, with ",1" for the loudspeaker that leads the group.
//
// A loudspeaker reads it as the value of one protocol line, cut at "^" with blanks around it
// dropped and a backslash taking the next character as it is, and then cuts the value at the
// commas the same way. The line writer puts a value holding "^", a double quote or a backslash
// in double quotes, which the loudspeaker keeps as part of the value. So a name or pass phrase
// arrives as it was typed only when it holds none of these, no comma, no control character
// and no blank at its start or end: anything else is refused, naming the character, before
// anything is sent.
class WifiProvisioning
{
    Q_DECLARE_TR_FUNCTIONS(WifiProvisioning)

public:
    // Why this network name and pass phrase cannot reach a loudspeaker unchanged; empty when
    // they can.
    static QString refusal(const QString& ssid, const QString& passPhrase);
    // The same, and for WPA2 (every security value but 0 and 1) first why the pass phrase is
    // not one a WPA2 network takes (WpaPassPhrase), naming the rule. Empty when they can be sent.
    static QString refusal(const QString& ssid, const QString& passPhrase, int security);
    // "open" for 0, "wep" for 1, "wpa" for any other value.
    static QString securityWord(int security);
    // The provisioning text in UTF-8; lead appends ",1".
    static QByteArray text(const QString& ssid, const QString& passPhrase, int security, bool lead);
};

} // namespace Nestra
