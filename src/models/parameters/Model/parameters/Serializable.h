#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

namespace Nestra {

// A model that can take a snapshot of its values and be given one back. The helpers
// snapshot a Qt object by its properties: the readable, writable and stored ones.
class Serializable
{
public:
    virtual ~Serializable() = default;

    virtual QVariant serialize() const = 0;
    virtual void deserialize(const QVariant& value) = 0;

    // The names of the snapshot properties of object's class and its bases (base class
    // first, each in declaration order), without those in excluded (case-sensitive).
    // Properties that hold object pointers are left out: a snapshot holds values, not the
    // objects another model owns.
    static QStringList allPropertiesBut(const QObject* object, const QStringList& excluded);
    // The same for the model itself (its Qt object side); empty when the model is no Qt object.
    QStringList allPropertiesBut(const QStringList& excluded) const;
    // map[name] = the property's value, for each of names.
    static void qobject2qvariant(const QObject* object, QVariantMap& map, const QStringList& names);
    // For each entry of map, in key order, that names lists: writes the value through the
    // property's setter. An empty text or no value at all is not written.
    static void qvariant2qobject(const QVariantMap& map, QObject* object, const QStringList& names);
};

} // namespace Nestra
