// A pretend scene read from scene data (scenes/PtdTest.json) and run through
// the real frame loop with an engine, the persisters and the pretend system:
// gathering, ids and the life cycle, the scope table, activation and the
// standard receive pattern, duplicate ids, events sent before loading, event
// cycles, the mechanics' hooks and order, save and restore across visits,
// saved records that name nothing, refused scene switches, the pause notice
// and the S key, and the screen controller.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pretend/PtdTestComponents.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Mask.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"
#include "pretend/PretendTypes.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/PtdPersister.h"
#include "pretend/objects/PtdSystem.h"
#include "pretend/objects/SaveKeys.h"

namespace {

using namespace ptdtest;
using platform::Vector2;

// Runs a whole scene through platform::Runtime in fixed steps and judges it from two sides: the
// live objects, found by id or recorder tag, and the shared Journal, whose text lines keep the
// order in which things happened. SetUp only prepares folders and types, so a test must call
// Launch before it uses Controller, Object or Rec, which go through the runtime. Launch may be
// called again within a test: the data folder stays, so the second run reads what the first one
// saved. Tests clear the Journal themselves wherever they count or compare only the lines of the
// next step.
class PtdSceneTest : public ::testing::Test {
protected:
    // A fixed step keeps the results independent of how fast the machine runs the test.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-ptdscene-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer; afterwards tmpl holds
        // the real folder name.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        MakePtdTestFolders(m_dir);
        platform::Files::SetPersistentDataPath(m_dir + "/data");
        platform::Resources::SetAssetsRoot(m_dir + "/assets");
        RegisterTypesForPtdScenes(m_registry);
        // The journal is shared by all fixtures, so lines of an earlier test would otherwise be
        // counted in this one.
        Journal().clear();
    }
    void TearDown() override {
        // The event system was built on a reference to the runtime, so it has to go first.
        m_events.reset();
        m_runtime.reset();
        // Input and the data path are static state that outlives the runtime; a pushed key or this
        // test's folder would carry over into the next test.
        platform::Input::Reset();
        platform::Files::SetPersistentDataPath("");
        Journal().clear();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(m_dir, ec);
    }

    // A new run opening the test scene; `mechanics` replaces the scene's
    // mechanics before it starts.
    void Launch(Vector2 screen = {540, 960}, std::vector<std::string> mechanics = {}) {
        m_events.reset();
        // Without this reset the assignment below would build the new runtime while the old one
        // still lived.
        m_runtime.reset();
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir + "/assets");
        m_runtime->SetScreenSize(screen);
        m_runtime->SetBuildList({{"PtdTest", "PtdTest.json"}});
        ASSERT_TRUE(m_runtime->LoadSceneNow("PtdTest"));
        m_events = std::make_unique<platform::EventSystem>(*m_runtime);
        m_runtime->SetInputStage(m_events.get());
        // The controller can be found once the scene is loaded, but it starts only in the first
        // frame, so a factory set between the two is the one it uses.
        SetMechanics(std::move(mechanics));
        Frames(1);
    }
    void SetMechanics(std::vector<std::string> names) {
        // An empty list means that the scene's own factory stays, not that the scene runs without
        // mechanics.
        if (names.empty()) return;
        // The names are captured by copy because the factory is called after this function has
        // returned. It is set on the present controller only.
        Controller()->m_makeControllers = [names](IGameController&, platform::RectTransform*) {
            ComponentControllers out;
            for (const auto& n : names) out.push_back(std::make_unique<JournalController>(n));
            return out;
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_runtime->Step(kFrame);
    }

    // Looked up on each call and not kept, because a scene switch replaces the scene's objects and
    // a stored pointer would belong to the old visit.
    PtdGameController* Controller() const {
        return m_runtime->ActiveScene()->Find("PtdController")->GetComponent<PtdGameController>();
    }
    PtdObject* Object(const std::string& id) const { return Controller()->GetObjectById(id); }
    // Walks the scene and not the controller's list, so finding a recorder here does not prove
    // that it is registered. Returns null for an unknown tag.
    PtdTestRecorder* Rec(const std::string& tag) const {
        for (const auto& root : m_runtime->ActiveScene()->roots())
            for (auto* r : root->GetComponentsInChildren<PtdTestRecorder>(true))
                if (r->tag == tag) return r;
        return nullptr;
    }
    PtdPersister* Persister() const {
        auto* persisters = Quorvin::Core::QuorEngine::Instance()->GetSystem<Quorvin::Serialization::GamePersisters>();
        return persisters ? persisters->GetPersister<PtdPersister>() : nullptr;
    }
    // A file that does not exist reads as an empty string, so contents can be compared before
    // anything has been saved.
    std::string SavedFile() const { return platform::Files::ReadAllText(m_dir + "/data/ptddata.txt").value_or(""); }
    // "tag:scope" of every "Heard" line for that event id, in journal order.
    std::map<std::string, std::string> HeardScopes(const std::string& eventId) const {
        std::map<std::string, std::string> out;
        // "Heard:" is six characters long, so the search from 6 finds the colon that ends the tag,
        // and the search from the back finds the one before the scope. In "Heard:e0:hello:Global"
        // these are 8 and 14, which gives "e0", "hello" and "Global".
        for (const auto& line : JournalOf("Heard:")) {
            // Heard:<tag>:<event>:<scope>
            auto a = line.find(':', 6), b = line.rfind(':');
            // Each tag has one entry: a later line of the same recorder overwrites the scope of an
            // earlier one.
            if (line.substr(a + 1, b - a - 1) == eventId) out[line.substr(6, a - 6)] = line.substr(b + 1);
        }
        return out;
    }
    static std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the very start, so this is a plain
        // prefix test.
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    std::string m_dir;
    platform::TypeRegistry m_registry;
    std::unique_ptr<platform::Runtime> m_runtime;
    // Declared after m_runtime, so that it is also destroyed first when the members go without
    // TearDown's resets.
    std::unique_ptr<platform::EventSystem> m_events;
};

