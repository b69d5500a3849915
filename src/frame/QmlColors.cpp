/*
 * Builds the colour palette on request and publishes its address in one global pointer.
 */
#include "QmlColors.h"

namespace Nestra {

QmlColors* qmlColors = nullptr;

QmlColors::QmlColors(QObject* parent)
    : QObject(parent)
{}

QObject* singletontype_provider(QQmlEngine*, QJSEngine*)
{
    qmlColors = new QmlColors();
    return qmlColors;
}

} // namespace Nestra
