// The engine's start-up order, survival across scene loads and the duplicate
// engine; the scene starter's controller set; the messenger's delivery.
#include "core/CMessenger.h"
#include "core/CoreTypes.h"
#include "core/GamePersisters.h"
#include "core/ISceneController.h"
#include "core/QuorEngine.h"
#include "core/SceneStarter.h"

#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

using namespace Quorvin;
using Core::QuorEngine;
using Core::SceneStarter;

namespace {

// The runtime builds the probes from scene text, so a test has no chance to hand them a place to
// write to. They share this list instead, which lets one comparison check the order of calls
// across different objects.
std::vector<std::string> g_journal;

class ProbeSystem : public platform::Component, public Core::ISystem {
    PF_COMPONENT(ProbeSystem)
public:
    template <class V>
    void Fields(V& v) {
        // Ties the member to the key of the same name in the component's JSON. The label has to be
        // filled before Awake, which already writes it to the journal.
        v("m_label", m_label);
    }
    std::string m_label;
    int m_updates = 0;
    float m_lastDt = 0;
    ProbeSystem* m_firstSeenAtStart = nullptr;

    void Awake() override { g_journal.push_back("awake " + m_label); }
    void InitSystem() override { g_journal.push_back("init " + m_label); }
    void StartSystem(QuorEngine& engine) override {
        g_journal.push_back("start " + m_label);
        // Looked up during start rather than init, when every system should exist. A later system
        // can then be checked to find the earlier one.
        m_firstSeenAtStart = engine.GetSystem<ProbeSystem>();
    }
    void UpdateSystem(float dt) override {
        // Updates are counted, not journalled, so that the journal holds only one-time events and
        // stays the same however many frames a test runs.
        ++m_updates;
        m_lastDt = dt;
    }
    void OnChangeScene(int index) override { g_journal.push_back("scene " + m_label + " " + std::to_string(index)); }
};
PF_FIELDS(ProbeSystem)

class ProbeController : public platform::Component, public Core::ISceneController {
    PF_COMPONENT(ProbeController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_label", m_label);
    }
    std::string m_label;
    int m_updates = 0;
    ProbeController* m_peerAtInit = nullptr;
    QuorEngine* m_engineAtInit = nullptr;

    void InitSceneController(Core::ISceneStarter& starter) override {
        g_journal.push_back("init " + m_label);
        // Recorded during init to show that the starter already knows its whole set and the engine
        // before the first controller is initialised.
        m_peerAtInit = starter.GetController<ProbeController>();
        m_engineAtInit = starter.Engine();
    }
    void StartSceneController(Core::ISceneStarter&) override { g_journal.push_back("start " + m_label); }
    void UpdateSceneController(float) override { ++m_updates; }
};
PF_FIELDS(ProbeController)

// Keeps the journal of pause notices and saves, in the order they come.
class JournalPersister : public platform::Component, public Serialization::IPersister<> {
    PF_COMPONENT_NOFIELDS(JournalPersister)
public:
    bool Save(Serialization::IDataSerializer&) override {
        // Nothing is serialized; the entry only marks when the save came relative to the pause
        // notices.
        g_journal.push_back("save");
        return true;
    }
    void Reset(Serialization::IDataSerializer&) override {}
    void Init(Serialization::IDataSerializer&) override {}
    void StartPersister(Serialization::GamePersisters&) override {}
    void OnApplicationPause(bool paused) override { g_journal.push_back(paused ? "pause" : "resume"); }
};

// Each test gets a fresh asset folder, registry and runtime. SetUp writes two scenes and two
// system templates; a test may overwrite them, as long as it does so before loading.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        // mkdtemp needs a writable buffer ending in six X characters and replaces them in place,
        // so the name is read back only after the call. Each test thus works in a folder of its
        // own.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-engine-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        // Types must be registered before a scene loads, since the JSON names components by their
        // type strings.
        Core::RegisterCoreTypes(m_registry);
        m_registry.Add<ProbeSystem>();
        m_registry.Add<ProbeController>();
        m_registry.Add<JournalPersister>();
        m_runtime.SetRegistry(m_registry);
        m_runtime.SetAssetsRoot(m_dir);
        platform::Files::SetPersistentDataPath(m_dir + "/data");

