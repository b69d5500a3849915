/*
 * Checks from the QML side what registerQmlTypes() offers: enumeration values, which types a scene
 * may create, and the colour singleton. Each test builds small QML documents from strings and runs
 * them in the fixture's engine. One helper returns the value of an expression, the other the
 * reason why an object could not be created.
 */
#include "QmlRegistration.h"
#include "QmlColors.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QmlRegistrationTest : public ::testing::Test
{
protected:
    // Qt keeps registered types for the whole process, so once per suite is enough although each
    // test gets a new engine.
    static void SetUpTestSuite() { Nestra::registerQmlTypes(); }

    // Evaluates a QML expression inside an object that imports the given modules.
    QVariant evaluate(const QString& imports, const QString& expression)
    {
        // With "QmlEnums.SubsLR" the document is a QtObject whose property result is bound to that
        // expression, and reading the property gives 16.
        QQmlComponent component(&m_engine);
        component.setData(
            ("import QtQml 2.15\n" + imports + "\nQtObject { property var result: " + expression + " }")
                .toUtf8(),
            QUrl());
        // The caller owns what create() returns. Null means the document did not compile or could
        // not be instantiated; the test then fails with the QML error text, and the invalid
        // QVariant returned reads as 0 in toInt(), a value no row of the enumeration table
        // expects.
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        return object->property("result");
    }

    QString creationError(const QString& imports, const QString& type)
    {
        QQmlComponent component(&m_engine);
        component.setData(("import QtQml 2.15\n" + imports + "\n" + type + " {}").toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        // Empty means the object was created. For the other types the text contains the reason
        // given at registration, which the tests search for.
        return object ? QString() : component.errorString();
    }

    QQmlEngine m_engine;
};

TEST_F(QmlRegistrationTest, EnumerationsReachTheScene)
{
    const struct
    {
        const char* imports;
        const char* expression;
        int expected;
    } cases[] = {
        {"import DvControls 1.0", "QmlEnums.MoreRound", 1},
        {"import DvControls 1.0", "QmlEnums.SubsLR", 16},
        {"import DvControls 1.0", "QmlEnums.Monitor8", 13},
        {"import ChannelInfo 1.0", "ChannelInfo.FxRetunsChannel", 4},
        {"import ChannelInfo 1.0", "ChannelInfo.DynamicView", 8},
        {"import ApplicationUpdater 1.0", "ApplicationUpdater.InstallUpdate", 3},
        {"import DvControls 1.0", "Mixer.ModeDevice", 8},
        {"import LobbySystemListModel 1.0", "LobbySystemListModel.GenreRole", 263},
        {"import LobbySystemListModel 1.0", "SessionOpening.New", 3},
        {"import DiscoveredDeviceListModel 1.0", "DiscoveredDeviceListModel.SerialNumber", 259},
        {"import MediaPlayer 1.0", "MediaPlayer.PAUSE", 2},
        {"import MediaPlayer 1.0", "MediaPlayer.PLAY", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evaluate(c.imports, c.expression).toInt(), c.expected) << c.expression;
    }
}

TEST_F(QmlRegistrationTest, CreatableAndUncreatableTypes)
{
    EXPECT_TRUE(creationError("import DvControls 1.0", "Mixer").isEmpty());
    EXPECT_TRUE(creationError("import DvControls 1.0", "MixerModel").isEmpty());
    EXPECT_TRUE(creationError("import DvControls 1.0", "PEQGraph").isEmpty());
    EXPECT_TRUE(creationError("import DvControls 1.0", "EQGraph").isEmpty());
    EXPECT_TRUE(creationError("import DvControls 1.0", "AppState").isEmpty());
    EXPECT_TRUE(
        creationError("import ScreenInfo 1.0", "ScreenInfo").contains("Cannot create instance in QML"));
    EXPECT_TRUE(creationError("import MediaPlayer 1.0", "MediaPlayer")
                    .contains("Cannot instantiate Media Player type"));
    EXPECT_TRUE(creationError("import DiscoveredDeviceListModel 1.0", "DiscoveredDeviceListModel")
                    .contains("Cannot create instance of this type!"));
    // Registered creatable first and uncreatable afterwards: the later registration holds.
    EXPECT_TRUE(creationError("import FxModel 1.0", "FxModel").contains("Instances are created only in cpp"));
}

TEST_F(QmlRegistrationTest, ColourSingletonIsSharedWithTheObjectLayer)
{
    // QML creates a singleton when it is first used, so the expression has to run before the
    // pointer is checked.
    EXPECT_TRUE(evaluate("import DvControls 1.0", "QmlColors !== null").toBool());
    EXPECT_NE(Nestra::qmlColors, nullptr);
}

} // namespace
