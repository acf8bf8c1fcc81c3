/*
 * The tool is held from drag start to drop, and each update in between compares its tip with the
 * retained canvases. Without a tool or a tip, the update does nothing.
 */
#include "pretend/mechanics/PtdDrawingController.h"

#include <cmath>

#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "platform/RectTransform.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

void PtdDrawingController::RetainComponent(IComponent* comp) {
    if (auto* canvas = dynamic_cast<PtdCanvas*>(comp)) m_canvases.emplace_back(canvas);
}

void PtdDrawingController::BeginInteraction(PtdObject* obj) { m_drawer = obj ? obj->GetPtdComponent<PtdDrawer>() : nullptr; }

void PtdDrawingController::ProcessInteraction(PtdObject*) { m_drawer = nullptr; }

platform::Rect PtdDrawingController::WorldRect(const platform::RectTransform* rt) {
    platform::Rect r = RectTransformExtensions::RectWorldPos(rt);
    const platform::Vector2 s = rt->lossyScale();
    // A mirrored object has a negative scale, and without fabs its size would turn negative. A
    // width of 50 at scale -2 gives 100.
    r.width *= std::fabs(s.x);
    r.height *= std::fabs(s.y);
    return r;
}

void PtdDrawingController::UpdateController(float) {
    PtdDrawer* drawer = m_drawer.get();
    const platform::RectTransform* tip = drawer ? drawer->m_drawArea.get() : nullptr;
    if (!tip) return;
    const platform::Rect tipRect = WorldRect(tip);
    const platform::Vector2 pos = tip->position();
    for (const auto& c : m_canvases) {
        PtdCanvas* canvas = c.get();
        const platform::RectTransform* area = canvas ? canvas->m_canvasArea.get() : nullptr;
        // The whole tip rectangle decides the overlap, but the dot goes to the tip's position,
        // which may itself lie outside the area.
        if (area && RectExt::Intersects(WorldRect(area), tipRect)) canvas->Draw(pos, drawer->m_color);
    }
}

}  // namespace Quorvin::Pretend
