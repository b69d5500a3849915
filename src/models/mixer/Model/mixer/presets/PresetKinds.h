#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace Nestra {

// The fixed tables behind the preset objects: which parameter keys each preset kind holds
// (its template, every value null but the low-pass frequency, which starts open at 1) and
// which whole-channel factory presets a channel of each instrument type is offered.
class PresetKinds
{
public:
    // The kind's template as a JSON object; an empty object when the kind has none.
    static QJsonObject templateFor(const QString& kind);
    // The factory names offered for an instrument type, in the order shown. False when the
    // table has no entry for the type (type 0 is never used as a filter).
    static bool offeredFactoryNames(int instrumentType, QStringList* names);
};

} // namespace Nestra