        Write("templates/sys/first.json",
              R"({"name": "First", "rect": {"pos": [5, 7]}, "components": [{"type": "ProbeSystem", "m_label": "first"}]})");
        Write("templates/sys/second.json",
              R"({"name": "Second", "components": [{"type": "ProbeSystem", "m_label": "second"}]})");
        // Menu holds the engine; both scenes hold a starter.
        const std::string starter = R"(
            {"id": "starter", "name": "Starter", "components": [{"type": "SceneStarter",
                "m_sceneControllerObjs": ["@b", "@a", "@b", "@plain", "@a"]}]},
            {"id": "a", "name": "A", "components": [{"type": "ProbeController", "m_label": "A"}]},
            {"id": "b", "name": "B", "components": [{"type": "ProbeController", "m_label": "B"}]},
            {"id": "plain", "name": "Plain"})";
        // The menu is the engine scene. The engine's parent offset of 100 lets a test tell a
        // system's local position apart from one shifted by its parent.
        Write("scenes/menu.json", R"({"objects": [
            {"id": "engine", "name": "Engine", "rect": {"pos": [100, 0]}, "components": [{"type": "QuorEngine",
                "m_systemTemplates": ["template:sys/first", "template:sys/second"]}]},)" +
                                      starter + "]}");
        Write("scenes/game.json", "{\"objects\": [" + starter + "]}");
        // The position in this list is the scene index that OnChangeScene reports: 0 for Menu, 1
        // for Game.
        m_runtime.SetBuildList({{"Menu", "menu.json"}, {"Game", "game.json"}});
    }
    void TearDown() override {
        // The data path is set through a static call, so it would carry over into the next test if
        // it were not cleared.
        platform::Files::SetPersistentDataPath("");
        std::error_code ec;
        // The error_code form reports a failed removal through ec instead of throwing out of the
        // teardown.
        std::filesystem::remove_all(m_dir, ec);
    }
    void Write(const std::string& rel, const std::string& text) {
        // The folders must exist before the file is written; for "templates/sys/first.json" this
        // makes both levels.
        std::filesystem::create_directories(std::filesystem::path(m_dir + "/" + rel).parent_path());
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/" + rel, text));
    }
    // Returns the entries and leaves the journal empty, so each comparison covers only what
    // happened since the last one.
    std::vector<std::string> TakeJournal() { return std::exchange(g_journal, {}); }
    // Searches the active scene only, and gives null if the object or its controller is absent.
    // Pointers taken here belong to that scene and should be fetched again after a load.
    ProbeController* Controller(const char* name) {
        platform::GameObject* g = m_runtime.ActiveScene()->Find(name);
        return g ? g->GetComponent<ProbeController>() : nullptr;
    }

    std::string m_dir;
    platform::TypeRegistry m_registry;
    platform::Runtime m_runtime;
};

TEST_F(EngineTest, BuildsSystemsInTemplateOrderInitialisingAllBeforeStartingAny) {
    ASSERT_TRUE(m_runtime.LoadSceneNow("Menu"));
    QuorEngine* engine = QuorEngine::Instance();
    ASSERT_NE(engine, nullptr);
    // Each system is created and initialised before the next template is built;
    // starting begins only when all exist; the first scene's load is announced too.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"awake first", "init first", "awake second", "init second",
                                                       "start first", "start second", "scene first 0", "scene second 0"}));
    ASSERT_EQ(engine->Systems().size(), 2u);
    auto* first = dynamic_cast<ProbeSystem*>(engine->Systems()[0].get());
    auto* second = dynamic_cast<ProbeSystem*>(engine->Systems()[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_label, "first");
    EXPECT_EQ(second->m_label, "second");
    // Two systems of one type: the earlier template wins; a missing type is empty.
    EXPECT_EQ(engine->GetSystem<ProbeSystem>(), first);
    // The second system looked itself up by type while starting and got the first, so template
    // order decides in that phase too.
    EXPECT_EQ(second->m_firstSeenAtStart, first);
    EXPECT_EQ(engine->GetSystem<Serialization::GamePersisters>(), nullptr);
    // Systems are children of the engine object and keep their local placement.
    EXPECT_EQ(first->gameObject()->parent(), engine->gameObject());
    EXPECT_EQ(first->transform()->anchoredPosition(), (platform::Vector2{5, 7}));
    // The engine object lives outside the loaded scene.
    EXPECT_EQ(engine->gameObject()->scene(), m_runtime.PersistentScene());

    // Two frames of different length: both systems are updated once per frame, and the last step's
    // 0.5 arrives unscaled.
    m_runtime.Step(0.25f);
    m_runtime.Step(0.5f);
    EXPECT_EQ(first->m_updates, 2);
    EXPECT_EQ(second->m_updates, 2);
    EXPECT_FLOAT_EQ(second->m_lastDt, 0.5f);
}

