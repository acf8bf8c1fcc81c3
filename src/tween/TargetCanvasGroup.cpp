/*
 * Gives fade tweens the alpha of a canvas group. The constructor finds or adds the group once, and
 * each read or write then fetches it from the stored reference and does nothing when it is gone.
 */
#include "tween/TargetCanvasGroup.h"

namespace Quorvin::Tween {

TargetCanvasGroup::TargetCanvasGroup(platform::GameObject* go) {
    if (!go) return;
    platform::CanvasGroup* group = go->GetComponent<platform::CanvasGroup>();
    if (!group) group = go->AddComponent<platform::CanvasGroup>();
    m_canvasGroup = group;
}

TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
    if (platform::CanvasGroup* g = m_canvasGroup.get()) data.TargetData = {g->alpha};
    return data;
}

void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
    platform::CanvasGroup* g = m_canvasGroup.get();
    // An empty buffer has to stop here because element 0 is read next.
    if (!g || data.TargetData.empty()) return;
    const float alpha = data.TargetData[0];
    g->interactable = alpha >= 1.0f;
    g->blocksRaycasts = alpha >= 1.0f;
    g->alpha = alpha;
}

}  // namespace Quorvin::Tween
