#pragma once

#include <QCoreApplication>
#include <QString>

namespace Nestra {

// What a WPA2 network takes as its pass phrase: 8 to 63 printable ASCII characters (a blank to
// "~"), or the key itself as 64 hexadecimal digits. A device's network client counts and checks
// bytes, not characters, so a character outside ASCII is refused whatever the length: "ä" takes
// two bytes in UTF-8 and "€" three.
class WpaPassPhrase
{
    Q_DECLARE_TR_FUNCTIONS(WpaPassPhrase)

public:
    // Why the pass phrase is not one, said for the user to follow "the password ": the first
    // character outside printable ASCII or, failing that, the length, and then the rule. Empty
    // when a WPA2 network takes it.
    static QString trouble(const QString& passPhrase);
};

} // namespace Nestra
