// What chains and owners drive: an id, whether it plays, and the set-up,
// play, stop, fast-forward and per-frame update operations. TweenRef is how
// chains hold tweens: code-built tweens are shared (kept alive while any
// chain holds them); tween components are held weakly and read as empty
// once destroyed, so a chain never reaches a dead component.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "platform/Object.h"

namespace Quorvin::Tween {

class ITween {
public:
    virtual ~ITween() = default;
    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Setup() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void FastForward() = 0;
    // True while the tween goes on.
    virtual bool UpdateTween(float dt) = 0;
};

class TweenRef {
public:
    TweenRef() = default;
    // A code-built tween, kept alive by every holder.
    template <class U>
    requires std::derived_from<U, ITween> TweenRef(std::shared_ptr<U> owned)
        : m_owned(std::move(owned)), m_key(m_owned.get()) {}
    // A tween that is a scene component, held weakly.
    template <class U>
    requires(std::derived_from<U, ITween>&& std::derived_from<U, platform::Object>) TweenRef(U* component)
        : m_weak(static_cast<ITween*>(component)), m_key(component) {}
    // A tween found by interface; it must be a scene object to be held
    // (otherwise the reference is empty).
    static TweenRef Weak(ITween* tween) {
        TweenRef r;
        r.m_weak = platform::Ref<ITween>(tween);
        r.m_key = r.m_weak.get();
        return r;
    }

    ITween* get() const { return m_owned ? m_owned.get() : m_weak.get(); }
    ITween* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Identity of the tween it was made for, also after that one is gone.
    const void* key() const { return m_key; }
    bool operator==(const TweenRef& o) const { return m_key == o.m_key; }

private:
    std::shared_ptr<ITween> m_owned;
    platform::Ref<ITween> m_weak;
    const void* m_key = nullptr;
};

}  // namespace Quorvin::Tween
