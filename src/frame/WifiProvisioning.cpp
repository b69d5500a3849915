#include "WifiProvisioning.h"

#include "WpaPassPhrase.h"

namespace Nestra {

namespace {

// What a character would do to the text on its way, said for the user; empty for a character
// that arrives as it is.
QString troubleWith(QChar c)
{
    switch (c.unicode()) {
    case ',':
        return WifiProvisioning::tr("a comma (,)");
    case '^':
        return WifiProvisioning::tr("a caret (^)");
    case '"':
        return WifiProvisioning::tr("a double quote (\")");
    case '\\':
        return WifiProvisioning::tr("a backslash (\\)");
    case '\n':
    case '\r':
        return WifiProvisioning::tr("a line break");
    case '\t':
        return WifiProvisioning::tr("a tab");
    default:
        break;
    }
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
        return WifiProvisioning::tr("the control character U+%1")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return QString();
}

// Why one field cannot travel; empty when it can.
QString fieldTrouble(const QString& field)
{
    if (!field.isValidUtf16()) {
        return WifiProvisioning::tr("must not contain a character that is not valid Unicode");
    }
    for (const QChar c : field) {
        const QString trouble = troubleWith(c);
        if (!trouble.isEmpty()) {
            return WifiProvisioning::tr("must not contain %1").arg(trouble);
        }
    }
    if (field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '))) {
        return WifiProvisioning::tr("must not begin or end with a blank");
    }
    return QString();
}

} // namespace

QString WifiProvisioning::refusal(const QString& ssid, const QString& passPhrase, int security)
{
    if (securityWord(security) == QLatin1String("wpa") && fieldTrouble(ssid).isEmpty()) {
        // The pass phrase's own rule comes first, so that a refusal for its characters or its
        // length names that rule; what it lets through may still hold a comma, caret, double
        // quote, backslash or a blank at an end, which the line's own check names.
        const QString trouble = WpaPassPhrase::trouble(passPhrase);
        if (!trouble.isEmpty()) {
            return tr("The Wi-Fi network was not sent: the password %1.").arg(trouble);
        }
    }
    return refusal(ssid, passPhrase);
}

QString WifiProvisioning::refusal(const QString& ssid, const QString& passPhrase)
{
    QString trouble = fieldTrouble(ssid);
    if (!trouble.isEmpty()) {
        return tr("The Wi-Fi network was not sent: the network name %1.").arg(trouble);
    }
    trouble = fieldTrouble(passPhrase);
    if (!trouble.isEmpty()) {
        return tr("The Wi-Fi network was not sent: the password %1.").arg(trouble);
    }
    return QString();
}

QString WifiProvisioning::securityWord(int security)
{
    return security == 0   ? QStringLiteral("open")
           : security == 1 ? QStringLiteral("wep")
                           : QStringLiteral("wpa");
}

QByteArray WifiProvisioning::text(const QString& ssid, const QString& passPhrase, int security, bool lead)
{
    QByteArray text =
        (ssid + QLatin1Char(',') + passPhrase + QLatin1Char(',') + securityWord(security)).toUtf8();
    if (lead) {
        text += ",1";
    }
    return text;
}

} // namespace Nestra