// Uses the journal of an ordinary start as proof of the sequence gather, awake, init, load,
// deliver waiting events, start.
TEST_F(PtdSceneTest, GatheringIdsAndLifeCycleOrder) {
    // Has to exist before Launch, since the duplicate id is reported while the scene starts.
    platform::LogCapture log;
    Launch();
    PtdGameController* gc = Controller();
    ASSERT_TRUE(gc->HasStarted());

    std::vector<std::string> ids;
    for (const auto& o : gc->Objects()) ids.push_back(o->ObjectId());
    // The order is depth first: B is followed by its own child G before A's next child F. E stands
    // here once although two scene objects claim that id.
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "G", "F", "C", "D", "H", "E", "P"}));
    std::vector<std::string> saveable;
    for (const auto& o : gc->SaveableObjects()) saveable.push_back(o->ObjectId());
    EXPECT_EQ(saveable, (std::vector<std::string>{"A", "H", "E"}));

    // Logical parents come from nesting; a nested object's subtree is its own.
    EXPECT_EQ(Object("A")->Parent(), nullptr);
    EXPECT_EQ(Object("B")->Parent(), Object("A"));
    EXPECT_EQ(Object("F")->Parent(), Object("A"));
    EXPECT_EQ(Object("G")->Parent(), Object("B"));
    EXPECT_EQ(Object("D")->Parent(), Object("C"));
    EXPECT_EQ(Object("A")->ComponentSystem().Components().size(), 3u) << "a0 and the two of APart, nothing of B";
    EXPECT_EQ(Object("B")->ComponentSystem().Components().size(), 2u);
    EXPECT_NE(Object("A")->Tweener().GetExistingTween("TW_POP"), nullptr) << "the object's tweens are gathered";
    EXPECT_EQ(Object("A")->Gestures(), nullptr) << "made only on demand";
    EXPECT_EQ(Object("A")->ObjectData().id, "A");

    const auto& j = Journal();
    // Awake: only the components of each object's own scene object, object by object.
    EXPECT_EQ(Only(j, "Awake:"), (std::vector<std::string>{"Awake:a0", "Awake:b0", "Awake:g0", "Awake:f0", "Awake:c0",
                                                           "Awake:d0", "Awake:h0", "Awake:e0", "Awake:e-dup"}));
    // Init: registration order, ids by list position; the duplicate takes no part.
    EXPECT_EQ(Only(j, "Init:"),
              (std::vector<std::string>{"Init:a0:0", "Init:a1:1", "Init:a2:2", "Init:b0:0", "Init:b1:1", "Init:g0:0",
                                        "Init:f0:0", "Init:c0:0", "Init:d0:0", "Init:h0:0", "Init:e0:0"}));
    // Loaded: saveable objects only, active components only.
    EXPECT_EQ(Only(j, "Loaded:"),
              (std::vector<std::string>{"Loaded:a0:off", "Loaded:a1:on", "Loaded:h0:on", "Loaded:e0:off"}));
    // A line that is not in the journal yields j.size(), behind every real position, so a missing
    // left-hand line makes EXPECT_LT fail.
    auto at = [&](const std::string& line) { return std::find(j.begin(), j.end(), line) - j.begin(); };
    // e-dup is the last Awake line and a0 the first Init line, so this one comparison covers all
    // pairs. The next check does the same for Init and Loaded.
    EXPECT_LT(at("Awake:e-dup"), at("Init:a0:0")) << "every object is gathered before the first init";
    EXPECT_LT(at("Init:e0:0"), at("Loaded:a0:off"));
    EXPECT_LT(at("Loaded:e0:off"), at("Start:a0"));
    EXPECT_EQ(Only(j, "Start:").size(), 11u);

    // Sent from H's init, before the later object E had any active component
    // and before loading: delivered after loading, so E hears it and its
    // switch is not overwritten by the load.
    EXPECT_LT(at("Loaded:e0:off"), at("Heard:e0:hello:Global"));
    EXPECT_LT(at("Heard:e0:hello:Global"), at("Start:a0"));
    // e0 was still off when it was loaded, as "Loaded:e0:off" shows, so it can only be on now
    // because the event reached it after the load.
    EXPECT_TRUE(Rec("e0")->IsActive());
    EXPECT_EQ(HeardScopes("hello").size(), 10u) << "every registered recorder heard it once";
    // No saved record yet: saveable objects keep their editor placement.
    EXPECT_EQ(Object("E")->RootTransform()->anchoredPosition(), (Vector2{-50, 40}));
    EXPECT_EQ(Object("E")->Parent(), nullptr);
    EXPECT_EQ(Object("E")->ObjectData().Count(), 1) << "only the switch e0 recorded";

    // The duplicate: one error line with its name, never updated.
    int dupLines = 0;
    // The comparison adds 0 or 1 and wants the whole text, so a line with another name or extra
    // words is not counted.
    for (const auto& l : log.Lines()) dupLines += l.text == "ptd object with game object name = E already exists";
    EXPECT_EQ(dupLines, 1);
    EXPECT_EQ(log.ErrorCount(), 1) << "nothing else went wrong";
    Journal().clear();
    Frames(1);
    EXPECT_EQ(JournalOf("Update:").size(), 10u) << "every registered recorder";
    EXPECT_TRUE(JournalOf("Update:e-dup").empty());
}

