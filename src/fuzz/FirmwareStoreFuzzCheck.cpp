/*
 * Feeds arbitrary bytes to the firmware store's text functions and checks properties that must
 * hold for any input, so no expected results are stored. checkStoreBytes() picks one of three
 * checks by the first byte and hands it the rest. A check returns an empty string when its
 * properties hold, otherwise a sentence on the first that broke.
 */
#include "FirmwareStoreFuzzCheck.h"

#include "Model/loudspeakers/FirmwareStoreTexts.h"

#include <QRegularExpression>

using Nestra::FirmwareStoreTexts;

namespace FirmwareStoreFuzz {

namespace {

std::string checkVersion(const QByteArray& body)
{
    const QString fallback = QStringLiteral("1.0.0");
    const QString version = FirmwareStoreTexts::cloudVersion(body, fallback);
    if (version.isEmpty()) {
        return "an empty cloud version";
    }
    for (const QChar c : version) {
        if (c.isSpace()) {
            return "whitespace left in the version " + version.toStdString();
        }
    }
    if (version != fallback && version.contains(QLatin1String("<html"), Qt::CaseInsensitive)) {
        return "a web page taken for a version";
    }
    // Cleaning must be idempotent: a version that was cleaned once has to pass through again
    // unchanged.
    if (FirmwareStoreTexts::cleanVersion(version, fallback) != version) {
        return "cleaning a clean version changed it";
    }
    return {};
}

std::string checkDigest(const QByteArray& body)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    const QString digest = FirmwareStoreTexts::digest(body);
    if (!digest.isEmpty() && !hex.match(digest).hasMatch()) {
        return "a digest that is no 32 lowercase hexadecimal characters: " + digest.toStdString();
    }
    const QString own = FirmwareStoreTexts::digestOf(body);
    if (FirmwareStoreTexts::digest(" " + own.toUpper().toLatin1() + "\r\n") != own) {
        return "a store's digest of the bytes does not read back";
    }
    // An empty body is left out, so nothing is demanded of matches() for it.
    if (!body.isEmpty() && !FirmwareStoreTexts::matches(body, own.toUpper())) {
        return "the bytes do not match their own digest";
    }
    return {};
}

std::string checkComparison(const QByteArray& body)
{
    // Only the first line end splits: "1.2\n1.10" compares "1.2" with "1.10", and later line ends
    // stay in b. Without one, b is a null string.
    const int split = body.indexOf('\n');
    const QString a = QString::fromUtf8(split < 0 ? body : body.left(split));
    const QString b = split < 0 ? QString() : QString::fromUtf8(body.mid(split + 1));
    const int ab = FirmwareStoreTexts::compareVersions(a, b);
    const int ba = FirmwareStoreTexts::compareVersions(b, a);
    // Only the signs count: 1 against -5 passes, while 0 one way demands 0 the other.
    if ((ab > 0) != (ba < 0) || (ab < 0) != (ba > 0)) {
        return "version comparison not antisymmetric";
    }
    if (FirmwareStoreTexts::compareVersions(a, a) != 0) {
        return "a version differs from itself";
    }
    return {};
}

} // namespace

std::string checkStoreBytes(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return {};
    }
    // Skips the selector byte; a single byte of input gives an empty body.
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    switch (data[0] % 3) {
    case 0:
        return checkVersion(body);
    case 1:
        return checkDigest(body);
    default:
        return checkComparison(body);
    }
}

} // namespace FirmwareStoreFuzz
