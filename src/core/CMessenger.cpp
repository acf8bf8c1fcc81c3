/*
 * Keeps the observer list free of duplicates and in order of addition.
 */
#include "core/CMessenger.h"

#include <algorithm>

namespace Quorvin::Generic {

void CMessenger::AddObserver(IObserver<>* observer) {
    if (!observer) return;
    // Dead entries go first: a new object may reuse a destroyed one's address and would then pass
    // for already registered.
    std::erase_if(m_observers, [](const Entry& e) { return !e.Alive(); });
    for (const Entry& e : m_observers)
        if (e.observer == observer) return;
    Entry e;
    e.observer = observer;
    if (auto* obj = dynamic_cast<platform::Object*>(observer)) {
        e.isSceneObject = true;
        e.life = obj;
    }
    m_observers.push_back(e);
}

bool CMessenger::RemoveObserver(IObserver<>* observer) {
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it)
        if (it->observer == observer) {
            // Read before the erase invalidates the iterator; a dead entry is removed but reported
            // as false.
            bool alive = it->Alive();
            m_observers.erase(it);
            return alive;
        }
    return false;
}

}  // namespace Quorvin::Generic
