/*
 * Copies a Qt object's properties into a map by name and back again through the meta-object
 * system. allPropertiesBut chooses the names, qobject2qvariant reads those values and
 * qvariant2qobject writes them, so handing both the same list covers the same properties.
 */
#include "Model/parameters/Serializable.h"

#include <QMetaProperty>
#include <QObject>

namespace Nestra {

namespace {

bool inSnapshot(const QMetaProperty& property)
{
    return property.isReadable() && property.isWritable() && property.isStored() &&
           !(QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject);
}

} // namespace

QStringList Serializable::allPropertiesBut(const QObject* object, const QStringList& excluded)
{
    QStringList names;
    if (!object) {
        return names;
    }
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (inSnapshot(property) && !excluded.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

QStringList Serializable::allPropertiesBut(const QStringList& excluded) const
{
    // The cast goes sideways from Serializable to the QObject base of the same model, which works
    // because Serializable is polymorphic. A model without that base gives null, hence an empty
    // list.
    return allPropertiesBut(dynamic_cast<const QObject*>(this), excluded);
}

void Serializable::qobject2qvariant(const QObject* object, QVariantMap& map, const QStringList& names)
{
    for (const QString& name : names) {
        // A name the object does not have is stored as an invalid QVariant, which qvariant2qobject
        // later skips.
        map.insert(name, object->property(name.toLatin1().constData()));
    }
}

// Only a real empty text is skipped: false and 0 are values to restore like any other.
void Serializable::qvariant2qobject(const QVariantMap& map, QObject* object, const QStringList& names)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& value = it.value();
        const bool emptyText = value.userType() == QMetaType::QString && value.toString().isEmpty();
        if (!names.contains(it.key()) || !value.isValid() || emptyText) {
            continue;
        }
        object->setProperty(it.key().toLatin1().constData(), value);
    }
}

} // namespace Nestra
