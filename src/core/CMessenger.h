// Synchronous typed delivery of events to a set of observers. An object
// receives events of type T by implementing IObserver<T>; IObserver<> is the
// common marker under which it is registered once, whatever it listens to.
#pragma once

#include <vector>

#include "platform/Object.h"

namespace Quorvin::Generic {

template <class T = void>
class IObserver;

// The marker every observer shares.
template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<void> {
public:
    virtual void ReceiveMessage(const T& ev) = 0;
};

class CMessenger {
public:
    // Adds the observer unless it is already registered.
    void AddObserver(IObserver<>* observer);
    // True when the observer was registered.
    bool RemoveObserver(IObserver<>* observer);
    void Clear() { m_observers.clear(); }
    std::size_t Count() const { return m_observers.size(); }

    // Calls ReceiveMessage on every registered observer that implements
    // IObserver<Ev>, in the order they were added; the others are skipped.
    // Returns after the last observer has returned.
    template <class Ev>
    void BroadcastMessage(const Ev& msg) {
        auto snapshot = m_observers;
        for (const Entry& e : snapshot) {
            if (!e.Alive()) continue;
            if (auto* o = dynamic_cast<IObserver<Ev>*>(e.observer)) o->ReceiveMessage(msg);
        }
    }

private:
    struct Entry {
        IObserver<>* observer = nullptr;
        // Scene objects and components are watched, so one destroyed without
        // unregistering is skipped instead of reached through a dangling pointer.
        bool isSceneObject = false;
        platform::Ref<platform::Object> life;
        bool Alive() const { return !isSceneObject || life.get() != nullptr; }
    };
    std::vector<Entry> m_observers;
};

}  // namespace Quorvin::Generic
