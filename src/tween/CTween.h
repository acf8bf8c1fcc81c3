// A chain of nodes bound to one tween target and one value buffer of kind
// T, with pause, stop and fast-forward. The tween plays exactly while it has
// a lerper; nothing reaches the target until the first update after Play.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenLerper.h"
#include "tween/TweenTargetFactory.h"

namespace Quorvin::Tween {

template <class T>
class CTween {
public:
    // The target comes from the factory for go (none when the pair does
    // not fit: the tween then stays idle).
    CTween(TargetType type, platform::GameObject* go, std::string id)
        : m_ownedTarget(TweenTargetFactory<T>().Create(type, go)), m_target(m_ownedTarget.get()), m_id(std::move(id)) {}
    // Owns the target.
    CTween(std::unique_ptr<ITweenTarget<T>> target, std::string id)
        : m_ownedTarget(std::move(target)), m_target(m_ownedTarget.get()), m_id(std::move(id)) {}
    // Borrows the target, which must outlive the tween (an object that is
    // its own target owns its tween).
    CTween(ITweenTarget<T>* target, std::string id) : m_target(target), m_id(std::move(id)) {}
    // These play at once.
    CTween(std::unique_ptr<ITweenTarget<T>> target, std::vector<TweenLerpData> lerpData, LoopData loopData)
        : CTween(std::move(target), std::string()) {
        Play(std::move(lerpData), loopData);
    }
    CTween(std::unique_ptr<ITweenTarget<T>> target, std::vector<TweenLerpData> lerpData)
        : CTween(std::move(target), std::move(lerpData), LoopData(0)) {}
    CTween(std::unique_ptr<ITweenTarget<T>> target, TweenLerpData lerpData)
        : CTween(std::move(target), std::vector<TweenLerpData>{std::move(lerpData)}, LoopData(0)) {}

    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    const std::string& Id() const { return m_id; }
    bool HasTarget() const { return m_target != nullptr; }
    bool IsPlaying() const { return m_lerper != nullptr; }
    bool IsPaused() const { return m_isPaused; }

    // Asks the target for its current values (they land in the buffer).
    const std::vector<float>& Values() {
        if (m_target) m_target->GetTargetData(m_values);
        return m_values.TargetData;
    }
    // Puts the values into the buffer and writes the target at once.
    void SetValues(std::vector<float> values) {
        m_values.TargetData = std::move(values);
        if (m_target) m_target->SetTargetData(m_values);
    }

    // Starts the nodes over, dropping a chain that is still running.
    void Play(std::vector<TweenLerpData> lerpData, LoopData loopData) {
        m_lerper.reset();
        if (!m_target) return;  // logged when the target was made
        if (lerpData.empty()) {
            platform::Log::Error("tween " + m_id + " has nothing to play");
            return;
        }
        m_lerper = std::make_unique<TweenLerper>(m_values, std::move(lerpData), loopData);
    }
    void Play(TweenLerpData lerpData, LoopData loopData) { Play(std::vector<TweenLerpData>{std::move(lerpData)}, loopData); }

    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // Drops the chain; nothing is written.
    void Stop() { m_lerper.reset(); }
    // Writes the last node's end values at once and stops.
    void FastForward() {
        if (!m_lerper) return;
        m_lerper->FastForward();
        Write();
        m_lerper.reset();
    }

    // True while the tween goes on (and always while paused).
    bool UpdateTween(float dt) {
        if (m_isPaused) return true;
        if (!m_lerper) return false;
        if (m_lerper->Lerping(dt)) {
            Write();
            return true;
        }
        m_lerper->SetDone();
        Write();
        m_lerper.reset();
        return false;
    }

private:
    void Write() {
        if (m_target) m_target->SetTargetData(m_values);
    }

    std::unique_ptr<ITweenTarget<T>> m_ownedTarget;
    ITweenTarget<T>* m_target = nullptr;
    T m_values;
    std::unique_ptr<TweenLerper> m_lerper;
    bool m_isPaused = false;
    std::string m_id;
};

}  // namespace Quorvin::Tween
