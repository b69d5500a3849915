#pragma once

#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace Nestra {

// The application's fixed colour palette, the scene's singleton "QmlColors".
class QmlColors : public QObject
{
    Q_OBJECT

public:
    explicit QmlColors(QObject* parent = nullptr);
};

// The palette the scene created, or null before the scene first used it.
extern QmlColors* qmlColors;

// Creates the palette for the scene, which owns it, and remembers it in qmlColors.
QObject* singletontype_provider(QQmlEngine* engine, QJSEngine* scriptEngine);

} // namespace Nestra
