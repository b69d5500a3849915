/*
 * Turns values, names and JSON into single command lines for the mixer, and picks such lines apart
 * again. Every builder ends in command, which joins the fields with "^" and checks nothing. Only
 * setText and writeUserPreset run the character checks themselves, so callers of the other
 * builders must pass fields that already fit. The checks return an empty string for acceptable
 * text and otherwise a message. No state is kept between calls.
 */
#include "MixerLink/MixerLine.h"

#include "SafeFileName.h"

namespace Nestra {

namespace {

QString describe(QChar c)
{
    switch (c.unicode()) {
    case '\r':
        return QStringLiteral("a carriage return");
    case '\n':
        return QStringLiteral("a line break");
    default:
        return QStringLiteral("\"%1\"").arg(c);
    }
}

// what names the text, for example: The SSID "home".
QString firstForbidden(const QString& text, const QString& what, const QString& forbidden)
{
    for (const QChar c : text) {
        if (forbidden.contains(c)) {
            // Both arguments go into one arg call because what can quote the caller's text: with
            // chained calls, a "%2" inside that text would be taken for a placeholder.
            return QStringLiteral("%1 cannot be sent to the mixer: it contains %2").arg(what, describe(c));
        }
    }
    return {};
}

QString named(const QString& what, const QString& text)
{
    return QStringLiteral("%1 \"%2\"").arg(what, text);
}

} // namespace

QString MixerLine::fieldError(const QString& text, const QString& what)
{
    return firstForbidden(text, named(what, text), QStringLiteral("^,\r\n"));
}

QString MixerLine::lastFieldError(const QString& text, const QString& what)
{
    return firstForbidden(text, named(what, text), QStringLiteral("^\r\n"));
}

QString MixerLine::plainNameError(const QString& name, const QString& what)
{
    if (name.isEmpty()) {
        return {};
    }
    QString error = lastFieldError(name, what);
    // The framing check comes first, so a name with "^" gets the message that points at that
    // character; isSafe only judges names that passed it.
    if (error.isEmpty() && !SafeFileName::isSafe(name)) {
        error = QStringLiteral("%1 \"%2\" is not a plain name (no \"/\", \"\\\", \":\", \"..\" or control "
                               "characters, at most 255 bytes)")
                    .arg(what, name);
    }
    return error;
}

// With fewer than three fields, path and value stay untouched; when only the path is too short,
// both are already overwritten although the result is false. Fields after the third are dropped.
bool MixerLine::readSet(const QByteArray& line, int minPathElements, QList<QByteArray>* path,
                        QByteArray* value)
{
    const QList<QByteArray> fields = line.split('^');
    if (fields.size() < 3) {
        return false;
    }
    *path = fields.at(1).split('.');
    *value = fields.at(2);
    return path->size() >= minPathElements;
}

QByteArray MixerLine::path(const QByteArray& line)
{
    const int start = line.indexOf('^');
    if (start < 0) {
        return {};
    }
    const int end = line.indexOf('^', start + 1);
    // For "SETD^i.3.mix^0.5", start is 4 and end is 12, so 7 bytes are taken from index 5. Without
    // a second "^", the length -1 takes the rest of the line.
    return line.mid(start + 1, end < 0 ? -1 : end - start - 1);
}

QByteArray MixerLine::valueField(const QByteArray& line)
{
    const int start = line.indexOf('^');
    const int end = start < 0 ? -1 : line.indexOf('^', start + 1);
    // Keeps any further "^" in the value: "SETS^a.b^x^y" gives "x^y" here, whereas readSet gives
    // "x".
    return end < 0 ? QByteArray() : line.mid(end + 1);
}

QByteArray MixerLine::numberText(double value)
{
    // QByteArray::number formats without the C library's locale.
    return QByteArray::number(value, 'g', 6);
}

double MixerLine::reportedValue(double held, double reported)
{
    // Held 0.12345678 and reported 0.123457 both spell "0.123457", so the held value keeps its
    // extra digits.
    return numberText(held) == numberText(reported) ? held : reported;
}

QByteArray MixerLine::command(MixerWord word, std::initializer_list<QByteArray> fields)
{
    QByteArray line = mixerWordSpelling(word);
    for (const QByteArray& field : fields) {
        line += '^';
        line += field;
    }
    return line;
}

QByteArray MixerLine::setNumber(const QByteArray& path, double value)
{
    return command(MixerWord::SetNumber, {path, numberText(value)});
}

QByteArray MixerLine::setValue(const QByteArray& path, const QByteArray& valueText)
{
    // Same command word as setNumber, but the text is not rounded to six figures.
    return command(MixerWord::SetNumber, {path, valueText});
}

QByteArray MixerLine::presetList(const QString& kind)
{
    return command(MixerWord::PresetList, {kind.toUtf8()});
}

QByteArray MixerLine::readPreset(const QString& kind, const QString& name, bool factory)
{
    return command(
        MixerWord::ReadPreset,
        {kind.toUtf8(), (factory ? QByteArrayLiteral("f:") : QByteArrayLiteral("u:")) + name.toUtf8()});
}

QByteArray MixerLine::renamePreset(const QString& kind, const QString& name, const QString& newName)
{
    return command(MixerWord::RenamePreset, {kind.toUtf8(), name.toUtf8(), newName.toUtf8()});
}

QByteArray MixerLine::deletePreset(const QString& kind, const QString& name)
{
    return command(MixerWord::DeletePreset, {kind.toUtf8(), name.toUtf8()});
}

QByteArray MixerLine::setText(const QByteArray& path, const QString& text, QString* error)
{
    const QString problem = lastFieldError(text, QStringLiteral("The name"));
    if (!problem.isEmpty()) {
        // error may be null, and it is left untouched on success.
        if (error) {
            *error = problem;
        }
        return {};
    }
    return command(MixerWord::SetText, {path, text.toUtf8()});
}

QByteArray MixerLine::writeUserPreset(const QString& kind, const QString& name, const QByteArray& json,
                                      QString* error)
{
    QString problem = lastFieldError(kind, QStringLiteral("The preset kind"));
    if (problem.isEmpty()) {
        problem = lastFieldError(name, QStringLiteral("The preset name"));
    }
    if (problem.isEmpty()) {
        // The JSON is decoded only for this check; the original bytes are what gets sent. Line
        // breaks between JSON elements are refused too, so it must be in compact form.
        problem =
            firstForbidden(QString::fromUtf8(json), QStringLiteral("The data of preset \"%1\"").arg(name),
                           QStringLiteral("^\r\n"));
    }
    if (!problem.isEmpty()) {
        if (error) {
            *error = problem;
        }
        return {};
    }
    return command(MixerWord::WritePreset, {kind.toUtf8(), QByteArrayLiteral("u:") + name.toUtf8(), json});
}

} // namespace Nestra
