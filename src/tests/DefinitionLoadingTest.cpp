/*
 * Loads the device abstraction definitions through TraveskInformation and checks the outcome:
 * which interface types are known, how a broken document is reported beside good ones, and which
 * object tree a loudspeaker design builds on a device. initDevices() does the loading, so the
 * definition root is set before it, and the factory and load errors are read after it. A
 * DeviceBuilder handed to the constructor is given that same factory and the configurations.
 * Activating one of these on a device that has the factory creates the virtual device whose
 * objects are then compared with a table.
 */
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/parameters/DeviceBuilder.h"
#include "sarn/core/DAParameterDefinitionBase.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/DeviceAbstractionFactory.h"
#include "sarn/core/DeviceAbstractionInterface.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/core/OstObject.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/runtime/VD.h"
#include "sarn/streams/DAParameterIndex.h"

#include <QFile>

#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

using namespace Nestra;

namespace {

// The framework's registries, as the application starts them, for one test.
class DefinitionLoadingTest : public ::testing::Test
{
protected:
    void SetUp() override { Sarn::startup(); }
    // gtest calls this after the test body has returned, so the devices, factories and builders
    // local to a test are already destroyed when the registries shut down.
    void TearDown() override { Sarn::shutdown(); }
};

} // namespace

TEST_F(DefinitionLoadingTest, TheShippedDeviceAbstractionsAndTheControlTypesAreKnown)
{
    DeviceBuilder builder;
    TraveskInformation information(&builder);
    information.initDevices();

    // A non-fatal check: on failure it prints the messages one a line, and the type comparison
    // below still runs.
    EXPECT_TRUE(information.loadErrors().isEmpty()) << information.loadErrors().join('\n').toStdString();
    std::vector<unsigned> types;
    for (const auto& entry : information.factory().getInterfaces()) {
        types.push_back(entry.first);
    }
    // The whole list is compared, in the order the factory iterates. Another shipped definition
    // therefore fails here until its type is added at the right place.
    EXPECT_EQ(types,
              (std::vector<unsigned>{107, 115, 116, 120, 121, 200, 1001, 1002, 65000, 65001, 65002, 65003}));
    // Addresses are compared: the builder refers to the factory inside information, not to a copy,
    // so information has to live as long as devices are built through the builder.
    EXPECT_EQ(builder.factory(), &information.factory());

    const auto& sensor = information.factory().getInterface(Sarn::OstString("HVSensorControl"));
    const auto& parameter = *sensor.getParameterDefinitions().at(65601637);
    EXPECT_EQ(parameter.getName(), Sarn::OstString("p_param"));
    EXPECT_EQ(parameter.getFlags(), 0x01u);
    // Lookup by name has to lead to the same entry as the type number, here 200 from the list
    // above.
    EXPECT_EQ(information.factory().getInterface(Sarn::OstString("VirevuAmpModuleDA")).getType(), 200u);
}

