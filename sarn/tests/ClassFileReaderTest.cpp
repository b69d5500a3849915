/*
 * Feeds small class documents to CPOParser and checks what it leaves behind in the two class
 * factories and in the CPOClassInfo record, or the exact text of the failure it throws. The
 * factories are global, so a test that registers classes holds a RegisteredClasses object to undo
 * it. The record carries state from one read to the next: a class id taken in it is refused a
 * second time, while the fields describing the current class are overwritten by each successful
 * read.
 */
#include "FailureText.h"
#include "ScratchPath.h"

#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/OstValue.h"
#include "sarn/readers/CPOParser.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/runtime/VDFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace Sarn;
using SarnTest::failureOf;

namespace {

std::string classDocument(const char* root, unsigned classId, const char* name, const char* body = "",
                          const char* version = "1")
{
    return std::string("<") + root + " Version='" + version + "' ClassID='" + std::to_string(classId) +
           "' ClassName='" + name + "' xmlns:xsi='ignored'>\n" + body + "</" + root + ">\n";
}

// Removes the classes a test registers, also when it fails.
struct RegisteredClasses
{
    // The same id may be registered in both factories at once, since they count ids separately, so
    // both are cleared for each id.
    ~RegisteredClasses()
    {
        for (unsigned short id : {4101, 4102, 4103, 4104}) {
            OstObjectFactory::removeStructure(id);
            VDFactory::removeStructure(id);
        }
    }
};

// Looks in the processing object factory alone; a virtual device with the same id does not count.
bool isProcessingObjectClass(unsigned short id)
{
    return OstObjectFactory::getStructuresMap().count(id) != 0;
}

} // namespace

TEST(ClassFileReader, RegistersEachClassWithItsFactoryAndKeepsIdsUniquePerKind)
{
    RegisteredClasses cleanup;
    const CPOParser parser;
    // One record serves the reads up to the fresh one, because the record is what makes a repeated
    // id an error.
    CPOClassInfo record;
    parser.vParseDefinitionData(record, classDocument("ProcessingObject", 4101, "GainA",
                                                      "<LongProperty Name='Channels'>2</LongProperty>\n"
                                                      "<Input Name='In' Type='Audio'/>\n"));
    EXPECT_TRUE(isProcessingObjectClass(4101));
    EXPECT_EQ(OstObjectFactory::getClassID("GainA"), 4101);
    EXPECT_EQ(record.classId, 4101);
    EXPECT_EQ(record.className, "GainA");
    EXPECT_FALSE(record.isVirtualDevice);
    // Of the two elements in the body, the property goes into the record, and the structure is
    // left with a single member.
    EXPECT_EQ(record.classProperties, (PropertyMap{{"Channels", OstValue(2)}}));
    EXPECT_EQ(OstObjectFactory::getStructuresMap().at(4101)->getMembers().size(), 1u);
    // A document read from a string has no file name, so nothing follows the colon.
    EXPECT_EQ(OstObjectFactory::getStructuresMap().at(4101)->getDebugInfo(), "IN FILE : ");

    // Id 4101 is already taken by GainA, yet a virtual device may use it too: ids are unique per
    // kind. The read also replaces the record's class fields, so the Channels property is gone.
    parser.vParseDefinitionData(record, classDocument("VirtualDevice", 4101, "DeviceA"));
    EXPECT_EQ(VDFactory::getClassID("DeviceA"), 4101);
    EXPECT_TRUE(record.isVirtualDevice);
    EXPECT_TRUE(record.classProperties.empty());

    // The failure names the newcomer first and the holder of the id second. The refused class must
    // not displace the holder, which is checked below.
    EXPECT_EQ(failureOf([&] {
                  parser.vParseDefinitionData(record, classDocument("ProcessingObject", 4101, "GainB"));
              }),
              "PO xml class ID already used: GainB also used by GainA\n@ LINE : 1");
    EXPECT_EQ(failureOf([&] {
                  parser.vParseDefinitionData(record, classDocument("VirtualDevice", 4101, "DeviceB"));
              }),
              "VD xml class ID already used: DeviceB also used by DeviceA\n@ LINE : 1");
    EXPECT_EQ(OstObjectFactory::getClassID("GainA"), 4101);

    // A fresh record reads the same class again and replaces the registration.
    CPOClassInfo fresh;
    parser.vParseDefinitionData(fresh, classDocument("ProcessingObject", 4101, "GainA"));
    EXPECT_TRUE(OstObjectFactory::getStructuresMap().at(4101)->getMembers().empty());
}

