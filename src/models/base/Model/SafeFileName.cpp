/*
 * Judges a name by its characters and encoded length alone, without touching the file system;
 * plainNameError lets the command-line check speak first and asks isSafe only when that finds
 * nothing.
 */
#include "Model/SafeFileName.h"

#include "Model/mixer/MixerLine.h"

namespace Nestra {

bool SafeFileName::isSafe(const QString& name)
{
    // The limit counts UTF-8 bytes: 128 letters "é" take 256 and are refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.toUtf8().size() > 255) {
        return false;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f) {
            return false;
        }
    }
    return true;
}

QString SafeFileName::plainNameError(const QString& name, const QString& what)
{
    if (name.isEmpty()) {
        return {};
    }
    QString error = MixerLine::lastFieldError(name, what);
    if (error.isEmpty() && !isSafe(name)) {
        error = QStringLiteral("%1 \"%2\" is not a plain name (no \"/\", \"\\\", \":\", \"..\" or control "
                               "characters, at most 255 bytes)")
                    .arg(what, name);
    }
    return error;
}

} // namespace Nestra