TEST_F(EngineTest, ASceneOpenedOnItsOwnGetsTheFirstScenesEngineWithTheNoticesOfANormalStart) {
    // The predicate picks the object to bring over from the first scene. Game has no engine of its
    // own, so the menu's engine object is built and the rest of the menu is left out.
    auto holdsEngine = [](const platform::GameObject& g) { return g.GetComponent<QuorEngine>() != nullptr; };
    ASSERT_TRUE(m_runtime.LoadFirstScene("Game", holdsEngine));
    QuorEngine* engine = QuorEngine::Instance();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->gameObject()->scene(), m_runtime.PersistentScene());
    EXPECT_EQ(engine->Systems().size(), 2u);
    // As on a normal start, with the one notice of the scene actually loaded.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"awake first", "init first", "awake second", "init second",
                                                       "start first", "start second", "scene first 1", "scene second 1"}));
    // Nothing else of the menu was built into the run.
    EXPECT_EQ(m_runtime.ActiveScene()->name(), "Game");
    EXPECT_EQ(m_runtime.PersistentScene()->roots().size(), 1u);
    // Controllers wait for the first frame; loading alone has run only the engine and its systems.
    // B precedes A because the starter lists it first.
    m_runtime.Step(0.1f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init B", "init A", "start B", "start A"}));
    EXPECT_EQ(Controller("A")->m_engineAtInit, engine);
}

TEST_F(EngineTest, ASceneWithAnEngineOfItsOwnKeepsIt) {
    auto holdsEngine = [](const platform::GameObject& g) { return g.GetComponent<QuorEngine>() != nullptr; };
    // Only the second template is listed here. An engine borrowed from the menu would also have
    // built "first", so the journal shows which engine is running.
    Write("scenes/own.json", R"({"objects": [{"name": "OwnEngine", "components": [{"type": "QuorEngine",
        "m_systemTemplates": ["template:sys/second"]}]}]})");
    // Own is third in the list, hence index 2 in the scene notice.
    m_runtime.SetBuildList({{"Menu", "menu.json"}, {"Game", "game.json"}, {"Own", "own.json"}});
    ASSERT_TRUE(m_runtime.LoadFirstScene("Own", holdsEngine));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"awake second", "init second", "start second", "scene second 2"}));
    EXPECT_EQ(QuorEngine::Instance()->gameObject()->name(), "OwnEngine");
    // The first scene loads as always.
    platform::Runtime other;
    other.SetRegistry(m_registry);
    other.SetAssetsRoot(m_dir);
    other.SetBuildList({{"Menu", "menu.json"}, {"Game", "game.json"}});
    // The name is not in the build list, so the load reports failure.
    EXPECT_FALSE(other.LoadFirstScene("Nowhere", holdsEngine));
}

TEST_F(EngineTest, TheRunsEndSendsThePauseToEveryComponentThenSavesEveryPersisterOnce) {
    // The persister sits on a child of the GamePersisters object, so it belongs to that system.
    Write("templates/sys/persisters.json", R"({"name": "Persisters", "components": [{"type": "GamePersisters"}],
        "children": [{"name": "P", "components": [{"type": "JournalPersister"}]}]})");
    // Replaces the menu from SetUp. Its second persister stands in the scene, outside the
    // persisters system: it hears the pause but is not saved, which gives two pauses and one save.
    Write("scenes/menu.json", R"({"objects": [{"name": "Engine", "components": [{"type": "QuorEngine",
        "m_systemTemplates": ["template:sys/persisters"]}]},
        {"name": "InScene", "components": [{"type": "JournalPersister"}]}]})");
    ASSERT_TRUE(m_runtime.LoadSceneNow("Menu"));
    m_runtime.Step(0.1f);
    // Drops whatever start-up wrote, so that the next comparison holds only the entries made by
    // ending the run.
    TakeJournal();
    m_runtime.EndRun();
    // Both components hear the pause (the app-wide one first), then the one
    // persister the engine's persisters system holds is saved.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"pause", "pause", "save"}));
    EXPECT_TRUE(m_runtime.Ended());
    m_runtime.EndRun();
    EXPECT_TRUE(TakeJournal().empty()) << "the end comes once";
}

