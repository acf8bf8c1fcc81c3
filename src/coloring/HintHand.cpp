/*
 * Waits for a quiet spell, then loops a small animation until a touch hides it or the hinted
 * action has been done. Update drives it: it looks up the saved state on its first call, retires
 * the hint when ActionDone says so, and otherwise counts idle time and calls Animate. The
 * completion reference selects the tapping animation and takes precedence over the sticker board,
 * in ActionDone and Animate alike.
 */
#include "coloring/HintHand.h"

#include <algorithm>
#include <cmath>

#include "coloring/ColoringCompletion.h"
#include "coloring/ColoringPersister.h"
#include "coloring/StickerBoard.h"
#include "core/PersisterLookup.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

PF_FIELDS(HintHand)

using platform::Vector2;

namespace {
Vector2 Middle(const platform::RectTransform* rt) {
    Vector2 c[4];
    rt->GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}
}  // namespace

bool HintHand::ActionDone() const {
    if (const ColoringCompletion* c = m_completion.get()) return c->Coloured() > 0;
    if (const StickerBoard* b = m_board.get()) return !b->Placements().empty();
    return true;  // nothing to show
}

void HintHand::Show(bool on) {
    m_showing = on;
    for (platform::Image* img : {m_hand.get(), m_spot.get()})
        if (img) img->gameObject()->SetActive(on);
}

void HintHand::Update(float dt) {
    if (!m_ready) {
        m_ready = true;
        m_persister = Quorvin::Serialization::FindPersister<ColoringPersister>(Quorvin::Core::QuorEngine::Instance());
        // Without a persister the hint counts as done, so it stays hidden.
        m_done = !m_persister || m_persister->IsHintDone(m_hint);
        Show(false);
    }
    if (m_done) return;
    // Tested before touches, so the hint is retired even while the finger that did the action is
    // still down.
    if (ActionDone()) {
        m_done = true;
        if (ColoringPersister* p = m_persister.get()) p->SetHintDone(m_hint);
        Show(false);
        return;
    }
    if (platform::Input::touchCount() > 0) {
        // The quiet spell starts over, while m_done stays false, so the hand can return.
        m_idle = 0;
        if (m_showing) Show(false);
        return;
    }
    m_idle += dt;
    if (m_idle < m_idleSeconds) return;
    if (!m_showing) {
        // Each appearance starts at the beginning of a cycle.
        m_time = 0;
        Show(true);
    }
    m_time += dt;
    Animate();
}

// When there is nothing to point at it hides the hand but leaves m_idle alone, so the next Update
// without a touch shows it and tries again.
void HintHand::Animate() {
    platform::Image* hand = m_hand.get();
    platform::Image* spot = m_spot.get();
    if (!hand) return;
    platform::RectTransform* handRt = hand->transform();
    if (const ColoringCompletion* c = m_completion.get()) {
        Vector2 at;
        if (!c->LargestRegionOnScreen(at)) return Show(false);
        // Down onto the spot at mid-cycle, and up again; the spot shimmers at the tap.
        const float t = std::fmod(m_time, kTapCycle) / kTapCycle;
        const float lift = std::fabs(t - 0.5f) * 2;
        handRt->SetPosition(at + Vector2{0, -60 * lift * lift});
        // lift falls from 1 to 0 at mid-cycle and rises again. The hand shrinks only while lift is
        // below 0.25: at 0.125 its scale is 0.94, at 0 it is 0.88.
        const float press = 1 - 0.12f * std::max(0.0f, 1 - lift * 4);
        handRt->SetLocalScale({press, press, 1});
        if (spot) {
            spot->transform()->SetPosition(at);
            const float glow = std::max(0.0f, 1 - lift * 2);
            spot->color.a = 0.75f * glow;
            const float s = 0.6f + 0.8f * (1 - lift);
            spot->transform()->SetLocalScale({s, s, 1});
        }
        return;
    }
    const StickerBoard* b = m_board.get();
    const platform::RectTransform* picture = b ? b->m_picture.get() : nullptr;
    const platform::Image* source = b && !b->m_sources.empty() ? b->m_sources.front().get() : nullptr;
    if (!picture || !source) return Show(false);
    // From the first tray sticker up onto the picture, then a rest.
    const Vector2 from = Middle(source->transform()), to = Middle(picture);
    const float t = std::fmod(m_time, kDragCycle) / kDragCycle;
    // The drag runs from 0.15 to 0.75 of the cycle, that is from 0.3 to 1.5 seconds, and the clamp
    // holds the hand still outside that. At t = 0.45, k and ease are both 0.5, halfway along; the
    // cubic makes the start and stop gentle.
    const float k = std::clamp((t - 0.15f) / 0.6f, 0.0f, 1.0f);
    const float ease = k * k * (3 - 2 * k);
    const Vector2 at = Vector2::Lerp(from, to, ease);
    handRt->SetPosition(at);
    handRt->SetLocalScale({1, 1, 1});
    if (spot) {
        spot->sprite = source->sprite;
        spot->transform()->SetPosition(at);
        // The carried sticker is hidden before the drag begins and again from 1.8 seconds, so the
        // jump back to the tray is not seen with it.
        spot->color.a = t < 0.15f || t > 0.9f ? 0.0f : 0.7f;
    }
}

}  // namespace Puddlefern::Coloring
