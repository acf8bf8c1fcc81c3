// The frame loop: deferred destroys and scene loads, objects that survive
// loads, Start before Update, the order of one frame, routines, pause
// notices and exceptions that leave only their hook.
#include <functional>

#include "CoreFixture.h"
#include "platform/FieldTypes.h"

using namespace coretest;

namespace {

// Writes into the journal that the component hooks also use, so one list shows where a stage runs
// between Start, Update and OnDestroy. The runtime is handed a plain pointer to it, so a stage on
// the stack has to be detached before the test returns.
struct JournalStage : FrameStage {
    std::string name;
    explicit JournalStage(std::string n) : name(std::move(n)) {}
    void Run(float) override { Journal().push_back(name); }
    void SceneLoaded() override { Journal().push_back(name + " ready"); }
};

// Logs "<tag>@<frame>" each time it wakes; `endOfFrame` picks the wait.
Routine Waiter(std::string tag, int times, bool endOfFrame) {
    // Each pass waits first and logs after, so starting the routine logs nothing. With times = 2,
    // started before the first frame, it wakes in frames 1 and 2 and then ends.
    for (int i = 0; i < times; ++i) {
        if (endOfFrame)
            co_await EndOfFrame{};
        else
            co_await NextFrame{};
        // The frame count is read after the wake-up, so the entry names the frame that resumed the
        // routine and not the one that started it.
        Journal().push_back(tag + "@" + std::to_string(Runtime::Current().frameCount()));
    }
}

// Counts its own end, however the routine ends.
struct EndCounter {
    // Points at a counter in the test body, which has to outlive the routine because the
    // destructor writes through it.
    int* n;
    ~EndCounter() { ++*n; }
};
Routine Forever(int* ended) {
    // The guard lives in the coroutine frame. The loop below has no exit, so the count rises just
    // when the runtime destroys the suspended routine, which is how the tests see that a stop
    // really freed it.
    EndCounter guard{ended};
    for (;;) co_await NextFrame{};
}

// Starts a routine from its Update on the first frame it ticks.
class Starter : public Component {
    PF_COMPONENT_NOFIELDS(Starter)
public:
    // Set by the test after AddComponent and before the first Step, since Update reads it once.
    bool endOfFrame = false;
    bool started = false;
    bool WantsUpdate() const override { return true; }
    void Update(float) override {
        // Update comes back on later frames. Without this latch a new routine would start in each
        // of them, and RoutineCount would not fall to 0 at the end of the test.
        if (started) return;
        started = true;
        Journal().push_back("start@" + std::to_string(Runtime::Current().frameCount()));
        Runtime::Current().StartRoutine(this, Waiter(endOfFrame ? "end" : "next", 1, endOfFrame));
    }
};

// Awake reports what its reference leads to.
class Peer : public Component {
    PF_COMPONENT(Peer)
public:
    // Ties the "other" key of a scene file to the reference. A value such as "@later/Recorder"
    // names an object id and a component type on it.
    template <class V>
    void Fields(V& v) {
        v("other", other);
    }
    Ref<Recorder> other;
    // Follows the reference inside Awake itself, so the entry tells whether it was already
    // resolved at that moment. A null reference gives "Peer sees nothing" instead of a crash.
    void Awake() override { Journal().push_back("Peer sees " + (other ? other->tag : std::string("nothing"))); }
};
PF_FIELDS(Peer)

class RuntimeTest : public CoreTest {
protected:
    RuntimeTest() {
        runtime->SetAssetsRoot(dir.path());
        // The position in this list is the build index the tests expect: Menu 0, LevelSelect 1,
        // Game 2, Broken 3. Game sits in a subfolder, so its file path differs from its name.
        dir.Write("scenes/build.json", R"({"scenes": [
            {"name": "Menu", "file": "Menu.json"},
            {"name": "LevelSelect", "file": "LevelSelect.json"},
            {"name": "Game", "file": "sub/Game.json"},
            {"name": "Broken", "file": "Broken.json"}]})");
        // Each scene holds one object whose name and Recorder tag are the same word, so
        // Find("menu") and the entry "Awake:menu" speak of the same object.
        for (auto [file, tag] : {std::pair{"Menu.json", "menu"}, {"LevelSelect.json", "levels"}, {"sub/Game.json", "game"}})
            dir.Write(std::string("scenes/") + file, std::string(R"({"objects": [{"name": ")") + tag +
                                                         R"(", "components": [{"type": "Recorder", "tag": ")" + tag +
                                                         R"("}]}]})");
        // Names a component type that is not registered, which makes the load fail although the
        // JSON itself is well formed.
        dir.Write("scenes/Broken.json", R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})");
        // The listener shares the journal with the hooks, so the tests can check that the
        // announcement follows the Awake calls of the new scene.
        runtime->sceneLoaded.AddListener([](int i) { Journal().push_back("Loaded:" + std::to_string(i)); });
        // Peer has to be registered before a test loads a scene file that names it.
        reg.Add<Peer>();
    }
    // gtest builds a new fixture for each test, so a test may overwrite these files without
    // changing what another one loads.
    TempDir dir;
};

}  // namespace