TEST(QuitRequest, SignalsOnlyRaiseTheFlag) {
    platform::Runtime::InstallQuitSignals();
    for (int sig : {SIGTERM, SIGINT}) {
        // Cleared on each round; otherwise the flag left by SIGTERM would make the SIGINT round
        // pass without its handler doing anything.
        platform::Runtime::ClearQuitRequest();
        EXPECT_FALSE(platform::Runtime::QuitRequested());
        // raise returns only after the handler has run, so the flag can be read at once. Under the
        // default action either signal would end the test process here.
        ASSERT_EQ(raise(sig), 0);  // the process lives on
        EXPECT_TRUE(platform::Runtime::QuitRequested()) << sig;
    }
    platform::Runtime::ClearQuitRequest();
    // Signal handling belongs to the whole process. Restoring the defaults lets later tests be
    // interrupted in the usual way.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}

TEST_F(EngineTest, SecondEngineDestroysItselfAndTheFirstKeepsRunning) {
    ASSERT_TRUE(m_runtime.LoadSceneNow("Menu"));
    QuorEngine* engine = QuorEngine::Instance();
    // This pointer stays usable across the loads below because systems hang under the engine
    // object, which is kept outside the loaded scene.
    auto* first = engine->GetSystem<ProbeSystem>();
    m_runtime.Step(0.1f);
    TakeJournal();

    // LoadScene only asks for the change, and the next step carries it out. Game's controllers are
    // not in the journal yet, since their first frame comes one step later.
    m_runtime.LoadScene("Game");
    m_runtime.Step(0.1f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"scene first 1", "scene second 1"}));

    // Menu again: its engine copy creates nothing and subscribes to nothing.
    m_runtime.LoadScene("Menu");
    // The first step runs Game's only full frame and then loads Menu; the second gives Menu's
    // controllers their first frame. That is why the journal holds two rounds of controller starts
    // with the scene notices between them.
    m_runtime.Step(0.1f);
    m_runtime.Step(0.1f);
    // Game's controllers start, Menu loads, Menu's controllers start: no
    // system is built, initialised or started again.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init B", "init A", "start B", "start A", "scene first 0",
                                                       "scene second 0", "init B", "init A", "start B", "start A"}));

    EXPECT_EQ(QuorEngine::Instance(), engine);
    // Counted over both scenes, because a surviving duplicate could sit in either: the kept engine
    // lives in the persistent scene, the copy arrived with the menu.
    int engines = 0;
    for (platform::Scene* sc : {m_runtime.PersistentScene(), m_runtime.ActiveScene()})
        for (const auto& root : sc->roots())
            engines += static_cast<int>(root->GetComponentsInChildren<QuorEngine>(true).size());
    EXPECT_EQ(engines, 1);
    EXPECT_EQ(engine->Systems().size(), 2u);
    EXPECT_EQ(first->m_updates, 4);  // one per frame, none doubled
}

// The starter lists b, a, b, plain, a. Repeats are dropped at their second mention, leaving B and
// A, and the object without a controller is logged once and passed over. All are initialised
// before any is started.
TEST_F(EngineTest, StarterGathersEachControllerOnceInListedOrder) {
    platform::LogCapture log;
    ASSERT_TRUE(m_runtime.LoadSceneNow("Menu"));
    TakeJournal();
    m_runtime.Step(0.1f);  // the starter's first frame
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init B", "init A", "start B", "start A"}));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("scene controller objects Plain (GameObject) is not a scene controller"));

    ProbeController* a = Controller("A");
    ProbeController* b = Controller("B");
    // Lookups see every gathered controller during Init, in set order.
    EXPECT_EQ(a->m_peerAtInit, b);
    EXPECT_EQ(a->m_engineAtInit, QuorEngine::Instance());
    // Controllers are updated in the same frame that starts them, so one step already counts 1.
    EXPECT_EQ(a->m_updates, 1);
    EXPECT_EQ(b->m_updates, 1);
    m_runtime.Step(0.1f);
    EXPECT_EQ(a->m_updates, 2);
    EXPECT_EQ(b->m_updates, 2);
    EXPECT_EQ(log.ErrorCount(), 1) << "gathering happens once";
}

