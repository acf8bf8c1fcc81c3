// A target area of tap-cloning: a tap on it, while it is active, asks its
// core to place a copy of the selected picture where the finger is.
#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdTapCloneableCore;

class PtdTapCloneable : public PtdComponentActive {
    PF_COMPONENT(PtdTapCloneable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void InitController(PtdTapCloneableCore* core);
    bool IsTappable() const { return IsActive(); }
    void OnTap(platform::Vector2 screenPos);

private:
    platform::Ref<PtdTapCloneableCore> m_controller;
    platform::Ref<platform::RectTransform> m_rectTransform;
};

}  // namespace Quorvin::Pretend