TEST_F(RuntimeTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    parent->AddComponent<Recorder>("parent");
    child->AddComponent<Recorder>("child");
    auto* lone = Make("other")->AddComponent<Recorder>("lone");
    // This reference turns null once the object is gone. The raw pointers parent and child dangle
    // after the Step, so what follows asks the scene or this reference instead.
    Ref<GameObject> refChild = child;

    // Both the child and its parent: each component hears OnDestroy once.
    Destroy(child);
    Destroy(parent);
    Destroy(lone);
    // A second request for the same component must not bring a second OnDestroy; the journal below
    // holds one entry for "lone".
    Destroy(lone);
    Destroy(Make("plain")->transform());  // a rectangle only goes with its object
    EXPECT_EQ(scene().Find("parent/child"), child);
    EXPECT_TRUE(JournalOf("OnDestroy").empty());
    runtime->Step(0.1f);
    // This is not the order of the requests. The single component goes before the objects, and the
    // parent is heard before its child although the child was asked for first.
    EXPECT_EQ(JournalOf("OnDestroy"), (std::vector<std::string>{"OnDestroy:lone", "OnDestroy:parent", "OnDestroy:child"}));
    EXPECT_EQ(scene().Find("parent"), nullptr);
    EXPECT_EQ(refChild, nullptr);
    ASSERT_NE(scene().Find("other"), nullptr);
    // Destroying a component leaves its object in the scene, unlike destroying the object.
    EXPECT_EQ(scene().Find("other")->GetComponent<Recorder>(), nullptr);
    ASSERT_NE(scene().Find("plain"), nullptr);
    EXPECT_NE(scene().Find("plain")->transform(), nullptr);
}

TEST_F(RuntimeTest, DestroyAskedDuringUpdateWaitsForTheFrameEnd) {
    // Overrides Update without calling the one of Recorder, so the check is made in the middle of
    // a frame, straight after the Destroy call.
    struct Killer : Recorder {
        GameObject* victim = nullptr;
        bool sawAliveAfter = false;
        void Update(float) override {
            if (!victim) return;
            Destroy(victim);
            // Reads the name through the raw pointer after Destroy. This holds only because the
            // object stays whole, merely marked as pending, until the frame ends.
            sawAliveAfter = victim->name() == "victim" && victim->IsDestroyPending();
            // The pointer dangles after this frame, so it is cleared to keep a later Update from
            // touching it.
            victim = nullptr;
        }
    };
    GameObject* victim = Make("victim");
    victim->AddComponent<Recorder>("victim");
    auto* killer = Make("killer")->AddComponent<Killer>();
    killer->victim = victim;
    runtime->SetRenderStage(nullptr);
    runtime->Step(0.1f);
    EXPECT_TRUE(killer->sawAliveAfter);
    EXPECT_EQ(scene().Find("victim"), nullptr);
    EXPECT_EQ(JournalOf("OnDestroy"), (std::vector<std::string>{"OnDestroy:victim"}));
}

