/*
 * Walks the active objects under each root canvas depth first and hands their enabled graphics to
 * a callback with the accumulated alpha, clip and sort order. CollectRootCanvases finds the
 * canvases, ForEachGraphicInDrawOrder sorts them and seeds the alpha, and Visit recurses. Visit
 * takes its state by value, so what one branch adds does not reach its siblings. The canvas list
 * holds plain pointers, so the callback must not destroy a canvas during the walk.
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

// Gives the upright box around the four corners, so a rotated mask clips to a larger area than its
// own shape.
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

// Rectangles that do not meet give a zero size, not a negative one: x ranges 0 to 10 and 20 to 30
// give x 20 and width max(0, 10 - 20) = 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(GameObject* g, GraphicVisit state, GraphicVisitor fn, void* context) {
    if (!g->activeSelf()) return;
    g->ForEachComponent<CanvasGroup>([&](CanvasGroup* cg) {
        if (cg->enabled()) state.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
    });
    // Copied after the groups and before the masks: an object's own group fades its graphics,
    // while its own mask clips only its children.
    GraphicVisit own = state;
    bool masks = false, show = true;
    g->ForEachComponent<Mask>([&](Mask* m) {
        if (!m->enabled()) return;
        masks = true;
        if (!m->showMaskGraphic) show = false;
    });
    g->ForEachComponent<Graphic>([&](Graphic* gr) {
        if (!gr->enabled()) return;
        own.graphic = gr;
        own.drawn = show;
        fn(context, own);
    });
    if (masks) {
        Rect r = ScreenBounds(g->transform());
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (int i = 0; i < g->childCount(); ++i) Visit(g->GetChild(i), state, fn, context);
}

void CollectRootCanvases(GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeSelf()) return;
    // A disabled canvas does not end the search, so an enabled one below it is still collected as
    // a root.
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;  // canvases below belong to this one
    }
    for (int i = 0; i < g->childCount(); ++i) CollectRootCanvases(g->GetChild(i), out);
}

}  // namespace

void ForEachGraphicInDrawOrder(Runtime& runtime, GraphicVisitor fn, void* context) {
    // The list of root canvases is kept between walks so a walk allocates
    // nothing; a walk started from inside another uses a list of its own.
    static thread_local std::vector<Canvas*> kept;
    static thread_local bool walking = false;
    std::vector<Canvas*> own;
    std::vector<Canvas*>& canvases = walking ? own : kept;
    const bool outer = !walking;
    walking = true;
    canvases.clear();
    for (Scene* s : {runtime.ActiveScene(), runtime.PersistentScene()})
        if (s)
            for (const auto& r : s->roots()) CollectRootCanvases(r.get(), canvases);
    // A stable insertion sort: a handful of canvases, and no buffer to allocate.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    // Equal orders stay as found: 5 and 0 in the active scene with 5 in the persistent one are
    // walked as 0, active 5, persistent 5.
    for (Canvas* c : canvases) {
        GraphicVisit state;
        state.sortingOrder = c->sortingOrder;
        // Groups above the canvas still count.
        for (GameObject* p = c->gameObject()->parent(); p; p = p->parent())
            p->ForEachComponent<CanvasGroup>([&](CanvasGroup* cg) {
                if (cg->enabled()) state.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
            });
        // Starts at the canvas's own object, whose groups the loop above leaves out, so none is
        // multiplied in twice.
        Visit(c->gameObject(), state, fn, context);
    }
    if (outer) walking = false;
}

}  // namespace platform
