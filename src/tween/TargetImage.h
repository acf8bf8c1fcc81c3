// Tween target on an image widget: position, rotation and scale of the
// image's own rectangle, the colour's alpha, and the whole colour.
#pragma once

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"

namespace Quorvin::Tween {

class TargetImage final : public ITweenTarget<TweenMoveData>,
                          public ITweenTarget<TweenRotationData>,
                          public ITweenTarget<TweenScaleData>,
                          public ITweenTarget<TweenFadeData>,
                          public ITweenTarget<TweenColorData> {
public:
    explicit TargetImage(platform::GameObject* go);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    // Each element replaces the colour channel of its index (r, g, b, a).
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;

    platform::Ref<platform::Image> m_image;

private:
    platform::RectTransform* Rect() const;
};

}  // namespace Quorvin::Tween
