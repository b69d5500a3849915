#include "ServicesFixture.h"

#include "ostrel3/services/FolderModificationMessages.h"
#include "ostrel3/services/FolderModificationService.h"
#include "ostrel3/services/IAttributeChangeSink.h"
#include "ostrel3/services/IStorageElementFactory.h"
#include "ostrel3/services/Ostrel3StorageElement.h"

using namespace Ostrel3;
using namespace Ostrel3Test;
using ::testing::ElementsAre;

namespace {

// Notes every change notification and may refuse changes.
class NotingSink : public IAttributeChangeSink
{
public:
    bool ValueChanging(Attribute&, const std::string& name, const std::string& value) override
    {
        notes.push_back("changing " + name + " " + value);
        return accept;
    }
    void ValueChanged(Attribute& attribute, const std::string& oldValue, const std::string& newValue,
                      bool) override
    {
        notes.push_back("changed " + attribute.GetName() + " " + oldValue + ">" + newValue);
    }
    void AttributeAdded(Attribute& attribute) override { notes.push_back("added " + attribute.GetPath()); }
    void DeletingAttribute(Attribute& attribute) override
    {
        notes.push_back("deleting " + attribute.GetPath());
    }
    void Removed(Attribute& attribute) override { notes.push_back("removed " + attribute.GetName()); }

    std::vector<std::string> notes;
    bool accept = true;
};

TEST(ParameterTree, ResolvesPathsToElements)
{
    FolderModel model("Root", "", nullptr);
    Folder* amp = BuildAmpTree(model);
    Folder* folder = nullptr;
    Parameter* parameter = nullptr;
    Attribute* attribute = nullptr;
    Folder& root = model.GetRootFolder();

    struct Case
    {
        const char* path;
        int status;
        const char* element;
    };
    for (const Case& c : std::vector<Case>{{"/", 0, "/"},
                                           {"/Amp/Gain", 2, "/Amp/Gain/"},
                                           {"/amp/GAIN/", 2, "/Amp/Gain/"},
                                           {"/Amp/Gain/Units", 4, "/Amp/Gain/Units/"},
                                           {"/Amp/Color", 4, "/Amp/Color/"},
                                           {"/Amp/./Sub/../Sub/X", 2, "/Amp/Sub/X/"},
                                           {"/../Amp", 0, "/Amp/"},
                                           {"/Amp/Gain/Units/More", 1, nullptr},
                                           {"/Amp//Sub", 1, nullptr},
                                           {"/Amp/Nope/Units", 3, nullptr},
                                           {"/Amp/Gain/Nope", 5, nullptr},
                                           {"/Amp/Nope", 5, nullptr}}) {
        SCOPED_TRACE(c.path);
        const auto status = root.FindPublisher(Folder::NormalizePath(c.path), folder, parameter, attribute);
        EXPECT_EQ(status, c.status);
        if (c.element) {
            const Attribute* found = c.status == 0 ? folder : c.status == 2 ? parameter : attribute;
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->GetPath(), c.element);
        }
    }
    EXPECT_EQ(root.FindPublisher("", folder, parameter, attribute), 1);
    EXPECT_EQ(amp->GetParameter("Mute")->GetTypeString(), "Logic");
    EXPECT_EQ(amp->GetParameter("Level")->GetTypeString(), "Sensor");
    EXPECT_EQ(amp->GetTypeString(), "Object");
    EXPECT_EQ(FolderModel::FullPath("../x", &root), "/x/");
    EXPECT_EQ(FolderModel::FullPath(nullptr, amp), "/Amp/");
    EXPECT_EQ(FolderModel::FullPath("Gain", amp), "/Amp/Gain/");
}

TEST(ParameterTree, ChangeNotificationsAndVetoes)
{
    NotingSink sink;
    FolderModel model("Root", "", nullptr);
    Folder* amp = BuildAmpTree(model, &sink);
    Parameter* gain = amp->GetParameter("gain");

    gain->SetValue("0", nullptr, true); // equal and stored inside: nothing
    EXPECT_TRUE(sink.notes.empty());
    gain->SetValue("3", nullptr, true);
    sink.accept = false;
    gain->SetValue("4", nullptr, true);
    EXPECT_EQ(gain->GetValue(nullptr), "3");
    EXPECT_THAT(sink.notes, ElementsAre("changing Gain 3", "changed Gain 0>3", "changing Gain 4"));

    sink.notes.clear();
    amp->RemoveFolder("sub");
    EXPECT_THAT(sink.notes, ElementsAre("removed X", "removed Sub"));
    EXPECT_NE(amp->ToString(1, false).find("<Sensor> \"Level\" \"-10\"\n"), std::string::npos);
    EXPECT_NE(amp->ToString(1, false).find("<Parameter> \"Mute\" \"0\"\n"), std::string::npos);
}

// Gives every parameter an in-memory storage element.
class MemoryStorage : public IStorageElementFactory
{
public:
    IStorageElement* MakeStorageElement(Attribute& attribute) override
    {
        ++made;
        return new Ostrel3StorageElement(&attribute);
    }
    int made = 0;
};

