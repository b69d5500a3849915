/*
 * Decides whether WPA2 takes a pass phrase and words the refusal. trouble() tests in a fixed
 * order: broken UTF-16, the first character outside printable ASCII, then the length, where 64
 * characters must all be hexadecimal digits. The first test that fails supplies the culprit, with
 * named() describing a character, and the rule is added once at the end.
 */
#include "WpaPassPhrase.h"

#include <QVector>

#include <algorithm>

namespace Nestra {

namespace {

constexpr int ShortestPhrase = 8;
constexpr int LongestPhrase = 63;
constexpr int KeyDigits = 64;

bool isPrintableAscii(uint c)
{
    return c >= 0x20 && c <= 0x7e;
}

bool isHexDigit(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A character as the user can find it in what they typed: an ASCII sign as it is, another one
// as drawn and by its code, and one that draws as nothing or as a blank by its name or code.
QString named(uint c)
{
    switch (c) {
    case ' ':
        return WpaPassPhrase::tr("a blank");
    case '\t':
        return WpaPassPhrase::tr("a tab");
    case '\n':
    case '\r':
        return WpaPassPhrase::tr("a line break");
    default:
        break;
    }
    const QString code =
        QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) {
        return WpaPassPhrase::tr("the control character %1").arg(code);
    }
    // A no-break space (U+00A0) ends here: drawn between quotes it would look like an ordinary
    // blank.
    if (!QChar::isPrint(c) || QChar::isSpace(c)) {
        return WpaPassPhrase::tr("the character %1").arg(code);
    }
    const QString drawn = QString::fromUcs4(&c, 1);
    if (isPrintableAscii(c)) {
        return QStringLiteral("\"%1\"").arg(drawn);
    }
    return QStringLiteral("\"%1\" (%2)").arg(drawn, code);
}

} // namespace

QString WpaPassPhrase::trouble(const QString& passPhrase)
{
    // Code points, not UTF-16 units, so an emoji is named whole and not as half a surrogate pair.
    const QVector<uint> characters = passPhrase.toUcs4();
    const int count = characters.size();
    QString culprit;
    const auto outside = std::find_if_not(characters.cbegin(), characters.cend(), isPrintableAscii);
    // Asked before the search result is used: toUcs4() puts a replacement character for a lone
    // surrogate, and the message would name a character nobody typed.
    if (!passPhrase.isValidUtf16()) {
        culprit = tr("contains a character that is not valid Unicode");
    } else if (outside != characters.cend()) {
        culprit = tr("contains %1").arg(named(*outside));
    } else if (count == KeyDigits) {
        // Only printable ASCII gets this far, so the count of characters is also the count of
        // bytes.
        const auto notHex = std::find_if_not(characters.cbegin(), characters.cend(), isHexDigit);
        if (notHex == characters.cend()) {
            return QString();
        }
        culprit = tr("has %1 characters with %2 among them").arg(count).arg(named(*notHex));
    } else if (count >= ShortestPhrase && count <= LongestPhrase) {
        return QString();
    } else {
        culprit = count == 1 ? tr("has 1 character") : tr("has %1 characters").arg(count);
    }
    return tr("%1, and a WPA2 password is 8 to 63 ASCII characters (English letters, digits, blanks and "
              "punctuation) or 64 hexadecimal digits (0-9, A-F)")
        .arg(culprit);
}

} // namespace Nestra
