// Runs the tst_*.qml cases. Every engine gets the object layer's QML types.

#include "QmlRegistration.h"
#include "TestEnvironment.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdlib>
#include <memory>

class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { Nestra::registerQmlTypes(); }
    void qmlEngineAvailable(QQmlEngine*) {}
};

int main(int argc, char** argv)
{
    OmbrelTest::TestEnvironment environment;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "ombrel", nullptr, &setup);
}

#include "QmlTestMain.moc"
