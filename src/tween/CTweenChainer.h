// A set of registered tweens played by id in chunks, each chunk with its own
// completion callback, through a TweenPlayer in one of its two modes. Ids
// compare ignoring letter case. Registering runs the tween's Setup; a
// registered tween stays registered for the chainer's life. Owners call
// Update with the frame's time step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "tween/ITween.h"
#include "tween/OnCompleteCallback.h"
#include "tween/TweenPlayer.h"

namespace Quorvin::Tween {

class CTweenChainer {
public:
    CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}

    // True while the player holds a chunk.
    bool IsPlaying() const { return m_tweener.Count() > 0; }

    // Setup, then registration (a tween already registered is kept once).
    CTweenChainer& Add(TweenRef node);
    CTweenChainer& Add(const std::vector<TweenRef>& nodes);
    // The tween components on each object (not its children).
    CTweenChainer& Add(const std::vector<platform::GameObject*>& gameObjects);
    // The tween components on the object and, with includeChildren, on all
    // its descendants, inactive ones too.
    CTweenChainer& Add(platform::GameObject* gameObject, bool includeChildren);

    // Plays the tweens as one new chunk; they need not be registered.
    void PlayOnly(const std::vector<TweenRef>& tweens, OnCompleteCallback callback = {});
    // Plays, as one new chunk, the registered tweens whose ids are asked for
    // and that are not playing. False (and no chunk) when there are none.
    bool PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback = {});
    // Plays every registered tween as one new chunk.
    void PlayExistingAll(OnCompleteCallback callback = {});

    // Advances the player; true while chunks remain.
    bool Update(float dt) { return m_tweener.UpdateContainer(dt); }
    void FastForward() { m_tweener.FastForward(); }
    void Stop() { m_tweener.Stop(); }
    void Clear() { m_tweener.Clear(); }

    bool IsTweenPlaying(std::string_view id) const;
    bool IsTweensPlaying(const std::vector<std::string>& ids) const;
    // Stops the tweens with that id and drops them from every chunk.
    void StopTween(std::string_view id) { m_tweener.Remove(id); }
    // The first registered tween with that id, or null.
    ITween* GetExistingTween(std::string_view id) const;
    std::vector<TweenRef> GetExistingTweens(std::string_view id) const;

    const TweenPlayer& Player() const { return m_tweener; }
    const std::vector<TweenRef>& Registered() const { return m_tweens; }

private:
    TweenPlayer m_tweener;
    std::vector<TweenRef> m_tweens;  // registration order, no repeats
};

}  // namespace Quorvin::Tween
