#include "QmlItemFactory.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Nestra {

QQuickItem* QmlItemFactory::create(QQmlEngine* engine, const QString& url, QObject* parent)
{
    if (!engine) {
        qWarning() << "No QML engine to make" << url;
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(url));
    // Each item gets a context of its own below the root context; the item owns it.
    auto* context = new QQmlContext(engine->rootContext());
    QObject* object = component.create(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning() << "Cannot make" << url << component.errors();
        delete object;
        delete context;
        return nullptr;
    }
    context->setParent(item);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    return item;
}

} // namespace Nestra
