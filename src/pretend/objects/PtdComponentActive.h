// A pretend component that receives events and can be switched on and off
// by its activator events. OnReceiveEvent here is the activation rule;
// derived components follow the standard receive pattern through Receive():
// the activation rule first, nothing more while inactive, then the first
// matching entry of their own receiver list acts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "pretend/events/ActivatorEv.h"
#include "pretend/objects/IActiveComponent.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdComponentActive : public PtdComponentBase, public virtual IActiveComponent {
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_isInactive", m_isInactive);
        v("m_activateEvs", m_activateEvs);
    }
    bool m_isInactive = false;               // starts switched off
    std::vector<ActivatorEv> m_activateEvs;  // events that switch it on or off

    // Keeps the controller; activity from m_isInactive.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Activity back to its start value; a saved activity is rewritten to match.
    void Reinit() override;
    // Activity from the owner's record ("active" + ComponentId), when it holds an integer.
    void OnLoaded() override;

    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    // Sends ev through the scene controller when it is sendable.
    void BroadcastEvent(const BaseSenderEv& ev) override;
    // The activation rule: true when an activator event matched.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override { return ApplyActivation(ev, scope); }

protected:
    // The first activator that matches sets the activity and records it in
    // the owner's record; it runs whether or not the component is active.
    bool ApplyActivation(const BaseSenderEv& ev, EventScope scope);

    // The standard receive pattern over one receiver list: `act(entry)` for
    // the first entry that matches, when the component is active afterwards.
    template <class R, class F>
    bool Receive(const BaseSenderEv& ev, EventScope scope, const std::vector<R>& receivers, F&& act) {
        ApplyActivation(ev, scope);
        if (!IsActive()) return false;
        for (const R& r : receivers)
            if (r.Matches(ev, scope, false)) {
                std::forward<F>(act)(r);
                return true;
            }
        return false;
    }

    // The save key of this component: `prefix` followed by ComponentId.
    std::string OwnKey(std::string_view prefix) const { return std::string(prefix) + ComponentId(); }
    IGameController* GameController() const { return m_gameController; }

private:
    IGameController* m_gameController = nullptr;
    bool m_isActive = true;
};

}  // namespace Quorvin::Pretend
