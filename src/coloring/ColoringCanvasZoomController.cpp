/*
 * Polls the touches each frame and scales the canvas area about the point between two fingers. The
 * frame in which either finger lands records the pivot, finger distance and scale; later moves
 * work from these starting values, so rounding does not pile up from step to step. The new size
 * goes into the shared size data, which the move controller's clamp reads.
 */
#include "coloring/ColoringCanvasZoomController.h"

#include <cmath>
#include <limits>

#include "coloring/ColoringCanvasMoveController.h"
#include "coloring/ColoringCanvasSizeData.h"
#include "coloring/ColoringLevel.h"
#include "platform/Input.h"

namespace Puddlefern::Coloring {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

namespace {
float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void ColoringCanvasZoomController::InitZoomController(ColoringLevel* controller) {
    m_controller = controller;
    m_mainCanvas = controller ? controller->MainCanvas() : nullptr;
}

void ColoringCanvasZoomController::UpdateZoomController(float) {
    ColoringLevel* level = m_controller.get();
    platform::RectTransform* canvas = m_mainCanvas.get();
    if (!level || !canvas) return;
    ColoringCanvasSizeData* size = level->GetMainCanvasSize();
    if (!size) return;
    const int count = Input::touchCount();
    if (count == 2 && !m_ignore) {
        platform::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
        if (t0.phase == TouchPhase::Began || t1.phase == TouchPhase::Began) {
            Vector2 p0, p1;
            canvas->ScreenPointToLocal(t0.position, p0);
            canvas->ScreenPointToLocal(t1.position, p1);
            const float hh = size->screen_halfh;
            if (p0.y > hh || p0.y < -hh || p1.y > hh || p1.y < -hh) {
                // A finger landing above or below the visible area disqualifies the whole gesture:
                // m_ignore holds until no touch is left, and the pinch flag is not raised here.
                m_ignore = true;
                return;
            }
            Vector2 c{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
            // Turns the centre into a pivot fraction: with screen_w 1000 and screen_halfw 500, a
            // local x of 250 gives 0.75.
            m_anchoredPos = {(c.x + size->screen_halfw) / size->screen_w, (c.y + size->screen_halfh) / size->screen_h};
            m_initialFingersDistance = Distance(t0.position, t1.position);
            platform::Vector3 s = canvas->localScale();
            m_initialScale = {s.x, s.y};
            m_lastCentre = (t0.position + t1.position) * 0.5f;
        } else if (t0.phase == TouchPhase::Moved || t1.phase == TouchPhase::Moved) {
            // Fingers that began on one spot give no ratio: skip the step
            // rather than scale the picture to nothing or to infinity.
            const float ratio = m_initialFingersDistance >= 1 ? Distance(t0.position, t1.position) / m_initialFingersDistance
                                                              : std::numeric_limits<float>::quiet_NaN();
            Vector2 s{m_initialScale.x * ratio, m_initialScale.y * ratio};
            if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
                // The return skips the call at the end of the branch, so the flag is raised here
                // too.
                level->IsPinch(true);
                return;
            }
            if (s.x < 1)
                s = {1, 1};
            else if (s.x > m_maxScale)
                s = {m_maxScale, m_maxScale};
            // The order matters: SetPivot offsets by the size before this step, ResetPivot by the
            // size after it, so Resize must come between them. From position 0, width 1000 and
            // scale 1, pivot 0.75 moves the position to 250; at scale 2 the reset takes off 500,
            // giving -250, and the point at local 250 is still drawn at 250.
            SetPivot(m_anchoredPos);
            canvas->SetLocalScale({s.x, s.y, 1});
            Vector2 pos = canvas->anchoredPosition();
            size->Resize(pos.x, pos.y, size->screen_w * s.x, size->screen_h * s.y);
            ResetPivot();
            level->OnScale(s);
            // With a brush one finger draws, so two fingers pan as well as pinch.
            const Vector2 centre = (t0.position + t1.position) * 0.5f;
            // Panning waits until the pivot is back in the middle, because Move takes the anchored
            // position as the area's centre.
            if (level->GetSelectedTool() != ColoringTool::Fill)
                if (ColoringCanvasMoveController* move = level->m_canvasMoveController.get())
                    move->PanBy(m_lastCentre, centre);
            m_lastCentre = centre;
        }
        level->IsPinch(true);
    } else if (count == 0) {
        // Cleared only at zero touches: one finger left over from a pinch reaches neither branch,
        // so it cannot start panning.
        level->IsPinch(false);
        m_ignore = false;
    }
}

void ColoringCanvasZoomController::SetPivot(Vector2 target) {
    platform::RectTransform* canvas = m_mainCanvas.get();
    ColoringLevel* level = m_controller.get();
    ColoringCanvasSizeData* size = level ? level->GetMainCanvasSize() : nullptr;
    if (!canvas || !size) return;
    Vector2 pivot = canvas->pivot();
    Vector2 delta{(pivot.x - target.x) * size->m_w, (pivot.y - target.y) * size->m_h};
    canvas->SetPivot(target);
    Vector2 pos = canvas->anchoredPosition();
    canvas->SetAnchoredPosition({pos.x - delta.x, pos.y - delta.y});
}

}  // namespace Puddlefern::Coloring
