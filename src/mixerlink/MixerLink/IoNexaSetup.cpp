#include "MixerLink/IoNexaSetup.h"

#include "MixerLink/MixerLine.h"
#include "WifiProvisioning.h"
#include "WpaPassPhrase.h"

namespace Nestra {

QByteArray IoNexaSetup::securityWord(int security)
{
    return WifiProvisioning::securityWord(security).toLatin1();
}

QByteArray IoNexaSetup::line(int index, const QByteArray& modelToken, const WifiNetwork& network,
                             QString* error)
{
    QString problem = MixerLine::fieldError(network.ssid, QStringLiteral("The Wi-Fi network name"));
    if (problem.isEmpty() && securityWord(network.security) == "wpa") {
        // The devices join the network as the loudspeakers do, by the same rule. Of the
        // secret, the refusal names one character at most.
        const QString trouble = WpaPassPhrase::trouble(network.passPhrase);
        if (!trouble.isEmpty()) {
            problem =
                QStringLiteral("The Wi-Fi network cannot be sent to the mixer's I/O devices: the password ") +
                trouble;
        }
    }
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