// The tables pin one rule. The sender's own object hears Internal. If the sender has a parent,
// that parent and its other children hear Sibling; if it has none, its direct children do. The
// rest hear Global, so B's child G gets Global from b0 while A's child B gets Sibling from a1.
TEST_F(PtdSceneTest, EventScopesFollowTheSenderAndItsParents) {
    Launch();
    struct Case {
        const char* sender;
        std::map<std::string, std::string> scopes;
    };
    const Case cases[] = {
        // B has the parent A: A and its other child F are siblings; B's own child G is not.
        {"b0",
         {{"a1", "Sibling"},
          {"a0", "Sibling"},
          {"b0", "Internal"},
          {"b1", "Internal"},
          {"g0", "Global"},
          {"f0", "Sibling"},
          {"c0", "Global"},
          {"d0", "Global"},
          {"h0", "Global"},
          {"e0", "Global"}}},
        // A has no parent: its children are siblings, its grandchild is not.
        {"a1",
         {{"a0", "Internal"},
          {"a1", "Internal"},
          {"b0", "Sibling"},
          {"b1", "Sibling"},
          {"g0", "Global"},
          {"f0", "Sibling"},
          {"c0", "Global"},
          {"d0", "Global"},
          {"h0", "Global"},
          {"e0", "Global"}}},
        {"d0",
         {{"a0", "Global"},
          {"a1", "Global"},
          {"b0", "Global"},
          {"b1", "Global"},
          {"g0", "Global"},
          {"f0", "Global"},
          {"c0", "Sibling"},
          {"d0", "Internal"},
          {"h0", "Global"},
          {"e0", "Global"}}},
    };
    for (const auto& c : cases) {
        // The three senders share one running scene, so the lines of the previous sender have to
        // go before the next map is built.
        Journal().clear();
        // The sender id is "t" in all three cases while the expected scopes differ: the scope
        // comes from the object the recorder sits on, not from the id in the event.
        Rec(c.sender)->BroadcastEvent(BaseSenderEv("t", "ping"));
        auto got = HeardScopes("ping");
        // a2 is not part of the tables; erasing a key that is absent does nothing.
        got.erase("a2");
        EXPECT_EQ(got, c.scopes) << "sent by " << c.sender;
    }
    // Both ids empty: not sent at all.
    Journal().clear();
    Rec("a1")->BroadcastEvent(BaseSenderEv("", ""));
    EXPECT_TRUE(JournalOf("Heard:").empty());
}

