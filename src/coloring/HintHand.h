// A friendly hand that shows a child who cannot read what to do. After a
// few seconds without a touch it taps the largest region of an untouched
// picture on the colouring screen (the spot shimmers), or drags a sticker
// from the tray onto the picture in the play scene. It goes away at the
// first touch and comes back after the next quiet spell, until the child
// has done it once: then never again (kept in the colouring state).
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

class ColoringCompletion;
class ColoringPersister;
class StickerBoard;

class HintHand : public platform::Component {
    PF_COMPONENT(HintHand)
public:
    template <class V>
    void Fields(V& v) {
        v("m_hint", m_hint);
        v("m_hand", m_hand);
        v("m_spot", m_spot);
        v("m_completion", m_completion);
        v("m_board", m_board);
        v("m_idleSeconds", m_idleSeconds);
    }
    std::string m_hint;                              // its name in the colouring state: "fill" or "sticker"
    platform::Ref<platform::Image> m_hand;           // the hand; its tip is the top of its rectangle's middle
    platform::Ref<platform::Image> m_spot;           // under the hand: the shimmer, or the carried sticker
    platform::Ref<ColoringCompletion> m_completion;  // tapping: the picture being coloured
    platform::Ref<StickerBoard> m_board;             // dragging: the stickers
    float m_idleSeconds = 2;

    static constexpr float kTapCycle = 1.2f;
    static constexpr float kDragCycle = 2.0f;

    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    bool IsShowing() const { return m_showing; }

private:
    // True once the child has done what the hint shows.
    bool ActionDone() const;
    void Show(bool on);
    void Animate();

    bool m_ready = false;
    bool m_done = false;
    bool m_showing = false;
    float m_idle = 0;
    float m_time = 0;
    platform::Ref<ColoringPersister> m_persister;
};

}  // namespace Puddlefern::Coloring
