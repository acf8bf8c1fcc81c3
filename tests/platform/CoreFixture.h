// Shared pieces of the platform core tests: small components registered into
// a test-local registry, a journal of hook calls, a temporary folder and a
// fixture that owns a runtime of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/TypeRegistry.h"
#include "support/TempDir.h"

namespace coretest {

using namespace platform;

// Every hook of a Recorder appends "<Hook>:<tag>" here.
std::vector<std::string>& Journal();
// Journal entries that start with `prefix`.
std::vector<std::string> JournalOf(const std::string& prefix);

// Records its hooks; throws from the hook named in `throwIn`.
class Recorder : public Component {
    PF_COMPONENT(Recorder)
public:
    template <class V>
    void Fields(V& v) {
        v("tag", tag);
    }
    Recorder() = default;
    explicit Recorder(std::string t, std::string thrower = "") : tag(std::move(t)), throwIn(std::move(thrower)) {}
    std::string tag = "r";
    std::string throwIn;

    void Awake() override { Hook("Awake"); }
    void Start() override { Hook("Start"); }
    void Update(float) override { Hook("Update"); }
    void OnApplicationPause(bool paused) override { Hook(paused ? "Pause" : "Resume"); }
    void OnDestroy() override { Hook("OnDestroy"); }
    bool WantsUpdate() const override { return true; }

private:
    void Hook(const char* name);
};

// An interface two unrelated components implement.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};

class MarkerA : public Component, public IMarker {
    PF_COMPONENT_NOFIELDS(MarkerA)
public:
    int Mark() const override { return 1; }
};

class MarkerB : public Component, public IMarker {
    PF_COMPONENT_NOFIELDS(MarkerB)
public:
    int Mark() const override { return 2; }
};

struct Inner {
    int a = 1;
    Ref<GameObject> who;
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("who", who);
    }
};

// Serialized fields of every kind, plus methods scene data can bind.
class Probe : public Component {
    PF_COMPONENT(Probe)
public:
    template <class V>
    void Fields(V& v) {
        v("number", number);
        v("ratio", ratio);
        v("text", text);
        v("flag", flag);
        v("obj", obj);
        v("rec", rec);
        v("objs", objs);
        v("values", values);
        v("inner", inner);
        v("onFire", onFire);
        v("sprite", sprite);
        v("color", color);
    }
    int number = 0;
    float ratio = 0;
    std::string text;
    bool flag = false;
    Ref<GameObject> obj;
    Ref<Recorder> rec;
    std::vector<Ref<GameObject>> objs;
    std::vector<int> values;
    Inner inner;
    Event<> onFire;
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};

    // Run-time state, not serialized.
    int pings = 0;
    std::vector<std::string> got;

    void Ping() {
        ++pings;
        got.push_back("ping");
    }
    void TakeInt(int i) { got.push_back("int " + std::to_string(i)); }
    void TakeFloat(float f) { got.push_back("float " + std::to_string(f)); }
    void TakeText(const std::string& s) { got.push_back("text " + s); }
    void TakeBool(bool b) { got.push_back(b ? "bool true" : "bool false"); }
    void TakeObject(GameObject* g) { got.push_back("object " + (g ? g->name() : std::string("null"))); }
};

void RegisterTestTypes(TypeRegistry& reg);

// A fresh folder under the system temp folder, removed at the end.
class TempDir : public pftest::TempDir {
public:
    TempDir() : pftest::TempDir("pf-core") {}
};

// A runtime of its own with the test registry, current for the test's length.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        RegisterTestTypes(reg);
        runtime = std::make_unique<Runtime>();
        runtime->SetRegistry(reg);
        Journal().clear();
    }
    ~CoreTest() override {
        runtime.reset();
        Journal().clear();
    }

    Scene& scene() { return *runtime->ActiveScene(); }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return scene().CreateObject(name, parent); }

    TypeRegistry reg;
    std::unique_ptr<Runtime> runtime;
};

// Names of the objects in the order given.
std::vector<std::string> Names(const std::vector<GameObject*>& objs);

}  // namespace coretest
