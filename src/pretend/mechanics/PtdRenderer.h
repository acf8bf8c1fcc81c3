// Stamps: each tap on the object places a copy of an image where the finger
// touched, under a parent area; a flush event hides them all for reuse. At
// most kMaxStamps exist; beyond that the oldest stamp on show is moved.
#pragma once

#include <deque>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/CloneableEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdRenderer : public PtdComponentActive {
    PF_COMPONENT(PtdRenderer)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_reference", m_reference);
        v("m_parentArea", m_parentArea);
        v("m_flushEvs", m_flushEvs);
        v("m_hasRenderedEv", m_hasRenderedEv);
        v("m_onRenderedEv", m_onRenderedEv);
    }
    platform::Ref<platform::Image> m_reference;           // the template, hidden, used as the first stamp
    platform::Ref<platform::RectTransform> m_parentArea;  // where stamps are placed
    std::vector<RendererEv> m_flushEvs;                   // events that clear every stamp
    bool m_hasRenderedEv = false;
    BaseSenderEv m_onRenderedEv;  // sent after each stamp

    static constexpr std::size_t kMaxStamps = 200;

    // Activity; taps on the object's shared gesture handler; the template hidden.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Activity back to its start; no stamp on show.
    void Reinit() override;
    // The standard receive pattern over the flush events.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // A stamp at the tap's screen position (ignored while inactive).
    void OnTap(platform::Vector2 screenPos);
    // Every stamp on show is hidden and free again.
    void Flush();

    std::size_t FreeCount() const { return m_renderers.size(); }
    std::size_t ShowingCount() const { return m_showings.size(); }

private:
    platform::Image* NewStamp();

    std::vector<platform::Ref<platform::Image>> m_renderers;  // free stamps (a stack)
    std::deque<platform::Ref<platform::Image>> m_showings;    // on show, oldest first
    bool m_templateTaken = false;
};

}  // namespace Quorvin::Pretend
