/*
 * Keeps a list of registered tweens and wraps selections from it in TweenChunk objects, which
 * m_tweener then plays. Registration from objects and lists funnels into the single-reference Add,
 * so the null check, the Setup call and the duplicate test live in one place. Lookups by id walk
 * the list in registration order and pass over entries whose component has been destroyed.
 */
#include "tween/CTweenChainer.h"

#include <algorithm>
#include <memory>

#include "core/StringExt.h"

namespace Quorvin::Tween {

namespace {
// Entries compare by the address of the tween they were made for. A destroyed
// component's entry is dropped first: a new component may be given the same
// address, and would otherwise count as registered already and never play.
void AddUnique(std::vector<TweenRef>& set, const TweenRef& t) {
    std::erase_if(set, [](const TweenRef& e) { return !e; });
    if (std::find(set.begin(), set.end(), t) == set.end()) set.push_back(t);
}
// The null test comes first, so a destroyed component's entry matches no id.
bool HasId(ITween* t, std::string_view id) { return t && Quorvin::StringExt::IsEqual(t->TweenId(), id); }
}  // namespace

CTweenChainer& CTweenChainer::Add(TweenRef node) {
    ITween* t = node.get();
    if (!t) return *this;
    // Setup runs before the duplicate test, so adding a tween again repeats its Setup but not its
    // entry.
    t->Setup();
    AddUnique(m_tweens, node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<TweenRef>& nodes) {
    for (const TweenRef& n : nodes) Add(n);
    return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<platform::GameObject*>& gameObjects) {
    for (platform::GameObject* go : gameObjects) {
        if (!go) continue;
        for (ITween* t : go->GetComponents<ITween>()) Add(TweenRef::Weak(t));
    }
    return *this;
}

CTweenChainer& CTweenChainer::Add(platform::GameObject* gameObject, bool includeChildren) {
    if (!gameObject) return *this;
    std::vector<ITween*> found =
        includeChildren ? gameObject->GetComponentsInChildren<ITween>(true) : gameObject->GetComponents<ITween>();
    for (ITween* t : found) Add(TweenRef::Weak(t));
    return *this;
}

void CTweenChainer::PlayOnly(const std::vector<TweenRef>& tweens, OnCompleteCallback callback) {
    // No filter here: unlike PlayExistingTween, tweens that are already playing go into the chunk
    // too.
    m_tweener.Add(std::make_shared<TweenChunk>(tweens, std::move(callback)));
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback) {
    if (tweenIds.empty()) return false;
    std::vector<TweenRef> set;
    // The chunk follows the order of the ids, then that of registration. AddUnique keeps a tween
    // single when an id is repeated or given in two letter cases.
    for (const std::string& id : tweenIds)
        for (const TweenRef& t : m_tweens)
            if (ITween* tw = t.get(); HasId(tw, id) && !tw->IsPlaying()) AddUnique(set, t);
    // Returning here discards the callback without running it.
    if (set.empty()) return false;
    m_tweener.Add(std::make_shared<TweenChunk>(set, std::move(callback)));
    return true;
}

void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
    m_tweener.Add(std::make_shared<TweenChunk>(m_tweens, std::move(callback)));
}

bool CTweenChainer::IsTweenPlaying(std::string_view id) const {
    for (const TweenRef& t : m_tweens)
        if (ITween* tw = t.get(); HasId(tw, id) && tw->IsPlaying()) return true;
    return false;
}

bool CTweenChainer::IsTweensPlaying(const std::vector<std::string>& ids) const {
    // True when at least one id has a playing tween; an empty list gives false.
    return std::any_of(ids.begin(), ids.end(), [this](const std::string& id) { return IsTweenPlaying(id); });
}

ITween* CTweenChainer::GetExistingTween(std::string_view id) const {
    for (const TweenRef& t : m_tweens)
        if (ITween* tw = t.get(); HasId(tw, id)) return tw;
    return nullptr;
}

std::vector<TweenRef> CTweenChainer::GetExistingTweens(std::string_view id) const {
    std::vector<TweenRef> out;
    for (const TweenRef& t : m_tweens)
        if (HasId(t.get(), id)) out.push_back(t);
    return out;
}

}  // namespace Quorvin::Tween
