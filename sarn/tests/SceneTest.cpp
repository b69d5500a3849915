#include "FailureText.h"
#include "ObjectTree.h"

#include "sarn/core/InternalAddress.h"
#include "sarn/core/Scene.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/RecallTable.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstMemoryStream.h"
#include "sarn/typed/SVDefinition.h"

#include <gtest/gtest.h>

using namespace Sarn;
using namespace SarnTest;

namespace {

// A node with VD 1 and object 10 holding "Level" (3, in presets), "Meter" (4, a sensor in
// presets) and "Hidden" (5, not in presets), all 0..100.
class SceneTest : public RegisteredLaws
{
protected:
    void SetUp() override
    {
        RegisteredLaws::SetUp();
        node = std::make_unique<Node>(1, 1);
        node->setDevice(&device);
        vd = VDFactory::createVD(1, 2000, "Main");
        node->addVD(vd);
        OstObjectStructure structure;
        structure.addMember(
            std::make_unique<SVDefinition<int>>(1, 1504, "Level", "", 0x10000, 7, 0, 100, 50));
        structure.addMember(std::make_unique<SVDefinition<int>>(2, 1504, "Meter", "",
                                                                0x10000 | SVBase::SENSOR, 7, 0, 100, 0));
        structure.addMember(std::make_unique<SVDefinition<int>>(3, 1504, "Hidden", "", 0, 7, 0, 100, 0));
        object = &addObject(*vd, 10, "Obj", structure);
        level = &addSV(*object, 1, 3, "Level");
        meter = &addSV(*object, 2, 4, "Meter");
        addSV(*object, 3, 5, "Hidden");
    }
    void TearDown() override
    {
        node.reset();
        RegisteredLaws::TearDown();
    }

    int value(const SVBase& sv) const { return sv.getValueAsOstValue(internal(), false).get<int>(); }

    Device device{1};
    std::unique_ptr<Node> node;
    VD* vd = nullptr;
    OstObject* object = nullptr;
    SVBase* level = nullptr;
    SVBase* meter = nullptr;
};

} // namespace

TEST_F(SceneTest, TakesTheStateVariablesItsFilterLetsIn)
{
    level->setValueFromUnits(20, internal(), true);
    Scene scene("S", 3);
    node->addToScene(scene);
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene.at(LocalSVAddress(1, 10, 3)).get<int>(), 20);
    level->setValueFromUnits(30, internal(), true);
    scene.addSV(*level);
    EXPECT_EQ(scene.at(LocalSVAddress(1, 10, 3)).get<int>(), 30);

    scene.setSVFilterFlags(0, 0);
    node->addToScene(scene);
    EXPECT_EQ(scene.size(), 3u);

    DefaultValuesScene defaults("D", 1);
    node->addToScene(defaults);
    EXPECT_EQ(defaults.at(LocalSVAddress(1, 10, 3)).get<int>(), 50);
}

TEST_F(SceneTest, StreamsNameNumberAndEntriesButNotTheMasks)
{
    Scene scene("Evening", 7);
    scene[LocalSVAddress(1, 10, 3)] = OstValue(12);
    scene[LocalSVAddress(1, 10, 5)] = OstValue(OstString("x"));
    OstMemoryStream stream;
    scene.serialize(stream);
    Scene read;
    read.setSVFilterFlags(1, 1);
    read[LocalSVAddress(2, 2, 2)] = OstValue(1);
    read.deserialize(stream);
    EXPECT_EQ(read.getName(), "Evening");
    EXPECT_EQ(read.getNumber(), 7);
    using Entries = std::map<LocalSVAddress, OstValue>;
    EXPECT_EQ(static_cast<const Entries&>(read), static_cast<const Entries&>(scene));
    EXPECT_EQ(read.getIncludeFlags(), 1u);

    // A count the stream cannot hold is refused before anything is allocated for it.
    OstMemoryStream lying;
    lying.writeOstString("L");
    lying.writeOstUWord(1);
    lying.writeOstULong(0xFFFFFFFFu);
    EXPECT_NE(failureOf([&] { read.deserialize(lying); }), "no exception");
}

TEST_F(SceneTest, RecallSetsWhatItCanAndStoreRefreshesEntries)
{
    Scene scene("S", 1);
    scene[LocalSVAddress(9, 10, 3)] = OstValue(5); // no such VD
    scene[LocalSVAddress(1, 10, 3)] = OstValue(70);
    scene[LocalSVAddress(1, 10, 6)] = OstValue(5); // no such SV
    node->recallScene(scene, internal());
    EXPECT_EQ(value(*level), 70);
    EXPECT_TRUE(vd->isValidationEnabled());

    // A state variable locked against the caller keeps its value.
    std::vector<std::string> log;
    RecordingCallback lock("lock", log);
    lock.locks = true;
    vd->addCallback(&lock);
    scene[LocalSVAddress(1, 10, 3)] = OstValue(15);
    node->recallScene(scene, InternalAddress(2));
    node->recallScene(scene, internal());
    EXPECT_EQ(value(*level), 70);
    vd->removeCallback(&lock);

    Scene stored("S", 1);
    stored[LocalSVAddress(1, 10, 3)] = OstValue(0);
    node->storeScene(stored);
    EXPECT_EQ(stored.at(LocalSVAddress(1, 10, 3)).get<int>(), 70);
    Scene missing("M", 2);
    missing[LocalSVAddress(0, 0, 1)] = OstValue(0);
    missing[LocalSVAddress(1, 10, 3)] = OstValue(0);
    EXPECT_EQ(failureOf([&] { node->storeScene(missing); }), "VD not found. VD id = 0");
    EXPECT_EQ(missing.at(LocalSVAddress(1, 10, 3)).get<int>(), 0);
}

TEST(RecallTable, ListsTheNodesOfPresetsAndScenes)
{
    RecallTable table;
    std::vector<unsigned short> nodes{1, 2};
    table.setNodesForPreset(3, {5, 5, 2});
    table.getNodesForPreset(3, nodes);
    EXPECT_EQ(nodes, (std::vector<unsigned short>{5, 5, 2}));
    table.setNodesForPreset(3, {5, 2});
    table.setNodesForScene(1, {2, 9});
    table.getAllNodes(nodes);
    EXPECT_EQ(nodes, (std::vector<unsigned short>{2, 5, 9}));
    table.getNodesForScene(4, nodes);
    EXPECT_TRUE(nodes.empty());
    table.setNodesForPreset(3, {});
    table.getNodesForPreset(3, nodes);
    EXPECT_TRUE(nodes.empty());
}
