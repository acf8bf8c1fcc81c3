// The runtime's screen size and the root canvases laid out to it.
#include "platform/Runtime.h"

#include "platform/AspectLayout.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace platform {

int Screen::width() { return static_cast<int>(Runtime::Current().ScreenSize().x); }
int Screen::height() { return static_cast<int>(Runtime::Current().ScreenSize().y); }

void Runtime::SetScreenSize(Vector2 size) {
    if (size == m_screen) return;
    m_screen = size;
    LayoutRootCanvases();
}

void Runtime::LayoutRootCanvases() {
    // Every root canvas, wherever it sits: one held by a plain object (a
    // system's prompt, say) is a screen overlay all the same.
    std::vector<GameObject*>& roots = m_rootCanvases;
    roots.clear();
    for (Scene* sc : {m_persistent.get(), m_active.get()}) {
        if (!sc) continue;
        for (const auto& r : sc->roots())
            r->Walk(true, [&](const GameObject* g) {
                if (g->GetComponent<Canvas>()) {
                    roots.push_back(const_cast<GameObject*>(g));
                    return false;  // canvases below belong to this one
                }
                return true;
            });
    }
    for (GameObject* r : roots) {
        auto* canvas = r->GetComponent<Canvas>();
        auto* scaler = r->GetComponent<CanvasScaler>();
        float s = scaler ? scaler->ComputeScaleFactor(m_screen) : 1.0f;
        if (!(s > 0)) s = 1.0f;
        canvas->m_scaleFactor = s;
        RectTransform* rt = r->transform();
        Vector2 size = m_screen / s;
        // Only write on change: every write bumps the layout version.
        if (rt->anchorMin() != Vector2{0, 0}) rt->SetAnchorMin({0, 0});
        if (rt->anchorMax() != Vector2{0, 0}) rt->SetAnchorMax({0, 0});
        if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
        if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
        if (rt->anchoredPosition() != m_screen / 2) rt->SetAnchoredPosition(m_screen / 2);
        if (rt->localScale() != Vector3{s, s, 1}) rt->SetLocalScale({s, s, 1});
        if (rt->localEulerAngles() != Vector3{}) rt->SetLocalEulerAngles({});
    }
    // Then the placements that follow their parent's shape, top down; not
    // one of them has anything to do while no rectangle or object changed.
    if (RectTransform::LayoutVersion() == m_laidOutVersion) return;
    for (GameObject* r : roots) AspectLayout::LayoutTree(r);
    m_laidOutVersion = RectTransform::LayoutVersion();
}

}  // namespace platform
