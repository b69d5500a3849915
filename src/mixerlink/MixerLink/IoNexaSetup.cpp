#include "MixerLink/IoNexaSetup.h"

#include "MixerLink/MixerLine.h"

namespace Nestra {

QByteArray IoNexaSetup::securityWord(int security)
{
    switch (security) {
    case 0:
        return QByteArrayLiteral("open");
    case 1:
        return QByteArrayLiteral("wep");
    default:
        return QByteArrayLiteral("wpa");
    }
}

QByteArray IoNexaSetup::line(int index, const QByteArray& modelToken, const WifiNetwork& network,
                             QString* error)
{
    QString problem = MixerLine::fieldError(network.ssid, QStringLiteral("The Wi-Fi network name"));
    if (problem.isEmpty()) {
        // The pass phrase is not quoted back: it is a secret.
        if (!MixerLine::fieldError(network.passPhrase, QString()).isEmpty()) {
            problem = QStringLiteral("The Wi-Fi pass phrase cannot be sent to the mixer's I/O devices: "
                                     "it contains \"^\", \",\" or a line break");
        }
    }
    if (!problem.isEmpty()) {
        if (error) {
            *error = problem;
        }
        return {};
    }
    const QByteArray n = QByteArray::number(index);
    return MixerLine::command(MixerWord::IoNexa,
                              {n + ":\xc2\x80" + modelToken + ':' + n + "\xc2\x81" + network.ssid.toUtf8() +
                               ',' + network.passPhrase.toUtf8() + ',' + securityWord(network.security)});
}

} // namespace Nestra