TEST(ParameterTree, ValuesInStorageElements)
{
    MemoryStorage storage;
    NotingSink sink;
    FolderModel model("Root", "", &storage);
    model.AddFolder("Amp", "");
    Folder* amp = model.GetFolder("Amp");
    amp->SetParameter(Parameter(amp, nullptr, "Gain", "7", nullptr, false)); // its factory: the folder's
    amp->SetAttribute(Attribute(nullptr, nullptr, "Color", "red", nullptr, true), nullptr);
    model.SetSink(&sink);
    Parameter* gain = amp->GetParameter("Gain");
    EXPECT_EQ(storage.made, 1); // attributes keep their value inside
    EXPECT_FALSE(gain->IsValueStoredInternally());
    EXPECT_EQ(gain->GetValue(nullptr), "7");

    // An equal value still goes through the storage and its notifications.
    gain->SetValue("7", nullptr, true);
    amp->GetAttribute("Color")->SetValue("red", nullptr, true);
    EXPECT_THAT(sink.notes, ElementsAre("changing Gain 7", "changed Gain 7>7"));
    model.SetSink(nullptr);
}

class Modification : public ServicesFixture
{
protected:
    Modification()
        : model("Root", "", nullptr)
        , service(&model, &library, &contexts, &replies)
    {
        amp = BuildAmpTree(model, &sink);
        contexts.Add(peer, &model.GetRootFolder());
        service.GiveMessageMapToMessageReceiver(*owner);
    }

    NotingSink sink;
    FolderModel model;
    Folder* amp = nullptr;
    MessageRecorder replies;
    FolderModificationService service;
};

TEST_F(Modification, GetSetAndMultiGet)
{
    Deliver(peer, "Get^Amp/Gain^fmt\nSet^/Amp/Gain^5\nSet^/Amp/Level^9\nGet^/Amp/Level\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Get^Amp/Gain^fmt^0", "@Set^/Amp/Gain^5", "@Set^/Amp/Level^9",
                                         "@Get^/Amp/Level^-10"));
    Forget(peer);

    Deliver(peer, "MGet^/Amp/Gain\nMGet^/Amp\n");
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("Batch^N^Begin", "@MGet^/Amp/Gain^5^Parameter", "@MGet^Units^dB^Attribute",
                            "Batch^N^End", "Batch^N^Begin", "@MGet^/Amp^^Object", "@MGet^Color^red^Attribute",
                            "@MGet^Gain^5^Parameter", "@MGet^Level^-10^Sensor", "@MGet^Mute^0^Logic",
                            "@MGet^Sub^^Object", "Batch^N^End"));
    Forget(peer);

    Deliver(peer, "RMGet^/\n");
    EXPECT_THAT(WithoutBatchIds(Lines(peer)),
                ElementsAre("Batch^N^Begin", "@RMGet^/^^Object", "@RMGet^/Amp/^^Object",
                            "@RMGet^/Amp/Gain/^5^Parameter", "@RMGet^/Amp/Level/^-10^Sensor",
                            "@RMGet^/Amp/Mute/^0^Logic", "@RMGet^/Amp/Sub/^^Object",
                            "@RMGet^/Amp/Sub/X/^1^Parameter", "Batch^N^End"));
}

TEST_F(Modification, RequestErrors)
{
    Deliver(peer,
            "Get\nSet^/Amp/Gain\nGet^/Nope/Gain\nGet^/Amp/Nope/Units\nGet^/Amp/Gain/Nope\n"
            "Add^Parameter^/Amp/\nAdd^Parameter^/Amp/New\nAdd^Thing^/Amp/New^1\nAdd^Object^/Amp/Gain^1\n"
            "Add^sensor^/Amp/Gain/New^1\nAdd^Object^/Amp/Gain/New^1\nAdd^Parameter^/Nope/New^1\n"
            "Remove^/\nRemove^..\nRemove^/Amp/Nope\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Error^Get^Path is required.", "@Error^Set^/Amp/Gain^Value is required.",
                            "@Error^Get^/Nope/Gain^\"Parameter not found.\"",
                            "@Error^Get^/Amp/Nope/Units^\"Parameter not found.\"",
                            "@Error^Get^/Amp/Gain/Nope^\"Attribute not found.\"",
                            "@Error^Add^Parameter^/Amp/^Name is required.",
                            "@Error^Add^Parameter^/Amp/New^Value is required.",
                            "@Error^Add^Thing^/Amp/New^1^Specify Attribute, Parameter, Sensor, or Object.",
                            "@Error^Add^Object^/Amp/Gain^1^\"Already exists.\"",
                            "@Error^Add^sensor^/Amp/Gain/New^1^Attempt to add Parameter to Parameter.",
                            "@Error^Add^Object^/Amp/Gain/New^1^Attempt to add Object to Parameter.",
                            "@Error^Add^Parameter^/Nope/New^1^\"Attribute not found.\"",
                            "@Error^Remove^/^Name is required.",
                            "@Error^Remove^..^\"Attempt to remove root folder.\"",
                            "@Error^Remove^/Amp/Nope^\"Attribute not found.\""));
    EXPECT_EQ(amp->GetParameter("Gain")->GetValue(nullptr), "0");
}

