/*
 * Turns the firmware store's raw replies into clean text and checks images against it; nothing is
 * stored between calls, so their order is free.
 */
#include "Model/loudspeakers/FirmwareStoreTexts.h"

#include "ApplicationUpdater.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Nestra {

QString FirmwareStoreTexts::cloudVersion(const QByteArray& body, const QString& fallback)
{
    // Without a NUL byte indexOf gives -1 and the whole body is decoded.
    const int end = body.indexOf('\0');
    return cleanVersion(QString::fromUtf8(end < 0 ? body : body.left(end)), fallback);
}

QString FirmwareStoreTexts::cleanVersion(const QString& version, const QString& fallback)
{
    QString cleaned = version.simplified();
    // simplified() has already turned tabs and line ends into plain spaces, so removing this one
    // character is enough: " 1.2\n 3" becomes "1.23".
    cleaned.remove(QLatin1Char(' '));
    if (cleaned.isEmpty() || cleaned.contains(QLatin1String("<html"), Qt::CaseInsensitive)) {
        return fallback;
    }
    return cleaned;
}

QString FirmwareStoreTexts::digest(const QByteArray& body)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    const QString text = QString::fromLatin1(body.trimmed()).toLower();
    return hex.match(text).hasMatch() ? text : QString();
}

QString FirmwareStoreTexts::digestOf(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

bool FirmwareStoreTexts::matches(const QByteArray& image, const QString& digest)
{
    // An empty digest never matches, as digestOf gives 32 characters.
    return !image.isEmpty() && digestOf(image) == digest.trimmed().toLower();
}

int FirmwareStoreTexts::compareVersions(const QString& a, const QString& b)
{
    if (ApplicationUpdater::isFirstGreaterThanSecond(a, b)) {
        return 1;
    }
    // Neither version being greater means they are equal.
    return ApplicationUpdater::isFirstGreaterThanSecond(b, a) ? -1 : 0;
}

} // namespace Nestra
