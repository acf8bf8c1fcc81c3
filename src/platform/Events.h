// Calls bound in scene data (a target component, a method registered by name
// and one fixed argument) and listeners added by code. Cloning copies the
// bound calls only; code listeners stay with the original.
#pragma once

#include <cstdint>
#include <functional>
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

template <class... Args>
class Event {
public:
    std::vector<BoundCall> m_calls;

    // Adds a code listener; a listener with the same key is replaced.
    ListenerKey AddListener(ListenerKey key, std::function<void(Args...)> fn) {
        RemoveListener(key);
        m_listeners.emplace_back(key, std::move(fn));
        return key;
    }
    ListenerKey AddListener(std::function<void(Args...)> fn) {
        ListenerKey key{this, ++m_nextSlot};
        m_listeners.emplace_back(key, std::move(fn));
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
    // Listeners added or removed during the call take effect next time.
    void Invoke(Args... args) const {
        for (const auto& c : m_calls) c.Invoke();
        auto copy = m_listeners;
        for (auto& l : copy) l.second(args...);
    }

private:
    std::vector<std::pair<ListenerKey, std::function<void(Args...)>>> m_listeners;
    std::intptr_t m_nextSlot = 0;
};

}  // namespace platform