// Follows the reaction counter of a0 through its switch, then the scope filter of b0, then the
// return to the authored state.
TEST_F(PtdSceneTest, ActivatorsSwitchEvenAnInactiveComponentAndTheSwitchIsRecorded) {
    Launch();
    PtdTestRecorder* a0 = Rec("a0");
    ASSERT_FALSE(a0->IsActive()) << "authored inactive";
    Rec("c0")->BroadcastEvent(BaseSenderEv("c", "poke"));
    EXPECT_EQ(a0->reactions, 0) << "inactive: only activators count";

    // The activators of an event are handled before its receivers, and the receivers count only if
    // the component is then active. So "wake" takes the counter from 0 to 1, the next "poke" to 2,
    // and "sleep" leaves it at 2.
    Rec("c0")->BroadcastEvent(BaseSenderEv("c", "wake"));
    EXPECT_TRUE(a0->IsActive());
    std::string v;
    // The number in the key is the component's position in its object's list: a0 is 0 and a1 is 1,
    // the same ids their Init lines show.
    EXPECT_TRUE(Object("A")->ObjectData().TryGetString("active0", v));
    EXPECT_EQ(v, "1");
    EXPECT_EQ(a0->reactions, 1) << "switched on first, then its own receivers see the same event";
    Rec("c0")->BroadcastEvent(BaseSenderEv("c", "poke"));
    EXPECT_EQ(a0->reactions, 2);
    Rec("c0")->BroadcastEvent(BaseSenderEv("c", "sleep"));
    EXPECT_FALSE(a0->IsActive());
    EXPECT_EQ(a0->reactions, 2) << "switched off: the receivers are not walked";

    // An Internal receiver hears its own object whatever the sender id is.
    PtdTestRecorder* b0 = Rec("b0");
    // b0 answers "go" with a scene switch; with the target cleared it only counts the reaction and
    // the scene stays for the checks below.
    b0->m_toScene.clear();
    Rec("c0")->BroadcastEvent(BaseSenderEv("anyone", "go"));
    EXPECT_EQ(b0->reactions, 0) << "from another object";
    // b1 sits on the same object as b0, so the same event with the same sender id now arrives as
    // Internal.
    Rec("b1")->BroadcastEvent(BaseSenderEv("anyone", "go"));
    EXPECT_EQ(b0->reactions, 1);

    // Reinit returns to the authored state and rewrites the saved switch.
    a0->Reinit();
    EXPECT_FALSE(a0->IsActive());
    EXPECT_TRUE(Object("A")->ObjectData().TryGetString("active0", v));
    EXPECT_EQ(v, "0");
    // a1 was not switched in this test, so unlike A's first component it has no entry that could
    // be rewritten.
    Rec("a1")->Reinit();
    EXPECT_FALSE(Object("A")->ObjectData().TryGetString("active1", v)) << "a key it never wrote is not added";
}