TEST_F(RuntimeTest, SceneLoadsAreDeferredAndTheLastRequestWins) {
    ASSERT_TRUE(runtime->LoadBuildList());
    ASSERT_EQ(runtime->BuildList().size(), 4u);
    EXPECT_EQ(runtime->BuildIndexOf("Game"), 2);
    EXPECT_EQ(runtime->BuildIndexOf("Nope"), -1);

    // The first scene is announced too.
    ASSERT_TRUE(runtime->LoadSceneNow("Menu"));
    // No frame has run yet, so there is an Awake but no Start: LoadSceneNow wakes the scene and
    // announces it before it returns.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:menu", "Loaded:0"}));
    EXPECT_EQ(scene().name(), "Menu");
    EXPECT_EQ(scene().buildIndex(), 0);

    // A keeper survives every load and keeps ticking.
    GameObject* keeper = Make("keeper");
    keeper->AddComponent<Recorder>("keeper");
    // Moves the object into the persistent scene, so from here on it is found there and not
    // through scene().
    runtime->DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->scene(), runtime->PersistentScene());

    Journal().clear();
    runtime->LoadScene("Game");
    // Replaces the request for Game. That scene is not even woken: the journal below has neither
    // "Awake:game" nor "Loaded:2".
    runtime->LoadScene("LevelSelect");
    EXPECT_EQ(scene().name(), "Menu");  // nothing happens before the frame ends
    runtime->Step(0.1f);
    // The old scene gets its full Start and Update before the swap. The new one is woken and
    // announced in the same Step, but its Start has to wait for the next frame.
    EXPECT_EQ(scene().name(), "LevelSelect");
    // Objects that survive loads tick first.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:keeper", "Start:menu", "Update:keeper", "Update:menu",
                                                   "OnDestroy:menu", "Awake:levels", "Loaded:1"}));
    ASSERT_NE(scene().Find("levels"), nullptr);
    EXPECT_EQ(scene().Find("menu"), nullptr);
    EXPECT_EQ(runtime->PersistentScene()->Find("keeper"), keeper);

    // A refused scene leaves the current one running, with one error line.
    Journal().clear();
    LogCapture log;
    runtime->LoadScene("Broken");
    runtime->Step(0.1f);
    EXPECT_EQ(scene().name(), "LevelSelect");
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Broken.json")) << log.Lines().at(0).text;
    EXPECT_TRUE(JournalOf("Loaded").empty());
    EXPECT_TRUE(JournalOf("OnDestroy").empty());

    // A name outside the build list fails like a broken file. The same capture is still counting,
    // so the total goes from 1 to 2.
    runtime->LoadScene("Nowhere");
    runtime->Step(0.1f);
    EXPECT_EQ(scene().name(), "LevelSelect");
    EXPECT_EQ(log.ErrorCount(), 2);

    runtime->LoadScene("Game");
    runtime->Step(0.1f);
    EXPECT_EQ(scene().buildIndex(), 2);
    // The journal was last cleared before the Broken request, so a single entry also shows that
    // neither failed load was announced, and that a failure does not block the next request.
    EXPECT_EQ(JournalOf("Loaded"), (std::vector<std::string>{"Loaded:2"}));
}

TEST_F(RuntimeTest, ALoadedSceneWakesOnlyAfterEveryReferenceIsResolved) {
    // The peer comes first and points at an object further down the file.
    dir.Write("scenes/Menu.json", R"({"objects": [
        {"name": "first", "components": [{"type": "Peer", "other": "@later/Recorder"}]},
        {"id": "later", "name": "later", "components": [{"type": "Recorder", "tag": "later"}]}]})");
    ASSERT_TRUE(runtime->LoadBuildList());
    ASSERT_TRUE(runtime->LoadSceneNow("Menu"));
    // The peer wakes first, in file order, and yet sees the tag of an object further down. Waking
    // objects while the file is still being read would give "Peer sees nothing".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Peer sees later", "Awake:later", "Loaded:0"}));
}

