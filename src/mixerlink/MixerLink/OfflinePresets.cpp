/*
 * Reads the built-in presets from the program's Qt resources, standing in for a mixer's answers.
 * Kind and name become parts of a resource path, so presetList() and preset() check them before
 * any path is built.
 */
#include "MixerLink/OfflinePresets.h"

#include "SafeFileName.h"

#include <QFile>

namespace Nestra {

namespace {

// A failure gives an empty array and fills error if one was passed; success leaves error as it
// was.
QByteArray readResource(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("Cannot read the built-in preset %1: %2").arg(path, file.errorString());
        }
        return {};
    }
    return file.readAll();
}

// Guards the path functions, which only join their arguments.
bool checked(const QString& name, const QString& what, QString* error)
{
    if (SafeFileName::isSafe(name)) {
        return true;
    }
    if (error) {
        *error = QStringLiteral("No built-in preset for %1 \"%2\": not a plain name").arg(what, name);
    }
    return false;
}

} // namespace

QString OfflinePresets::listPath(const QString& kind)
{
    return QStringLiteral(":/Presets/") + kind + QStringLiteral("/PresetList.txt");
}

QString OfflinePresets::presetPath(const QString& kind, const QString& name)
{
    return QStringLiteral(":/Presets/") + kind + QLatin1Char('/') + name + QStringLiteral(".txt");
}

QByteArray OfflinePresets::presetList(const QString& kind, QString* error)
{
    if (!checked(kind, QStringLiteral("the kind"), error)) {
        return {};
    }
    return readResource(listPath(kind), error);
}

QByteArray OfflinePresets::preset(const QString& kind, const QString& name, QString* error)
{
    // The kind is tested first, and a failure there skips the name, so error describes one cause.
    if (!checked(kind, QStringLiteral("the kind"), error) ||
        !checked(name, QStringLiteral("the name"), error)) {
        return {};
    }
    return readResource(presetPath(kind, name), error);
}

QByteArray OfflinePresets::presetValues(const QString& kind, const QString& name, QString* error)
{
    // "READPRESET^<kind>^f:<name>^<values>": the values follow the third field separator.
    const QByteArray reply = preset(kind, name, error).trimmed();
    // Finds the third "^": "READPRESET^ch^f:Vocal^1^2" yields "1^2", later separators included.
    // With fewer than three, as after a failed read, the result is empty.
    int at = -1;
    for (int field = 0; field < 3; ++field) {
        at = reply.indexOf('^', at + 1);
        if (at < 0) {
            return {};
        }
    }
    return reply.mid(at + 1);
}

} // namespace Nestra
