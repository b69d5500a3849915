#pragma once

#include <QString>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace Nestra {

// Makes items from QML components for C++ items that draw parts of themselves in QML (the
// equaliser graph's knobs), with the engine the caller names (most often the one of the item's
// own QML context). GUI thread only.
class QmlItemFactory
{
public:
    // An item made from the QML component at url, in a context of its own below the engine's
    // root context (the item owns it), with parent as its object parent (the caller sets the
    // visual parent); null, with a warning naming the component, without an engine, when the
    // component fails or when its root object is not an item.
    static QQuickItem* create(QQmlEngine* engine, const QString& url, QObject* parent);
};

} // namespace Nestra
