/*
 * Keeps a fixed pool of dot images and shows them one by one as Draw is called. InitComponent
 * fills the pool, Draw takes the slot at m_curIdx and moves the index on, and Reinit hides the
 * dots and rewinds the index without making new ones. Pool size, not m_maxCapacity, bounds the
 * drawing.
 */
#include "pretend/mechanics/PtdCanvas.h"

#include "core/RectTransformExtensions.h"
#include "core/VectorExt.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdCanvas)

namespace RTE = Quorvin::RectTransformExtensions;

void PtdCanvas::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (m_made) return;
    // Set before the setup is checked, so a canvas with a bad setup logs once and a repeated
    // initialisation adds no further dots.
    m_made = true;
    if (!m_reference || !m_canvasArea || m_maxCapacity < 1) {
        platform::Log::Error("drawing canvas " + gameObject()->name() +
                             " needs a dot template, a surface and a capacity of at least 1: it draws nothing");
        return;
    }
    // The template takes the first slot and copies take the rest: a capacity of 5 gives the
    // template and 4 copies.
    CreateRenderer(m_reference.get());
    for (int i = 1; i < m_maxCapacity; ++i) CreateRenderer(nullptr);
}

void PtdCanvas::Reinit() {
    PtdComponentBase::Reinit();
    for (const auto& r : m_renderers)
        if (platform::Image* dot = r.get()) dot->gameObject()->SetActive(false);
    m_curIdx = 0;
}

void PtdCanvas::CreateRenderer(platform::Image* img) {
    platform::Image* tmpl = m_reference.get();
    platform::RectTransform* area = m_canvasArea.get();
    if (!tmpl || !area) return;
    platform::Image* dot = img;
    if (!dot) {
        platform::GameObject* copy =
            platform::Runtime::Current().Instantiate(tmpl->gameObject(), tmpl->gameObject()->parent());
        dot = copy ? copy->GetComponent<platform::Image>() : nullptr;
        // A failed copy leaves the pool one dot shorter; Draw copes because it counts the dots
        // that exist.
        if (!dot) return;
    }
    platform::GameObject* g = dot->gameObject();
    g->SetName(tmpl->gameObject()->name());
    RTE::SetPos(dot->transform(), platform::Vector2{0, 0});
    g->SetParent(area->gameObject(), true);
    g->SetActive(false);
    m_renderers.emplace_back(dot);
}

bool PtdCanvas::CanDraw(platform::Vector2 pos) const {
    for (const auto& r : m_renderers)
        if (const platform::Image* dot = r.get(); dot && Vector2Ext::IsEqual(dot->transform()->position(), pos))
            return false;
    return true;
}

void PtdCanvas::Draw(platform::Vector2 pos, platform::Color color) {
    if (m_renderers.empty() || !CanDraw(pos)) return;
    const int count = static_cast<int>(m_renderers.size());
    int idx = m_curIdx;
    // With 3 dots, the fourth draw finds m_curIdx at 3. Recycling uses slot 0 and leaves the index
    // at 1; otherwise slot 2 is used and the index returns to 3, so later draws keep moving that
    // last dot.
    if (idx >= count) idx = m_isRecycleable ? 0 : count - 1;
    platform::Image* dot = m_renderers[static_cast<std::size_t>(idx)].get();
    // Moved on before the null test, so a destroyed dot does not hold up the ones after it.
    m_curIdx = idx + 1;
    if (!dot) return;
    platform::RectTransform* rt = dot->transform();
    rt->SetPosition(pos);
    RTE::SetSize(rt, m_size);
    dot->color = color;
    dot->gameObject()->SetActive(true);
}

}  // namespace Quorvin::Pretend