TEST_F(RuntimeTest, BadBuildListsAreRefusedWithALogLine) {
    // In turn: a scene without a file, a scene list that is not an array, a root that is not an
    // object, a file that is not a string, and JSON that is cut off.
    const char* cases[] = {
        R"({"scenes": [{"name": "Menu"}]})",
        R"({"scenes": {"name": "Menu", "file": "Menu.json"}})",
        R"([{"name": "Menu", "file": "Menu.json"}])",
        R"({"scenes": [{"name": "Menu", "file": 3}]})",
        R"({"scenes": [)",
    };
    for (const char* text : cases) {
        dir.Write("scenes/build.json", text);
        LogCapture log;
        // Puts a known list in memory first. "Keep" is still at index 0 after the failed load, so
        // a refused file must not empty or half replace the list in use.
        runtime->SetBuildList({{"Keep", "Keep.json"}});
        EXPECT_FALSE(runtime->LoadBuildList()) << text;
        EXPECT_EQ(log.ErrorCount(), 1) << text;
        EXPECT_TRUE(log.Contains("build.json")) << text;
        EXPECT_EQ(runtime->BuildIndexOf("Keep"), 0) << text;
    }
}

TEST_F(RuntimeTest, OneFrameInOrder) {
    JournalStage input("Input"), render("Render");
    runtime->SetInputStage(&input);
    runtime->SetRenderStage(&render);
    ASSERT_TRUE(runtime->LoadBuildList());
    GameObject* persistent = Make("p");
    auto* keeperRec = persistent->AddComponent<Recorder>("keeper");
    // Although made first, the object ticks ahead of the others because it now belongs to the
    // persistent scene, which comes before the current one.
    runtime->DontDestroyOnLoad(persistent);
    GameObject* a = Make("a");
    a->AddComponent<Recorder>("a");
    Make("a2", a)->AddComponent<Recorder>("a2");
    Make("b")->AddComponent<Recorder>("b");
    runtime->StartRoutine(keeperRec, Waiter("next", 1, false));
    runtime->StartRoutine(keeperRec, Waiter("end", 1, true));
    // The request is made before the frame, yet "gone" still gets its Start and Update. Its
    // OnDestroy comes ahead of those of a, a2 and b, which go later with their scene.
    Destroy(Make("gone")->AddComponent<Recorder>("gone"));
    runtime->LoadScene("LevelSelect");
    Journal().clear();
    runtime->Step(0.016f);
    // The next-frame routine wakes after the updates and before Render, the end-of-frame routine
    // after Render. Deferred destroys come next, then the scene swap, and the stage hears
    // SceneLoaded last, after the listeners.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Input",          "Start:keeper", "Start:a",      "Start:a2",    "Start:b",
                                        "Start:gone",                                                                    //
                                        "Update:keeper",  "Update:a",     "Update:a2",    "Update:b",    "Update:gone",  //
                                        "next@1",         "Render",       "end@1",                                       //
                                        "OnDestroy:gone", "OnDestroy:a",  "OnDestroy:a2", "OnDestroy:b",                 //
                                        "Awake:levels",   "Loaded:1",     "Render ready"}));
    EXPECT_EQ(runtime->frameCount(), 1);
    EXPECT_FLOAT_EQ(runtime->deltaTime(), 0.016f);
    runtime->Step(0.02f);
    // Time is the sum of the steps, 0.016 + 0.02, while deltaTime holds the latest one.
    EXPECT_FLOAT_EQ(runtime->time(), 0.036f);
    // Both stages are locals and die before the runtime of the fixture, so the pointers must be
    // taken back here.
    runtime->SetInputStage(nullptr);
    runtime->SetRenderStage(nullptr);
}