TEST_F(Modification, AddAndRemoveElements)
{
    Deliver(peer, "Add^sensor^/Amp/Temp^20\nAdd^Attribute^/Amp/Gain/Max^10\nAdd^Object^/Amp/Out^o\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Add^Sensor^Temp^20", "@Add^Attribute^Max^10", "@Add^Object^Out^o"));
    EXPECT_TRUE(amp->GetParameter("Temp")->IsSensor());
    EXPECT_EQ(amp->GetParameter("Gain")->GetAttribute("max")->GetValue(nullptr), "10");
    EXPECT_THAT(sink.notes, ElementsAre("added /Amp/Temp/", "added /Amp/Gain/Max/", "added /Amp/Out/"));
    Forget(peer);

    // A name is read the way the lookup reads the path: "Out/." names Out, never ".".
    Deliver(peer, "Add^Object^/Amp/Out/.^p\nAdd^Object^/Amp/Out/In/.^i\n");
    EXPECT_THAT(Lines(peer),
                ElementsAre("@Error^Add^Object^/Amp/Out/.^p^\"Already exists.\"", "@Add^Object^In^i"));
    EXPECT_NE(amp->GetFolder("Out")->GetFolder("In"), nullptr);
    Forget(peer);
    sink.notes.clear();

    // Removing the requesting connection's current folder moves it to the parent.
    contexts.SetCurrentFolder(peer, amp->GetFolder("Sub"));
    Deliver(peer, "Remove^/Amp/Sub\nGet^X\n");
    EXPECT_THAT(Lines(peer), ElementsAre("@Remove^/Amp/Sub", "@Error^Get^X^\"Attribute not found.\""));
    EXPECT_EQ(contexts.GetConnectionContext(peer).currentFolder, amp);
    EXPECT_THAT(sink.notes, ElementsAre("deleting /Amp/Sub/", "removed X", "removed Sub"));
}

TEST_F(Modification, WithoutModelEveryLookupFailsAndRepliesAreForwarded)
{
    FolderModificationService bare(&library, &contexts, &replies);
    Signal<MessageSignalData>& get = bare.GetValueSignal();
    MessageSignalData request(peer, true, "Get^/Amp", std::make_unique<GetValue>(), nullptr);
    request.GetCommand()->SetParameter("Path", "/Amp");
    get.Raise(request);
    for (const char* line : {"Add^Parameter^/Amp/New^1", "Remove^/Amp/Gain"}) {
        MessageSignalData change(peer, true, line, std::make_unique<AddAttribute>(), nullptr);
        std::vector<std::string> tokens;
        MachineParser().ParseLine(line, tokens);
        if (tokens[0] == "Remove") {
            change.ReplaceCommand(std::make_unique<RemoveAttribute>());
            change.GetCommand()->SetParameter("Path", tokens[1].c_str());
            bare.RemoveAttributeSignal().Raise(change);
        } else {
            change.GetCommand()->SetParameter("Type", tokens[1].c_str());
            change.GetCommand()->SetParameter("Path", tokens[2].c_str());
            change.GetCommand()->SetParameter("Value", tokens[3].c_str());
            bare.AddAttributeSignal().Raise(change);
        }
    }
    EXPECT_THAT(Lines(peer), ElementsAre("@Error^Get^/Amp^\"Folder not found.\"",
                                         "@Error^Add^Parameter^/Amp/New^1^\"Folder not found.\"",
                                         "@Error^Remove^/Amp/Gain^\"Folder not found.\""));

    Deliver(peer, "@Get^/Amp/Gain^^7\n");
    ASSERT_EQ(replies.All().size(), 1u);
    EXPECT_EQ(replies.All()[0].sender, static_cast<const IReportInterface*>(&service));
    EXPECT_EQ(amp->GetParameter("Gain")->GetValue(nullptr), "0");
}

TEST_F(Modification, SendersWriteCommands)
{
    service.SendGetValue(peer, "a^b", nullptr);
    service.ReplyArrived(peer);
    service.SendSetValue(peer, "a", "1", "f");
    service.ReplyArrived(peer);
    service.AddValue(peer, IFolderModificationService::SensorValue, "s", "2", nullptr);
    service.ReplyArrived(peer);
    service.SendSetValue(peer, "a", nullptr, nullptr);
    service.SendGetValue(peer, nullptr, nullptr);
    service.SendRecursiveMultiGetValue(peer, "/");
    EXPECT_THAT(Lines(peer), ElementsAre("Get^\"a^b\"", "Set^a^1^f", "Add^Sensor^s^2", "RMGet^/"));
}

} // namespace