TEST_F(EngineTest, EngineBuiltInCodeSkipsABrokenTemplateAndCarriesOn) {
    m_runtime.NewEmptyScene("Menu", 0);
    platform::GameObject* obj = m_runtime.ActiveScene()->CreateObject("Engine");
    // Kept inactive while the engine is added and given its templates. On an active object the
    // engine would wake with an empty list.
    obj->SetActive(false);
    auto* engine = obj->AddComponent<QuorEngine>();
    // An object with no components parses and builds properly but has no system on it, which is a
    // different failure from the null entry in the list below.
    auto noSystem = std::make_shared<platform::TemplateAsset>();
    noSystem->path = "sys/none";
    noSystem->root = platform::Json::parse(R"({"name": "NoSystem"})");
    auto good = std::make_shared<platform::TemplateAsset>();
    good->path = "sys/good";
    good->root = platform::Json::parse(R"({"name": "Good", "components": [{"type": "ProbeSystem", "m_label": "good"}]})");
    engine->m_systemTemplates = {nullptr, noSystem, good};

    platform::LogCapture log;
    // Activation wakes the engine, which walks the list at once: the null entry and the template
    // without a system cost one error each, and the third is still built.
    obj->SetActive(true);
    EXPECT_EQ(QuorEngine::Instance(), engine);
    EXPECT_EQ(engine->Systems().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("sys/none carries no system"));
    // No scene notice follows the start, because no scene is loaded once the engine is awake.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"awake good", "init good", "start good"}));
}

// ------------------------------------------------------------ messenger

struct Tap {
    int id;
};
struct Drop {
    std::string what;
};

// One object observing two event types. The overloads are chosen by event type, and the shared
// list shows the order in which both kinds arrived.
struct TwoKinds : Generic::IObserver<Tap>, Generic::IObserver<Drop> {
    std::vector<std::string> got;
    void ReceiveMessage(const Tap& t) override { got.push_back("tap " + std::to_string(t.id)); }
    void ReceiveMessage(const Drop& d) override { got.push_back("drop " + d.what); }
};
struct TapsOnly : Generic::IObserver<Tap> {
    std::vector<int> got;
    void ReceiveMessage(const Tap& t) override { got.push_back(t.id); }
};
class TapComponent : public platform::Component, public Generic::IObserver<Tap> {
    PF_COMPONENT_NOFIELDS(TapComponent)
public:
    int count = 0;
    void ReceiveMessage(const Tap&) override { ++count; }
};

TEST(Messenger, DeliversEachEventTypeOnlyToItsObserversOncePerBroadcast) {
    Generic::CMessenger m;
    TwoKinds both;
    TapsOnly taps;
    m.AddObserver(&both);
    m.AddObserver(&taps);
    m.AddObserver(&both);  // registered once
    EXPECT_EQ(m.Count(), 2u);

    m.BroadcastMessage(Tap{1});
    m.BroadcastMessage(Drop{"ball"});
    // Any type can be broadcast, even a plain float; without an observer for it the call does
    // nothing.
    m.BroadcastMessage(3.5f);  // nobody implements it: nothing happens
    EXPECT_EQ(both.got, (std::vector<std::string>{"tap 1", "drop ball"}));
    EXPECT_EQ(taps.got, std::vector<int>{1});

    // The result tells whether the observer was registered, so a repeated removal gives false and
    // does no harm to the others.
    EXPECT_TRUE(m.RemoveObserver(&taps));
    EXPECT_FALSE(m.RemoveObserver(&taps));
    m.BroadcastMessage(Tap{2});
    EXPECT_EQ(taps.got, std::vector<int>{1});
    EXPECT_EQ(both.got.back(), "tap 2");
    m.Clear();
    m.BroadcastMessage(Tap{3});
    // Still "tap 1", "drop ball" and "tap 2": after Clear the third tap reaches nobody.
    EXPECT_EQ(both.got.size(), 3u);
}

TEST(Messenger, SkipsAComponentDestroyedWithoutUnregistering) {
    platform::Runtime rt;
    platform::GameObject* obj = rt.ActiveScene()->CreateObject("Listener");
    auto* comp = obj->AddComponent<TapComponent>();
    // The conversion to the base pointer is made while the component is alive, as converting it
    // later could need to read the destroyed object.
    Generic::IObserver<>* asObserver = comp;  // only compared once comp is gone
    TapsOnly plain;
    Generic::CMessenger m;
    m.AddObserver(comp);
    m.AddObserver(&plain);
    m.BroadcastMessage(Tap{1});
    EXPECT_EQ(comp->count, 1);
    rt.Destroy(obj);
    // Gives the runtime a frame to carry out the destruction before the next broadcast.
    rt.Step(0.016f);
    m.BroadcastMessage(Tap{2});  // must not reach the freed component
    // The observer registered after the destroyed one still gets the second tap, so a dead entry
    // does not cut the delivery short.
    EXPECT_EQ(plain.got, (std::vector<int>{1, 2}));
    // By now the dead entry has been dropped, so there is nothing left to remove.
    EXPECT_FALSE(m.RemoveObserver(asObserver));
}

}  // namespace