TEST_F(RuntimeTest, StartRunsOnceBeforeTheFirstUpdateAndOnlyWhenActiveAndEnabled) {
    auto* on = Make("on")->AddComponent<Recorder>("on");
    auto* disabled = Make("disabled")->AddComponent<Recorder>("disabled");
    disabled->SetEnabled(false);
    GameObject* hidden = Make("hidden");
    // Hidden before the component is added, which holds back its Awake. The disabled component
    // above has been woken already; only its Start is outstanding.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("hidden");
    Journal().clear();
    runtime->Step(0.1f);
    runtime->Step(0.1f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:on", "Update:on", "Update:on"}));
    Journal().clear();
    disabled->SetEnabled(true);
    hidden->SetActive(true);
    on->SetEnabled(false);
    runtime->Step(0.1f);
    // Awake:hidden comes from SetActive, before the Step. Then both Starts run ahead of the first
    // Update, and "on", now disabled, gets no Update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:hidden", "Start:disabled", "Start:hidden", "Update:disabled",
                                                   "Update:hidden"}));
}

// The frame loop finds its components to start and update again only after
// a change; after quiet frames every kind of change must still show in the
// very next frame, in hierarchy order.
TEST_F(RuntimeTest, AfterQuietFramesTheNextFrameStartsAndUpdatesWhatChanged) {
    GameObject* a = Make("a");
    a->AddComponent<Recorder>("a");
    GameObject* b = Make("b");
    auto* rb = b->AddComponent<Recorder>("b");
    // The cases build on each other: each starts from the hierarchy the one before left, so they
    // cannot be reordered or dropped alone.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> frame;
    };
    // For example, "d" is added disabled and is woken without a Start; the next case takes it as
    // the last Recorder of a, enables it, and only then Start:d appears. Once a is hidden, its
    // entries stay away to the end. After the destroy case rb dangles and is not used again.
    const Case cases[] = {
        {"nothing", [] {}, {"Update:a", "Update:b"}},
        {"disabled, while a new object is made",
         [&] {
             rb->SetEnabled(false);
             Make("spacer");
         },
         {"Update:a"}},
        {"enabled again", [&] { rb->SetEnabled(true); }, {"Update:a", "Update:b"}},
        {"a component added",
         [&] { b->AddComponent<Recorder>("b2"); },
         {"Awake:b2", "Start:b2", "Update:a", "Update:b", "Update:b2"}},
        {"a disabled component added",
         [&] { a->AddComponent<Recorder>("d")->SetEnabled(false); },
         {"Awake:d", "Update:a", "Update:b", "Update:b2"}},
        {"it is enabled",
         [&] { a->GetComponents<Recorder>().back()->SetEnabled(true); },
         {"Start:d", "Update:a", "Update:d", "Update:b", "Update:b2"}},
        {"siblings reordered", [&] { b->SetSiblingIndex(0); }, {"Update:b", "Update:b2", "Update:a", "Update:d"}},
        {"an object hidden", [&] { a->SetActive(false); }, {"Update:b", "Update:b2"}},
        {"an object made",
         [&] { Make("c", b)->AddComponent<Recorder>("c"); },
         {"Awake:c", "Start:c", "Update:b", "Update:b2", "Update:c"}},
        {"a component destroyed (at the end of the frame)",
         [&] { runtime->Destroy(rb); },
         {"Update:b", "Update:b2", "Update:c", "OnDestroy:b"}},
        {"nothing, after the destroy", [] {}, {"Update:b2", "Update:c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets pending Starts and destroys of the previous case run out, so the entries checked
        // below come from this change alone.
        for (int i = 0; i < 3; ++i) runtime->Step(0.1f);  // quiet frames
        Journal().clear();
        // The journal is cleared before the change, so an Awake that happens inside AddComponent
        // is part of the expected list.
        c.change();
        runtime->Step(0.1f);
        EXPECT_EQ(Journal(), c.frame);
    }
}

TEST_F(RuntimeTest, RoutinesWaitForTheNextFrameOrTheEndOfTheFrame) {
    auto* owner = Make("owner")->AddComponent<Recorder>("o");
    // Started outside any frame: runs at once up to its first wait.
    runtime->StartRoutine(owner, Waiter("next", 2, false));
    runtime->StartRoutine(owner, Waiter("end", 2, true));
    EXPECT_EQ(runtime->RoutineCount(), 2u);
    // Started from Update: a next-frame wait ends in the next frame, an end-of-frame wait in this one.
    Make("s1")->AddComponent<Starter>();
    Make("s2")->AddComponent<Starter>()->endOfFrame = true;
    Journal().clear();
    for (int i = 0; i < 3; ++i) runtime->Step(0.1f);
    // The owner's routine wakes in frames 1 and 2. The one s1 starts in the Update of frame 1 must
    // not be resumed by the routine pass of that same frame, which gives the second "next@2".
    EXPECT_EQ(JournalOf("next"), (std::vector<std::string>{"next@1", "next@2", "next@2"}));
    // The routine of s2 is started in Update and still catches the end of frame 1, because that
    // point comes later in the frame.
    EXPECT_EQ(JournalOf("end"), (std::vector<std::string>{"end@1", "end@1", "end@2"}));
    EXPECT_EQ(JournalOf("start"), (std::vector<std::string>{"start@1", "start@1"}));
    EXPECT_EQ(runtime->RoutineCount(), 0u);
}

TEST_F(RuntimeTest, RoutinesStopWithTheirOwner) {
    int ended = 0;
    GameObject* g = Make("g");
    auto* a = g->AddComponent<Recorder>("a");
    auto* b = g->AddComponent<Recorder>("b");
    runtime->StartRoutine(a, Forever(&ended));
    runtime->StartRoutine(b, Forever(&ended));
    runtime->StartRoutine(b, Forever(&ended));
    runtime->Step(0.1f);
    EXPECT_EQ(runtime->RoutineCount(), 3u);

    Destroy(a);
    runtime->Step(0.1f);
    // Both routines of b live on: routines belong to the component they were started with, not to
    // its object.
    EXPECT_EQ(runtime->RoutineCount(), 2u);
    EXPECT_EQ(ended, 1);

    // Takes effect at once, with no Step, and ends both routines of b, so the counter goes from 1
    // to 3.
    runtime->StopRoutines(b);
    EXPECT_EQ(runtime->RoutineCount(), 0u);
    EXPECT_EQ(ended, 3);

    // An earlier stop does not bar the owner from new routines. This one ends because its whole
    // object is destroyed.
    runtime->StartRoutine(b, Forever(&ended));
    Destroy(g);
    runtime->Step(0.1f);
    EXPECT_EQ(runtime->RoutineCount(), 0u);
    EXPECT_EQ(ended, 4);

    // Owners that go with their scene stop too.
    ASSERT_TRUE(runtime->LoadBuildList());
    ASSERT_TRUE(runtime->LoadSceneNow("Menu"));
    runtime->StartRoutine(scene().Find("menu")->GetComponent<Recorder>(), Forever(&ended));
    runtime->LoadScene("Game");
    runtime->Step(0.1f);
    EXPECT_EQ(runtime->RoutineCount(), 0u);
    EXPECT_EQ(ended, 5);
}

TEST_F(RuntimeTest, RoutinesMayStopRoutinesWhileTheyRun) {
    int ended = 0;
    auto* victim = Make("v")->AddComponent<Recorder>("v");
    auto* self = Make("s")->AddComponent<Recorder>("s");
    // One routine stops another owner's routines and then its own, mid-resume.
    auto stopper = [](Runtime* rt, Component* other, Component* me) -> Routine {
        co_await NextFrame{};
        rt->StopRoutines(other);
        Journal().push_back("stopped others");
        // The routine is running at this point, so its frame cannot be freed yet. It goes on to
        // its next wait and is not resumed from there, hence "after stopping self" but no "never".
        rt->StopRoutines(me);
        Journal().push_back("after stopping self");
        co_await NextFrame{};
        Journal().push_back("never");
    };
    runtime->StartRoutine(self, stopper(runtime.get(), victim, self));
    runtime->StartRoutine(victim, Forever(&ended));
    runtime->StartRoutine(victim, Forever(&ended));
    Journal().clear();
    runtime->Step(0.1f);
    runtime->Step(0.1f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:v", "Start:s", "Update:v", "Update:s", "stopped others",
                                                   "after stopping self", "Update:v", "Update:s"}));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(runtime->RoutineCount(), 0u);
}