// An answer is sent while the event it answers is still being delivered, so the answers nest
// inside each other. As some sends draw more than one answer, the number of sends would grow
// exponentially with the depth if nothing cut it.
TEST_F(PtdSceneTest, AnEventCycleIsCutAtTheNestingCapWithOneErrorLine) {
    Launch();
    // Created after Launch, so the error line about the duplicate id is not counted here.
    platform::LogCapture log;
    // c0 and a1 (and f0, for c0's sends) answer every "loop" of another
    // object with a "loop" of their own: a cycle that fans out.
    auto start = std::chrono::steady_clock::now();
    Rec("c0")->BroadcastEvent(BaseSenderEv("c", "loop"));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("ptd events nested deeper than 32")) << log.Lines()[0].text;
    int reactions = Rec("c0")->reactions + Rec("a1")->reactions + Rec("f0")->reactions;
    // The lower bound shows that the chain really ran down to the cap. The upper bound shows that
    // hitting it ends the whole cascade: if only the deepest branch were cut, the others would go
    // on fanning out.
    EXPECT_GE(reactions, 31);
    EXPECT_LT(reactions, 100) << "no send is made once the cap was hit";
    EXPECT_LT(ms, 2000.0);
    // The next broadcast is delivered normally.
    Journal().clear();
    // The depth and the cut must be cleared when the outermost broadcast ends; if either stayed
    // set, this unrelated event would be refused or logged as a second error.
    Rec("d0")->BroadcastEvent(BaseSenderEv("d", "ping"));
    EXPECT_EQ(HeardScopes("ping").size(), 10u);
    EXPECT_EQ(log.ErrorCount(), 1);
}

// Replaces the scene's mechanics with two journal writers, so that each hook leaves a line with
// the name of the mechanic that got it.
TEST_F(PtdSceneTest, MechanicsRunInTheirFixedOrderAroundTheObjects) {
    Launch({540, 960}, {"m1", "m2"});
    PtdGameController* gc = Controller();
    const auto& j = Journal();
    auto retained = JournalOf("Retain:m1:");
    // The eleven recorders that have an Init line, plus the component through which P provides its
    // area.
    EXPECT_EQ(retained.size(), 12u) << "every registered component, the provider included";
    EXPECT_EQ(retained.front(), "Retain:m1:A/PtdTestRecorder");
    EXPECT_EQ(JournalOf("Retain:m2:").size(), 12u);
    auto at = [&](const std::string& line) { return std::find(j.begin(), j.end(), line) - j.begin(); };
    // At the start the mechanics come after the objects; in a running frame, checked below, they
    // come before them.
    EXPECT_LT(at("Start:e0"), at("StartController:m1"));
    EXPECT_LT(at("StartController:m1"), at("StartController:m2"));

    Journal().clear();
    Frames(1);
    // Guards the indexing that follows. j refers to the live journal, so it shows the lines
    // written since the clear.
    ASSERT_GE(j.size(), 3u);
    EXPECT_EQ(j[0], "UpdateController:m1");
    EXPECT_EQ(j[1], "UpdateController:m2");
    EXPECT_EQ(j[2].rfind("Update:", 0), 0u) << "the objects after the mechanics";

    Journal().clear();
    gc->BeginComponentInteraction(Object("C"));
    gc->ProcessComponentInteraction(Object("C"));
    // The first argument is the mechanic that did the processing, and it is left out of the
    // notice: m1 is passed, so only m2 gets a line.
    gc->OnComponentProcessed(gc->Controllers()[0].get(), Rec("c0"));
    EXPECT_EQ(j, (std::vector<std::string>{"Begin:m1:C", "Begin:m2:C", "Process:m1:C", "Process:m2:C",
                                           "Processed:m2:C/PtdTestRecorder"}));
    // This record has no "parent" entry and so names no provider; the answer is an empty optional,
    // not an area with a null pointer.
    EXPECT_EQ(gc->GetProviderData<ParentAreaData>(SaveObjectData("X")), std::nullopt);
    SaveObjectData wantsP("X");
    wantsP.InsertPair(KVData("parent", "P"));
    // The provider is chosen by the parent id in the record: "P" leads to object P, whose area is
    // the scene object "Slot" and not P itself.
    auto area = gc->GetProviderData<ParentAreaData>(wantsP);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->m_area->gameObject()->name(), "Slot");
}

