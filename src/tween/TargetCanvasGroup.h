// Tween target on a canvas group: its alpha. The group takes touches and is
// interactable only while the alpha is 1 or more, so a group fading in
// ignores touches until it is fully shown and one fading out stops taking
// them at once.
#pragma once

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"

namespace Quorvin::Tween {

class TargetCanvasGroup final : public ITweenTarget<TweenFadeData> {
public:
    // Adds a canvas group to the object when it has none.
    explicit TargetCanvasGroup(platform::GameObject* go);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;

    platform::Ref<platform::CanvasGroup> m_canvasGroup;
};

}  // namespace Quorvin::Tween