TEST_F(DefinitionLoadingTest, ABadDocumentIsReportedAndTheOthersStillLoad)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The definition root is the parent folder; the documents are placed in its DeviceAbstractions
    // subfolder.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("DeviceAbstractions")));
    // ASSERT_TRUE returns from the function it stands in, so a failed open leaves only this
    // lambda, which must return void for that reason. The file is closed when the lambda ends, so
    // its text is on disk before initDevices() reads it.
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(root.path() + QStringLiteral("/DeviceAbstractions/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Well-formed XML with a type but no Name: the error has to give both the file and the missing
    // attribute, and type 300 must not be registered.
    write(QStringLiteral("Bad.xml"), "<DeviceAbstraction Version=\"1\" Type=\"300\"/>");
    write(QStringLiteral("Good.xml"), "<DeviceAbstraction Version=\"1\" Type=\"301\" Name=\"Good\"/>");
    // The text is not XML, so reading it would add a second load error. The count of exactly one
    // below shows that the upper-case extension is passed over.
    write(QStringLiteral("Notes.XML"), "not read");
    // The line ends also fall between two attributes, inside the tag, and not just between lines
    // of the document.
    write(QStringLiteral("Windows.xml"), "<?xml version=\"1.0\"?>\r\n<DeviceAbstraction Version=\"1\"\r\n"
                                         "  Type=\"302\" Name=\"Windows\"/>\r\n");

    TraveskInformation information;
    information.setDefinitionRoot(root.path());
    information.initDevices();

    ASSERT_EQ(information.loadErrors().size(), 1);
    EXPECT_TRUE(information.loadErrors().front().contains(QStringLiteral("Bad.xml: ")));
    EXPECT_TRUE(information.loadErrors().front().contains(QStringLiteral("\"Name\" missing")));
    EXPECT_TRUE(information.factory().hasInterface(301));
    EXPECT_TRUE(information.factory().hasInterface(302)) << "a document with Windows line ends";
    EXPECT_FALSE(information.factory().hasInterface(300));
    // No document written above has type 1001, so it is known independently of the replaced root.
    EXPECT_TRUE(information.factory().hasInterface(1001));
}

TEST_F(DefinitionLoadingTest, EachDesignBuildsItsLoudspeakersObjectTree)
{
    DeviceBuilder builder;
    TraveskInformation information(&builder);
    information.initDevices();
    ASSERT_TRUE(information.loadErrors().isEmpty()) << information.loadErrors().join('\n').toStdString();

    struct Model
    {
        const char* configuration;
        unsigned short vdClass;
        unsigned short backPanelClass;
        bool crossover;
        // Null for a design whose back panel has no Tuning variable; otherwise the first text of
        // that variable's enumeration.
        const char* tuningText;
    };
    const Model models[] = {
        {"My Velk TarnF1", 1191, 1853, true, "FullRange"}, {"My Velk TarnF2", 1192, 1853, true, "FullRange"},
        {"My Velk TarnF3", 1193, 1852, true, "Normal"},    {"My Velk TarnF4", 1194, 1852, true, "Normal"},
        {"My Velk TarnS1", 1195, 1854, false, nullptr},    {"My Velk TarnS2", 1196, 1854, false, nullptr},
    };
    // One configuration for each row of the table, so a further shipped design fails here until it
    // gets a row.
    ASSERT_EQ(builder.configurations().size(), 6u);
    const Sarn::InternalAddress caller;
    for (const Model& model : models) {
        SCOPED_TRACE(model.configuration);
        auto configuration = std::find_if(
            builder.configurations().begin(), builder.configurations().end(),
            [&](const Sarn::Configuration& c) { return c.name == Sarn::OstString(model.configuration); });
        ASSERT_NE(configuration, builder.configurations().end());

        // A new device for each design keeps the trees apart. It gets the factory before
        // activate(), because a device without one throws when asked for it.
        Sarn::Device device(1);
        device.setDeviceAbstractionFactory(&information.factory());
        configuration->activate(device.getNode(), nullptr);
        Sarn::VD& vd = device.getNode().findVD(0, caller);
        EXPECT_EQ(vd.getClassId(), model.vdClass);

        struct Expected
        {
            unsigned id;
            const char* name;
            unsigned short classId;
        };
        std::vector<Expected> expected = {
            {111, "Output Gain", 1855}, {112, "Peq", 1850}, {113, "Delay", 1856}};
        if (model.crossover) {
            expected.push_back({114, "Crossover", 1857});
        }
        expected.push_back({115, "Output Meters", 5001});
        expected.push_back({116, "Back Panel", model.backPanelClass});
        std::vector<unsigned> ids;
        vd.getObjectIds(ids, caller);
        ids.erase(std::remove(ids.begin(), ids.end(), 0u), ids.end()); // the VD's own root
        // Equal counts together with the lookups below make the match exact in both directions:
        // six objects, 111 to 116, with a crossover, and five without, as 114 is then absent. The
        // order of the ids does not matter.
        ASSERT_EQ(ids.size(), expected.size());
        for (const Expected& object : expected) {
            Sarn::OstObject* found = vd.findChildObject(object.id, caller);
            ASSERT_NE(found, nullptr) << object.name;
            EXPECT_EQ(found->getName(), Sarn::OstString(object.name));
            EXPECT_EQ(found->getClassId(), object.classId);
        }
        Sarn::OstObject& peq = *vd.findChildObject(112, caller);
        // With true as the last argument a name that is not found throws, as the Tuning check at
        // the end shows; the result is the variable's id.
        EXPECT_NO_THROW(peq.findSV(Sarn::OstString("B_12_Type"), caller, true));
        // The band shape drives the device's filter type through the binding's table.
        Sarn::SVBase& type = *peq.findSV(peq.findSV(Sarn::OstString("B_1_Type"), caller, true), caller);
        type.setValueFromUnits(1.0, caller, true);
        Sarn::DeviceAbstraction& eq = peq.findDeviceAbstraction(Sarn::OstString("da_ParametricEq"));
        // The shape was set to 1 and the parameter reads 12, so the number is translated on its
        // way to the device and not passed on as it is.
        EXPECT_EQ(eq.getParameterAsDouble(eq.findParameter(Sarn::OstString("p_Type")),
                                          Sarn::DAParameterIndex(0, 0)),
                  12.0);
        Sarn::OstObject& panel = *vd.findChildObject(116, caller);
        if (model.tuningText) {
            // The name is first resolved to an id, and the id then gives the variable. Only the
            // first enumeration text is compared, for example FullRange for TarnF1 and Normal for
            // TarnF3.
            const unsigned short tuning = panel.findSV(Sarn::OstString("Tuning"), caller, true);
            EXPECT_EQ(panel.findSV(tuning, caller)->getEnums().front(), Sarn::OstString(model.tuningText));
        } else {
            EXPECT_NO_THROW(panel.findSV(Sarn::OstString("ThruHighpassOnOff"), caller, true));
            // The subwoofer designs have the high-pass switch in place of the tuning, so the
            // lookup by name must fail here.
            EXPECT_ANY_THROW(panel.findSV(Sarn::OstString("Tuning"), caller, true));
        }
    }
}