// Covers a full round trip: state changed in one visit, written when the switch is requested, and
// read back by the objects of the next visit.
TEST_F(PtdSceneTest, ToSceneSavesAndTheNextVisitRestores) {
    Launch({540, 960}, {"m1"});
    // The fractions tell truncation from rounding: 12.7 and -3.9 are saved as 12 and -3, where
    // rounding would give 13 and -4.
    Object("A")->RootTransform()->SetAnchoredPosition({12.7f, -3.9f});
    // Planted on an object without a parent, so that the save has something to remove.
    Object("A")->ObjectData().InsertPair(KVData(std::string(SaveKeys::ColliderArea), "lid"));
    Rec("c0")->BroadcastEvent(BaseSenderEv("c", "wake"));
    Object("E")->RootTransform()->SetAnchoredPosition({-7.5f, 8});
    Journal().clear();

    // b0 switches scene while "go" is being delivered; the rest still hear it.
    Rec("b1")->BroadcastEvent(BaseSenderEv("b", "go"));
    EXPECT_EQ(Rec("b0")->reactions, 1);
    // The request does not interrupt the delivery: the old scene lives until the end of the frame,
    // so objects later in the list are still there to hear the event.
    EXPECT_EQ(HeardScopes("go").count("e0"), 1u) << "later objects still get the event";
    EXPECT_EQ(JournalOf("Exit:m1").size(), 1u);

    // Read before any further frame is stepped, so the file must have been written by the request
    // itself and not by the later reload.
    const std::string file = SavedFile();
    EXPECT_NE(file.find(R"("m_sceneId":"test_scene")"), std::string::npos) << file;
    auto* scene = Persister()->CurrentSceneData().get();
    ASSERT_EQ(scene->m_saveables.size(), 3u);
    // The entries follow the order of the saveable objects, A, H, E, so the first one belongs to
    // A.
    const SaveObjectData& a = *scene->m_saveables[0];
    EXPECT_EQ(a.id, "A");
    int x = 0, y = 0;
    EXPECT_TRUE(a.TryGetInt("x", x));
    EXPECT_TRUE(a.TryGetInt("y", y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -3);
    std::string v;
    EXPECT_TRUE(a.TryGetString("parent", v));
    EXPECT_EQ(v, "");
    EXPECT_FALSE(a.TryGetString(SaveKeys::ColliderArea, v)) << "no parent: stuck-to keys go";
    EXPECT_TRUE(a.TryGetString("active0", v));
    EXPECT_EQ(v, "1");

    // Kept only to compare addresses; the reload replaces the object, so it must not be used
    // through this pointer afterwards.
    PtdObject* oldA = Object("A");
    Frames(2);  // the scene reloads at the end of the frame and starts on the next
    ASSERT_NE(Object("A"), oldA) << "a new visit";
    EXPECT_EQ(Object("A")->RootTransform()->anchoredPosition(), (Vector2{12, -3}));
    EXPECT_EQ(Object("E")->RootTransform()->anchoredPosition(), (Vector2{-7, 8}));
    EXPECT_TRUE(Rec("a0")->IsActive()) << "the saved switch is restored";
    EXPECT_EQ(JournalOf("Loaded:a0:on").size(), 1u);
    EXPECT_EQ(Object("C")->RootTransform()->anchoredPosition(), (Vector2{0, 0})) << "not saveable";
    // Because the record is shared and not copied, a switch recorded during the visit changes the
    // scene's entry directly.
    EXPECT_EQ(&Object("A")->ObjectData(), Persister()->GetObjectData("A").get())
        << "the object holds the very record of the scene's entry";
}

// Each of the first three records is bad in its own way, and the good one for H comes last, so the
// test also shows that bad neighbours do not stop a valid record from being restored.
TEST_F(PtdSceneTest, SavedRecordsThatNameNothingAreLoggedAndIgnored) {
    // A saved file written before this run: H stuck under P's slot, A with a
    // parent that does not exist and a bad position, E its own parent, and a
    // record for an object the scene does not have.
    ASSERT_TRUE(platform::Files::WriteAllText(
        m_dir + "/data/ptddata.txt",
        R"({"m_sceneData":[{"m_sceneId":"test_scene","m_saveables":[)"
        R"({"id":"A","kv":[{"k":"parent","v":"Nobody"},{"k":"x","v":"abc"},{"k":"y","v":"5"},{"k":"active0","v":"x"}]},)"
        R"({"id":"E","kv":[{"k":"parent","v":"E"},{"k":"x","v":"1"},{"k":"y","v":"2"}]},)"
        R"({"id":"Ghost","kv":[]},)"
        R"({"id":"H","kv":[{"k":"parent","v":"P"},{"k":"x","v":"4"},{"k":"y","v":"-6"}]}]}]})"));
    // Has to be in place before Launch, because the saved records are read and reported while the
    // scene starts.
    platform::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("saved parent \"Nobody\""));
    EXPECT_TRUE(log.Contains("ptd object E: saved parent \"E\""));
    EXPECT_TRUE(log.Contains("saved record \"Ghost\" names no saveable object"));
    EXPECT_EQ(Object("A")->Parent(), nullptr);
    // The position is taken as a whole or not at all: y is a valid 5, yet it is not applied
    // without x.
    EXPECT_EQ(Object("A")->RootTransform()->anchoredPosition(), (Vector2{100, 200})) << "x does not parse";
    EXPECT_FALSE(Rec("a0")->IsActive()) << "an unparsable switch keeps the start value";
    EXPECT_EQ(Object("E")->Parent(), nullptr);
    // A bad parent does not discard the rest of the record: E stays without a parent but still
    // moves to its saved position.
    EXPECT_EQ(Object("E")->RootTransform()->anchoredPosition(), (Vector2{1, 2}));
    // H goes back under the area P provides, at its saved position.
    EXPECT_EQ(Object("H")->Parent(), Object("P"));
    // The logical parent is P, but in the scene tree H hangs under the area that P provides, so
    // the two parents differ.
    EXPECT_EQ(Object("H")->RootTransform()->gameObject()->parent()->name(), "Slot");
    EXPECT_EQ(Object("H")->RootTransform()->anchoredPosition(), (Vector2{4, -6}));
    // The scope of an event follows the restored parent.
    Journal().clear();
    Rec("h0")->BroadcastEvent(BaseSenderEv("h", "ping"));
    EXPECT_EQ(HeardScopes("ping").count("e0"), 1u);
    EXPECT_EQ(HeardScopes("ping")["e0"], "Global");
}

