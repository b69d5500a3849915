#pragma once

#include <QByteArray>
#include <QString>

namespace Nestra {

// The factory presets built into the application, from which the engine answers preset
// requests while no mixer is connected. Each kind has ":/Presets/<kind>/PresetList.txt"
// (the "PRESETLIST^" reply) and one ":/Presets/<kind>/<name>.txt" per preset (the
// "READPRESET^" reply).
class OfflinePresets
{
public:
    // The reply line without line end, or an empty array with *error set when the kind or
    // name is not a plain name or the resource cannot be read.
    static QByteArray presetList(const QString& kind, QString* error);
    static QByteArray preset(const QString& kind, const QString& name, QString* error);
    // The values of a built-in preset (the JSON text its reply ends with); empty as above, or
    // when the reply has no values.
    static QByteArray presetValues(const QString& kind, const QString& name, QString* error);

    static QString listPath(const QString& kind);
    static QString presetPath(const QString& kind, const QString& name);
};

} // namespace Nestra
