#include "Model/DeviceBuilder.h"
#include "Model/TraveskInformation.h"
#include "sarn/core/DAParameterDefinitionBase.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Nestra;

TEST(DefinitionLoadingTest, TheShippedDeviceAbstractionsAndTheControlTypesAreKnown)
{
    DeviceBuilder builder;
    TraveskInformation information(&builder);
    information.initDevices();

    EXPECT_TRUE(information.loadErrors().isEmpty()) << information.loadErrors().join('\n').toStdString();
    std::vector<unsigned> types;
    for (const auto& entry : information.factory().getInterfaces()) {
        types.push_back(entry.first);
    }
    EXPECT_EQ(types,
              (std::vector<unsigned>{107, 115, 116, 120, 121, 200, 1001, 1002, 65000, 65001, 65002, 65003}));
    EXPECT_EQ(builder.factory(), &information.factory());

    const auto& sensor = information.factory().getInterface(Sarn::OstString("HVSensorControl"));
    const auto& parameter = *sensor.getParameterDefinitions().at(65601637);
    EXPECT_EQ(parameter.getName(), Sarn::OstString("p_param"));
    EXPECT_EQ(parameter.getFlags(), 0x01u);
    EXPECT_EQ(information.factory().getInterface(Sarn::OstString("VirevuAmpModuleDA")).getType(), 200u);
}

TEST(DefinitionLoadingTest, ABadDocumentIsReportedAndTheOthersStillLoad)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("DeviceAbstractions")));
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(root.path() + QStringLiteral("/DeviceAbstractions/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("Bad.xml"), "<DeviceAbstraction Version=\"1\" Type=\"300\"/>");
    write(QStringLiteral("Good.xml"), "<DeviceAbstraction Version=\"1\" Type=\"301\" Name=\"Good\"/>");
    write(QStringLiteral("Notes.XML"), "not read");

    TraveskInformation information;
    information.setDefinitionRoot(root.path());
    information.initDevices();

    ASSERT_EQ(information.loadErrors().size(), 1);
    EXPECT_TRUE(information.loadErrors().front().contains(QStringLiteral("Bad.xml: ")));
    EXPECT_TRUE(information.loadErrors().front().contains(QStringLiteral("\"Name\" missing")));
    EXPECT_TRUE(information.factory().hasInterface(301));
    EXPECT_FALSE(information.factory().hasInterface(300));
    EXPECT_TRUE(information.factory().hasInterface(1001));
}