// A refusal must leave no trace: no save, no exit hook, no log line, no reload.
TEST_F(PtdSceneTest, ARefusedSceneSwitchIsSilentAndSavesNothing) {
    Launch({540, 960}, {"m1"});
    auto* system = Quorvin::Core::QuorEngine::Instance()->GetSystem<PtdSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->CanOpenScene("anything")) << "no condition: every scene opens";
    std::vector<std::string> asked;
    // Both conditions refuse and both write down that they were asked, which shows whether the
    // walk stops at the first refusal.
    system->OpenSceneConditions().push_back([&](const std::string& id) {
        asked.push_back("first " + id);
        return false;
    });
    system->OpenSceneConditions().push_back([&](const std::string& id) {
        asked.push_back("last " + id);
        return false;
    });
    const std::string before = SavedFile();
    // Moves A away from its start, so that a save made in spite of the refusal would have a
    // changed position to write.
    Object("A")->RootTransform()->SetAnchoredPosition({1, 1});
    platform::LogCapture log;
    Journal().clear();
    PtdObject* oldA = Object("A");
    Rec("b1")->BroadcastEvent(BaseSenderEv("b", "go"));
    Frames(3);
    // Both are asked although the first already refused, and only once in the three frames, so the
    // request is not tried again. They get the scene's name "PtdTest", not the id "test_scene"
    // that the saved file uses.
    EXPECT_EQ(asked, (std::vector<std::string>{"first PtdTest", "last PtdTest"}));
    EXPECT_EQ(Object("A"), oldA) << "still the same visit";
    EXPECT_EQ(SavedFile(), before) << "nothing saved";
    EXPECT_TRUE(Persister()->CurrentSceneData()->m_saveables.empty());
    EXPECT_TRUE(JournalOf("Exit:").empty());
    EXPECT_TRUE(log.Lines().empty());

    // The last condition decides.
    system->OpenSceneConditions().back() = [](const std::string&) { return true; };
    // The first condition still returns false, so the true result can come only from the one at
    // the back.
    EXPECT_TRUE(system->CanOpenScene("x"));
}

