/*
 * Serves taps from a pool of images split between a free stack and a queue of those on show. OnTap
 * takes an image through NewStamp and queues it; Flush hides the queued ones and returns them to
 * the stack. The template itself is the first free image, and copies are made only when the stack
 * runs out.
 */
#include "pretend/mechanics/PtdRenderer.h"

#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "pretend/objects/PtdObject.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdRenderer)

void PtdRenderer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        if (UI::CGestureHandler* g = owner->Gestures()) {
            g->SetTappable();
            g->OnTapListeners += UI::OnTap::Bind<&PtdRenderer::OnTap>(this);
        }
    }
    // The flag keeps a repeated initialisation from putting the template on the free stack twice,
    // which would hand out one image for two stamps.
    if (platform::Image* tmpl = m_reference.get(); tmpl && !m_templateTaken) {
        m_templateTaken = true;
        tmpl->gameObject()->SetActive(false);
        m_renderers.emplace_back(tmpl);
    }
}

void PtdRenderer::Reinit() {
    PtdComponentActive::Reinit();
    Flush();
}

bool PtdRenderer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_flushEvs, [&](const RendererEv&) { Flush(); });
}

platform::Image* PtdRenderer::NewStamp() {
    while (!m_renderers.empty()) {
        platform::Image* free = m_renderers.back().get();
        m_renderers.pop_back();
        if (free) return free;
    }
    // Destroyed images must not count towards the limit, and the front entry taken below has to be
    // alive.
    std::erase_if(m_showings, [](const platform::Ref<platform::Image>& s) { return !s; });
    // With 200 on show, the next tap takes the front image; OnTap queues it again at the back, as
    // the newest.
    if (m_showings.size() >= kMaxStamps) {
        platform::Image* oldest = m_showings.front().get();
        m_showings.pop_front();
        return oldest;
    }
    platform::Image* tmpl = m_reference.get();
    if (!tmpl) return nullptr;
    platform::GameObject* copy = platform::Runtime::Current().Instantiate(tmpl->gameObject(), tmpl->gameObject()->parent());
    if (!copy) return nullptr;
    copy->SetName("renderer");
    return copy->GetComponent<platform::Image>();
}

void PtdRenderer::OnTap(platform::Vector2 screenPos) {
    if (!IsActive()) return;
    platform::Image* stamp = NewStamp();
    if (!stamp) return;
    m_showings.emplace_back(stamp);
    platform::RectTransform* rt = stamp->transform();
    rt->SetPosition(screenPos);
    // Reparenting comes after placing and keeps the world position, so the stamp stays under the
    // finger.
    if (platform::RectTransform* area = m_parentArea.get()) rt->SetParent(area, true);
    RectTransformExtensions::SetDefaultScale(rt);
    stamp->gameObject()->SetActive(true);
    if (m_hasRenderedEv) BroadcastEvent(m_onRenderedEv);
}

void PtdRenderer::Flush() {
    // Emptying from the back leaves the oldest on top of the stack: A, B, C on show are pushed as
    // C, B, A, and A is reused first.
    while (!m_showings.empty()) {
        platform::Image* s = m_showings.back().get();
        m_showings.pop_back();
        if (!s) continue;
        s->gameObject()->SetActive(false);
        m_renderers.emplace_back(s);
    }
}

}  // namespace Quorvin::Pretend
