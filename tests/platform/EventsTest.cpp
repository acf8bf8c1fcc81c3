// Events called while they change: what is there when a call begins is what
// runs, in order (bound calls, then listeners), whatever the callees add,
// remove, replace, call again, or do to the event itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EventTrigger.h"
#include "platform/Events.h"
#include "platform/GameObject.h"
#include "platform/PointerEventData.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace {

using namespace platform;

class Probe : public Component {
    PF_COMPONENT_NOFIELDS(Probe)
};

struct EventsTest : ::testing::Test {
    Runtime runtime;
    Scene* scene = runtime.NewEmptyScene("Test");
    GameObject* object = scene->CreateObject("Probe");
    Probe* probe = object->AddComponent<Probe>();
    std::vector<std::string> log;

    // A bound call whose method logs its argument after doing `first`.
    MethodInfo Method(std::function<void()> first = {}) {
        return {"Log", ArgKind::String, [this, first](Component*, const CallArg& arg) {
                    if (first) first();
                    log.push_back(std::get<std::string>(arg));
                }};
    }
};

TEST_F(EventsTest, ListenersChangedDuringACallTakeEffectOnTheNextCall) {
    Event<> ev;
    ListenerKey second, third;
    ev.AddListener([&] {
        log.push_back("first");
        ev.AddListener([&] { log.push_back("added"); });
        ev.RemoveListener(third);  // later in the list: still runs this time
        ev.AddListener(second, [&] { log.push_back("second, replaced"); });
    });
    second = ev.AddListener([&] { log.push_back("second"); });
    third = ev.AddListener([&] { log.push_back("third"); });
    ev.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    log.clear();
    ev.RemoveListener(ListenerKey{&ev, 1});  // the first one: it would add again
    ev.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"added", "second, replaced"}));
}

TEST_F(EventsTest, AListenerMayRemoveItselfOrEveryListener) {
    auto alive = std::make_shared<int>(7);  // held by the first listener only
    Event<int> ev;
    ListenerKey self = ev.AddListener([&, alive](int n) {
        ev.RemoveListener(self);
        ev.RemoveAllListeners();
        log.push_back("self " + std::to_string(n + *alive));  // its captures outlive its removal
    });
    ev.AddListener([&](int n) { log.push_back("next " + std::to_string(n)); });
    std::weak_ptr<int> watch = alive;
    alive.reset();
    ev.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self 8", "next 1"}));
    EXPECT_EQ(ev.ListenerCount(), 0u);
    EXPECT_TRUE(watch.expired());  // let go once the call is over
    ev.Invoke(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventsTest, ACallInsideACallSeesTheEventAsItIsThen) {
    Event<int> ev;
    ev.AddListener([&](int depth) {
        log.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            ev.AddListener([&](int d) { log.push_back("late" + std::to_string(d)); });
            ev.Invoke(1);
        }
    });
    ev.AddListener([&](int depth) { log.push_back("b" + std::to_string(depth)); });
    ev.Invoke(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "late1", "b0"}));
}

TEST_F(EventsTest, AnEventDestroyedOrMovedByWhatItCallsFinishesItsCall) {
    // Bound calls first, then listeners; the first bound call destroys the event.
    auto ev = std::make_unique<Event<>>();
    const MethodInfo destroys = Method([&] { ev.reset(); });
    const MethodInfo logs = Method();
    ev->m_calls.push_back({probe, &destroys, std::string("bound call one, a long argument")});
    ev->m_calls.push_back({probe, &logs, std::string("bound call two, a long argument")});
    ev->AddListener([&] { log.push_back("listener"); });
    Event<>* raw = ev.get();
    raw->Invoke();
    EXPECT_EQ(ev, nullptr);
    EXPECT_EQ(log,
              (std::vector<std::string>{"bound call one, a long argument", "bound call two, a long argument", "listener"}));

    // An event trigger whose click adds entries: the list of entries moves while the click runs.
    auto* trigger = object->AddComponent<EventTrigger>();
    log.clear();
    const MethodInfo grows = Method([&] {
        for (int i = 0; i < 64; ++i) trigger->triggers.push_back({EventTriggerType::PointerEnter, {}});
        trigger->triggers.emplace_back().callback.AddListener([&](PointerEventData&) { log.push_back("new click"); });
    });
    EventTrigger::Entry& click = trigger->GetOrAddEntry(EventTriggerType::PointerClick);
    click.callback.m_calls.push_back({probe, &grows, std::string("click, bound, with a long argument")});
    click.callback.AddListener([&](PointerEventData&) { log.push_back("click listener"); });
    PointerEventData e;
    trigger->OnPointerClick(e);
    EXPECT_EQ(log, (std::vector<std::string>{"click, bound, with a long argument", "click listener", "new click"}));
}

TEST_F(EventsTest, ACopyHasListenersOfItsOwn) {
    Event<> original;
    int count = 0;
    ListenerKey key = original.AddListener([&count, n = 0]() mutable { count = ++n; });
    Event<> copy = original;
    EXPECT_TRUE(copy.RemoveListener(key));
    EXPECT_TRUE(original.HasListener(key));
    original.Invoke();
    original.Invoke();
    EXPECT_EQ(count, 2);
    copy = original;  // copies the function as it is now
    copy.Invoke();
    EXPECT_EQ(count, 3);
    original.Invoke();
    EXPECT_EQ(count, 3);  // the original's own state went on from 2
}

}  // namespace
