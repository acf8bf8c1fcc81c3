/*
 * Uses the tween machinery as a clock: the nodes only measure clip durations, and the buffer's
 * CurIdx selects the sprite to show. Setup has to come before Play, which does nothing until then.
 */
#include "tween/TweenSpriteAnim.h"

#include "core/ImageExtensions.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenSpriteAnim)

void TweenSpriteAnim::Setup() {
    platform::GameObject* go = TweenObject();
    m_image = go ? go->GetComponent<platform::Image>() : nullptr;
    // A missing image is only logged; the tween is still made, and SetTargetData then ignores its
    // writes.
    if (!m_image) platform::Log::Error(platform::ToString(this) + ": no image to animate");
    m_tween = std::make_unique<CTween<TweenAnimData>>(static_cast<ITweenTarget<TweenAnimData>*>(this), m_tweenData.m_id);
}

void TweenSpriteAnim::Play() {
    if (!IsSetUp()) return;
    std::vector<TweenLerpData> nodes;
    nodes.reserve(m_clips.size());
    // The 0 to 1 range is a placeholder; only the duration matters, and the zero delay lets clips
    // follow without a pause.
    for (const SpriteAnimData& clip : m_clips) nodes.emplace_back(0.0f, 1.0f, clip.m_duration, 0.0f);
    m_tween->Play(std::move(nodes), m_loopData);
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    data.TargetData = {0.0f};
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    platform::Image* img = m_image.get();
    const int idx = data.CurIdx;
    if (!img || idx < 0 || idx >= static_cast<int>(m_clips.size())) return;
    const SpriteAnimData& clip = m_clips[static_cast<size_t>(idx)];
    img->sprite = clip.m_sprite;
    if (clip.m_maxSize > 0.0f) Quorvin::ImageExtensions::SetMaxSize(img, clip.m_maxSize);
    // Positions may be fewer than clips: with three clips and two positions, the third clip leaves
    // the image where it was.
    if (idx < static_cast<int>(m_clipPositions.size()))
        Quorvin::RectTransformExtensions::SetPos(img->transform(), m_clipPositions[static_cast<size_t>(idx)]);
}

}  // namespace Quorvin::Tween