TEST(ClassFileReader, FailuresSayWhatAndWhereAndRegisterNothing)
{
    RegisteredClasses cleanup;
    const struct
    {
        std::string document;
        const char* failure;
    } cases[] = {
        {classDocument("ProcessingObject", 4102, "V", "", "2"),
         "PO xml version mismatch, provided: 2 expected: 1\n\n@ LINE : 1"},
        {classDocument("ProcessingObject", 70000, "Big"),
         "Attribute \"ClassID\" of element <ProcessingObject> out of range: 70000\n@ LINE : 1"},
        {"<ProcessingObject Version='1' ClassName='NoId'/>",
         "Attribute \"ClassID\" missing in element <ProcessingObject>\n@ LINE : 1"},
        {classDocument("ProcessingObject", 4102, "Body",
                       "<Output Name='O' Type='Any'>\n<Input Name='I' Type='Bad'/>"
                       "</Output>\n<Layout Type='auto'/>"),
         "Unknown port type: Bad\n@ LINE : 3\n@ LINE : 2\n@ LINE : 1\n@ LINE : 1"},
        {classDocument("ProcessingObject", 4102, "Layout", "<Layout Type='auto'/>"),
         "Unknown layout type: auto\n@ LINE : 1\n@ LINE : 1"},
        {classDocument("ProcessingObject", 4102, "Script", "<OnSvChangeScript/>"),
         "Text missing in element <OnSvChangeScript>\n@ LINE : 1\n@ LINE : 1"},
        {"<Other/>", "Child element <VirtualDevice> not found in the document "},
    };
    // A new record for each case keeps one failure from affecting the next.
    for (const auto& c : cases) {
        CPOClassInfo record;
        EXPECT_EQ(failureOf([&] { CPOParser().vParseDefinitionData(record, c.document); }), c.failure);
        EXPECT_FALSE(isProcessingObjectClass(4102)) << c.document;
        EXPECT_EQ(record.processingObjectClasses.count(70000), 0u);
    }

    CPOClassInfo record;
    EXPECT_EQ(failureOf([&] { CPOParser().vParseDefinitionData(record, "<ProcessingObject>"); }),
              "Error reading Element value.");
    EXPECT_EQ(failureOf([&] { CPOParser().vParseDefinitionData(record, "<A>\n <B x='1></A>"); }),
              "Error parsing Element. (line 2, column 5)");
}

TEST(ClassFileReader, ADocumentReadByFileNameNamesTheFileInItsStructureAndFailures)
{
    RegisteredClasses cleanup;
    const std::string good = scratchPath("class_file_reader_good.xml");
    const std::string bad = scratchPath("class_file_reader_bad.xml");
    std::ofstream(good) << "<?xml version='1.0'?>\n" << classDocument("ProcessingObject", 4103, "FromFile");
    std::ofstream(bad) << classDocument("ProcessingObject", 4104, "Broken", "", "3");

    CPOClassInfo record;
    CPOParser().vParseDefinitionFile(record, good);
    EXPECT_EQ(OstObjectFactory::getStructuresMap().at(4103)->getDebugInfo(), "IN FILE : " + good);
    EXPECT_EQ(failureOf([&] { CPOParser().vParseDefinitionFile(record, bad); }),
              "PO xml version mismatch, provided: 3 expected: 1\n\n@ LINE : 1\nIN FILE : " + bad);
    // The path shows up twice: once in the message itself and once in the trail that reading by
    // file name adds.
    const std::string missing = scratchPath("no_such_class_file.xml");
    EXPECT_EQ(failureOf([&] { CPOParser().vParseDefinitionFile(record, missing); }),
              "Failed to open file " + missing + "\nIN FILE : " + missing);
    std::remove(good.c_str());
    std::remove(bad.c_str());
}

TEST(ClassFileReader, AClassWithoutAnOnChangeScriptDoesNotInheritThePreviousOne)
{
    Sarn::startup();
    {
        // The inner block makes the cleanup run before shutdown.
        RegisteredClasses cleanup;
        CPOClassInfo record;
        CPOParser().vParseDefinitionData(
            record, classDocument("ProcessingObject", 4101, "Scripted",
                                  "<OnSvChangeScript>function(self, sv) end</OnSvChangeScript>"));
        EXPECT_EQ(record.onSvChangeScript, "function(self, sv) end");
        // The same record is passed again on purpose: with a new one the script would be empty
        // anyway and the test would prove nothing.
        CPOParser().vParseDefinitionData(record, classDocument("ProcessingObject", 4102, "Plain"));
        EXPECT_EQ(record.onSvChangeScript, "");
    }
    Sarn::shutdown();
}