TEST_F(PtdSceneTest, ThePauseNoticeAndTheSKeySaveWithoutLeaving) {
    Launch();
    PtdObject* a = Object("A");
    a->RootTransform()->SetAnchoredPosition({30, 40});
    // The checks below run without stepping a frame, so the notice has to save at once.
    m_runtime->SetPaused(true);
    auto* scene = Persister()->CurrentSceneData().get();
    ASSERT_EQ(scene->m_saveables.size(), 3u);
    EXPECT_NE(SavedFile().find(R"({"k":"x","v":"30"})"), std::string::npos) << SavedFile();
    m_runtime->SetPaused(false);
    Frames(1);
    EXPECT_EQ(Object("A"), a) << "the scene stays";

    a->RootTransform()->SetAnchoredPosition({-5, 6});
    // The key is only queued here; the save happens when the next frame reads the input.
    platform::Input::PushKey(platform::KeyCode::S);
    Frames(1);
    EXPECT_NE(SavedFile().find(R"({"k":"x","v":"-5"})"), std::string::npos) << SavedFile();
    EXPECT_EQ(Persister()->CurrentSceneData()->m_saveables.size(), 3u) << "replaced, not appended";

    // Coordinates beyond the int range saturate; NaN is saved as 0.
    a->RootTransform()->SetAnchoredPosition({3e9f, -3e9f});
    // Converting a float outside the int range, or NaN, to int is undefined in C++, so the save
    // has to treat such values before the cast. 3e9 lies above 2147483647 and has to end there.
    std::shared_ptr<SaveObjectData> rec = a->OnSave();
    int x = 0, y = 0;
    EXPECT_TRUE(rec->TryGetInt("x", x) && rec->TryGetInt("y", y));
    EXPECT_EQ(x, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int.
    EXPECT_EQ(y, -2147483647 - 1);
    a->RootTransform()->SetAnchoredPosition({std::nanf(""), 2.9f});
    a->OnSave();
    // rec came from the first OnSave and already shows the new values: saving updates the object's
    // record in place and does not make a new one.
    EXPECT_TRUE(rec->TryGetInt("x", x) && rec->TryGetInt("y", y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);
    // Back to the position that the S key saved, since the OnSave calls above have changed the
    // live record.
    a->RootTransform()->SetAnchoredPosition({-5, 6});

    // A later run restores what the pause saved.
    Launch();
    EXPECT_EQ(Object("A")->RootTransform()->anchoredPosition(), (Vector2{-5, 6}));
}

// The deciding value is height divided by width. 2160 / 1080 = 2.0 leaves the settings alone,
// while 1500 / 1000 = 1.5 already counts as not tall, so the limit itself belongs to the widened
// side. Only x is stretched; y stays at 1.
TEST_F(PtdSceneTest, TheScreenControllerWidensTheMainGroupOnScreensThatAreNotTall) {
    struct Case {
        Vector2 screen;
        platform::CanvasScaler::ScreenMatchMode mode;
        float scaleX;
    };
    using Mode = platform::CanvasScaler::ScreenMatchMode;
    const Case cases[] = {
        {{1080, 2160}, Mode::MatchWidthOrHeight, 1.0f},  // 2.0: the editor settings stay
        {{1536, 2048}, Mode::Expand, 1.11f},             // 1.33
        {{1000, 1500}, Mode::Expand, 1.11f},             // exactly 1.5
        {{1920, 1080}, Mode::Expand, 1.11f},             // wider than high
    };
    for (const auto& c : cases) {
        // Each case needs a new run, because the screen size is given to the runtime before the
        // scene is loaded and started.
        Launch(c.screen);
        // Has to be fetched after each Launch, as the scene of the previous case went with its
        // runtime.
        platform::Scene* scene = m_runtime->ActiveScene();
        EXPECT_EQ(scene->Find("Canvas")->GetComponent<platform::CanvasScaler>()->screenMatchMode, c.mode)
            << c.screen.x << "x" << c.screen.y;
        auto* group = scene->Find("Canvas/Mask/Group")->transform();
        EXPECT_FLOAT_EQ(group->localScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(group->localScale().y, 1.0f);
        // Checked for each size: the mask is on even where the group is not widened.
        EXPECT_TRUE(scene->Find("Canvas/Mask")->GetComponent<platform::Mask>()->enabled());
    }
}

}  // namespace
