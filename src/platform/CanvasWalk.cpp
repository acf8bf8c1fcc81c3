/*
 * Gathers the root canvases into one list, sorts it, then walks each canvas's tree depth first,
 * parents before children. The inherited state travels by value, so what one branch adds to alpha
 * or clip never reaches its siblings. A nested canvas is walked like any other object and keeps
 * the root's sort order.
 */
#include "platform/CanvasWalk.h"

#include <algorithm>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// Takes the box around all four corners, so a rotated rectangle gives a larger upright one.
Rect ScreenBounds(const RectTransform* rt) {
    Vector2 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
    // start at 20 with width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(GameObject* g, GraphicVisit state, const std::function<void(const GraphicVisit&)>& fn) {
    // An inactive object hides its whole subtree, which is why checking activeSelf on the way down
    // is enough.
    if (!g->activeSelf()) return;
    for (auto* cg : g->GetComponents<CanvasGroup>())
        if (cg->enabled()) state.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
    // Copied before this object's mask is added to the clip, so a mask limits its descendants but
    // not its own graphics.
    GraphicVisit own = state;
    bool masks = false;
    for (auto* m : g->GetComponents<Mask>())
        if (m->enabled()) masks = true;
    bool show = true;
    for (auto* m : g->GetComponents<Mask>())
        if (m->enabled() && !m->showMaskGraphic) show = false;
    for (auto* gr : g->GetComponents<Graphic>()) {
        if (!gr->enabled()) continue;
        own.graphic = gr;
        own.drawn = show;
        fn(own);
    }
    if (masks) {
        Rect r = ScreenBounds(g->transform());
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (int i = 0; i < g->childCount(); ++i) Visit(g->GetChild(i), state, fn);
}

void CollectRootCanvases(GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeSelf()) return;
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
        // A disabled canvas doesn't stop the search, so an enabled one below it can be collected
        // as a root.
        out.push_back(c);
        return;  // canvases below belong to this one
    }
    for (int i = 0; i < g->childCount(); ++i) CollectRootCanvases(g->GetChild(i), out);
}

}  // namespace

void ForEachGraphicInDrawOrder(Runtime& runtime, const std::function<void(const GraphicVisit&)>& fn) {
    std::vector<Canvas*> canvases;
    for (Scene* s : {runtime.ActiveScene(), runtime.PersistentScene()})
        if (s)
            for (const auto& r : s->roots()) CollectRootCanvases(r.get(), canvases);
    // Stability matters for equal sort orders: the active scene's canvases stay before the
    // persistent scene's.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        GraphicVisit state;
        state.sortingOrder = c->sortingOrder;
        // Groups above the canvas still count.
        for (GameObject* p = c->gameObject()->parent(); p; p = p->parent())
            for (auto* cg : p->GetComponents<CanvasGroup>())
                if (cg->enabled()) state.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
        Visit(c->gameObject(), state, fn);
    }
}

}  // namespace platform