TEST_F(RuntimeTest, AnExceptionLeavesOnlyItsHook) {
    // Names the hook in which "wild" throws. The list for "calm" is the same in all cases, since a
    // throw must not cost its neighbour a single hook.
    struct Case {
        const char* hook;
        std::vector<std::string> survivors;  // journal entries of the other component
    };
    const Case cases[] = {
        {"Awake", {"Awake:calm", "Start:calm", "Update:calm", "Pause:calm", "OnDestroy:calm"}},
        {"Start", {"Awake:calm", "Start:calm", "Update:calm", "Pause:calm", "OnDestroy:calm"}},
        {"Update", {"Awake:calm", "Start:calm", "Update:calm", "Pause:calm", "OnDestroy:calm"}},
        {"Pause", {"Awake:calm", "Start:calm", "Update:calm", "Pause:calm", "OnDestroy:calm"}},
        {"OnDestroy", {"Awake:calm", "Start:calm", "Update:calm", "Pause:calm", "OnDestroy:calm"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hook);
        runtime->NewEmptyScene();
        Journal().clear();
        LogCapture log;
        GameObject* g = Make("g");
        g->AddComponent<Recorder>("wild", k.hook);
        g->AddComponent<Recorder>("calm");
        runtime->Step(0.1f);
        runtime->SetPaused(true);
        Destroy(g);
        runtime->Step(0.1f);
        // Five hooks for each of two components make 10, so the Recorder writes its entry before
        // it throws.
        EXPECT_EQ(JournalOf("").size(), 10u);  // the thrower's hooks all ran too
        std::vector<std::string> calm;
        for (const auto& e : Journal())
            if (e.ends_with(":calm")) calm.push_back(e);
        EXPECT_EQ(calm, k.survivors);
        ASSERT_EQ(log.ErrorCount(), 1);
        // The log uses the full name of the hook, while the Recorder and the journal shorten it to
        // "Pause".
        std::string hookName = std::string(k.hook) == "Pause" ? "OnApplicationPause" : k.hook;
        EXPECT_TRUE(log.Contains("exception in " + hookName + " of g (Recorder): boom in wild")) << log.Lines()[0].text;
    }

    // A routine that throws ends with a log line; the others go on.
    LogCapture log;
    auto* owner = Make("o")->AddComponent<Recorder>("o");
    auto thrower = []() -> Routine {
        co_await NextFrame{};
        // Thrown after the first wait, so the exception comes out of the frame loop's resume and
        // not out of StartRoutine.
        throw std::runtime_error("routine boom");
    };
    runtime->StartRoutine(owner, thrower());
    runtime->StartRoutine(owner, Waiter("fine", 2, false));
    runtime->Step(0.1f);
    runtime->Step(0.1f);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("routine boom"));
    // Both routines wake in frame 1, the thrower first. Two entries show that "fine" was still
    // resumed in that frame and in the next.
    EXPECT_EQ(JournalOf("fine").size(), 2u);
}

TEST_F(RuntimeTest, PauseAndResumeReachAwakeEnabledComponents) {
    Make("on")->AddComponent<Recorder>("on");
    Make("off")->AddComponent<Recorder>("off")->SetEnabled(false);
    GameObject* hidden = Make("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("hidden");
    GameObject* keeper = Make("keeper");
    keeper->AddComponent<Recorder>("keeper");
    runtime->DontDestroyOnLoad(keeper);
    Journal().clear();
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    // No Step has run, so the notices do not depend on Start. The disabled and the hidden
    // component get neither, and the persistent object hears each notice first.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Pause:keeper", "Pause:on", "Resume:keeper", "Resume:on"}));
}
