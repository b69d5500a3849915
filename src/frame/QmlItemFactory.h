#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QString>

class QObject;
class QQuickItem;

namespace Nestra {

// Makes items from QML components for C++ items that draw parts of themselves in QML (the
// equaliser graph's knobs). The application names its engine once; GUI thread only.
class QmlItemFactory
{
public:
    // The engine the application's screens run on; null before it is named (not owned).
    static QQmlEngine* engine() { return s_engine; }
    static void setEngine(QQmlEngine* engine) { s_engine = engine; }

    // An item made from the QML component at url, in a context of its own below the engine's
    // root context (the item owns it), with parent as its object parent (the caller sets the
    // visual parent); null, with a warning naming the component, without an engine, when the
    // component fails or when its root object is not an item.
    static QQuickItem* create(QQmlEngine* engine, const QString& url, QObject* parent);

private:
    static inline QPointer<QQmlEngine> s_engine;
};

} // namespace Nestra
