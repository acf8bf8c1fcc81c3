// Tween target on a UI rectangle: anchored position, world rotation about
// the screen axis (read back in whole degrees, 0..360) and local scale.
// The image target shares these reads and writes on the image's own
// rectangle (RectTargetOps).
#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"

namespace Quorvin::Tween {

namespace RectTargetOps {
// A gone rectangle reads nothing and takes no writes.
void Read(const platform::RectTransform* rt, TweenMoveData& data);
void Write(platform::RectTransform* rt, const TweenMoveData& data);
void Read(const platform::RectTransform* rt, TweenRotationData& data);
void Write(platform::RectTransform* rt, const TweenRotationData& data);
void Read(const platform::RectTransform* rt, TweenScaleData& data);
void Write(platform::RectTransform* rt, const TweenScaleData& data);
}  // namespace RectTargetOps

class TargetRectTransform final : public ITweenTarget<TweenMoveData>,
                                  public ITweenTarget<TweenRotationData>,
                                  public ITweenTarget<TweenScaleData> {
public:
    explicit TargetRectTransform(platform::GameObject* go);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;

    platform::Ref<platform::RectTransform> m_rectTransform;
};

}  // namespace Quorvin::Tween
