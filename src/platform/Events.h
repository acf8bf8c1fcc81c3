// Calls bound in scene data (a target component, a method registered by name
// and one fixed argument) and listeners added by code. Cloning copies the
// bound calls only; code listeners stay with the original.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {

enum class ArgKind { None, Int, Float, String, Bool, Object };

using CallArg = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component*, const CallArg&)> invoke;
};

struct BoundCall {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    CallArg arg;

    void Invoke() const;  // does nothing when the target is gone
};

// Identifies a code listener so that it can be removed (or replaced) later.
struct ListenerKey {
    const void* owner = nullptr;
    std::intptr_t slot = 0;
    bool operator==(const ListenerKey&) const = default;
};

namespace detail {
// What one call of an event is about to call, taken before the first call:
// the bound calls, and shared holds on the listeners (so a listener removed,
// or the event itself moved or destroyed, during the call is still there to
// be called). The snapshots of nested calls stack up in one thread's buffers,
// which keep their room, so a call allocates nothing once they have grown.
struct BoundCallStack {
    std::deque<BoundCall> slots;  // a slot stays where it is while it is called; past `used` it keeps its room
    std::size_t used = 0;
    static BoundCallStack& Mine() {
        static thread_local BoundCallStack stack;
        return stack;
    }
};
}  // namespace detail

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;
    std::vector<BoundCall> m_calls;

    Event() = default;
    // A copy has listeners of its own (copies of the functions), as if added to it.
    Event(const Event& o) : m_calls(o.m_calls), m_nextSlot(o.m_nextSlot) { CopyListeners(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            m_calls = o.m_calls;
            m_nextSlot = o.m_nextSlot;
            CopyListeners(o);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Adds a code listener; a listener with the same key is replaced.
    ListenerKey AddListener(ListenerKey key, Function fn) {
        RemoveListener(key);
        m_listeners.emplace_back(key, std::make_shared<Function>(std::move(fn)));
        return key;
    }
    ListenerKey AddListener(Function fn) {
        ListenerKey key{this, ++m_nextSlot};
        m_listeners.emplace_back(key, std::make_shared<Function>(std::move(fn)));
        return key;
    }
    bool RemoveListener(ListenerKey key) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (it->first == key) {
                m_listeners.erase(it);
                return true;
            }
        return false;
    }
    bool HasListener(ListenerKey key) const {
        for (const auto& l : m_listeners)
            if (l.first == key) return true;
        return false;
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t ListenerCount() const { return m_listeners.size(); }

    // Bound calls first, then code listeners in the order they were added.
    // Everything present when the call begins is called, and only that:
    // listeners added or removed during the call take effect next time, and
    // the event may be changed, moved or destroyed by what it calls.
    void Invoke(Args... args) const {
        auto& calls = detail::BoundCallStack::Mine();
        auto& listeners = ListenerStack();
        const std::size_t callBase = calls.used, listenerBase = listeners.size();
        // Undone however the call ends.
        struct Unwind {
            detail::BoundCallStack& calls;
            std::vector<std::shared_ptr<Function>>& listeners;
            std::size_t callBase, listenerBase;
            ~Unwind() {
                calls.used = callBase;
                // One at a time: a listener let go here may run code that calls events.
                while (listeners.size() > listenerBase) {
                    std::shared_ptr<Function> last = std::move(listeners.back());
                    listeners.pop_back();
                }
            }
        } unwind{calls, listeners, callBase, listenerBase};
        for (const BoundCall& c : m_calls) {
            if (calls.used < calls.slots.size())
                calls.slots[calls.used] = c;
            else
                calls.slots.push_back(c);
            ++calls.used;
        }
        const std::size_t callEnd = calls.used;
        for (const auto& l : m_listeners) listeners.push_back(l.second);
        const std::size_t listenerEnd = listeners.size();
        // By index: a nested call may grow the buffers (it leaves these entries alone).
        for (std::size_t i = callBase; i < callEnd; ++i) calls.slots[i].Invoke();
        for (std::size_t i = listenerBase; i < listenerEnd; ++i) {
            Function* fn = listeners[i].get();  // held by the buffer until this call ends
            (*fn)(args...);
        }
    }

private:
    static std::vector<std::shared_ptr<Function>>& ListenerStack() {
        static thread_local std::vector<std::shared_ptr<Function>> stack;
        return stack;
    }
    void CopyListeners(const Event& o) {
        m_listeners.clear();
        for (const auto& l : o.m_listeners) m_listeners.emplace_back(l.first, std::make_shared<Function>(*l.second));
    }

    std::vector<std::pair<ListenerKey, std::shared_ptr<Function>>> m_listeners;
    std::intptr_t m_nextSlot = 0;
};

}  // namespace platform
