// Scene component: a frame animation on an image. Each clip is one node of
// its duration; the component is its own tween target and, on every write,
// shows the clip of the running node (and moves the image to that clip's
// position when one is given). Clips follow one another and loop as set;
// with yoyo the end clips show twice at each turn.
#pragma once

#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"
#include "tween/LoopData.h"
#include "tween/SpriteAnimData.h"
#include "tween/TweenComponent.h"

namespace Quorvin::Tween {

class TweenSpriteAnim : public TweenComponent<CTween<TweenAnimData>>, public ITweenTarget<TweenAnimData> {
    PF_COMPONENT(TweenSpriteAnim)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_clips", m_clips);
        v("m_clipPositions", m_clipPositions);
        v("m_loopData", m_loopData);
    }

    // Finds the image on the tween object and makes a new idle tween.
    void Setup() override;
    void Play() override;
    // Stop, then Play.
    void Replay();

    // The blend value is not used: reads give [0].
    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    // Shows the clip of data.CurIdx.
    void SetTargetData(const TweenAnimData& data) override;

    std::vector<SpriteAnimData> m_clips;
    std::vector<platform::Vector2> m_clipPositions;
    LoopData m_loopData;
    platform::Ref<platform::Image> m_image;  // found by Setup
};

}  // namespace Quorvin::Tween
