// AspectLayout: places its rectangle by the shape of its parent. It holds a
// list of placements, each for parents up to a width/height ratio, and
// applies the first that fits whenever the parent's size (or, for a filling
// placement, its own scale) changes: on a resize, a rotation or a new parent.
// The runtime runs it with the root canvases' layout, parents before children,
// whenever a rectangle or the tree changed (placements changed by code are
// applied with ApplyLayout).
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class RectTransform;

struct AspectPlacement {
    enum Fit { None = 0, Contain = 1, Cover = 2, Fill = 3 };

    // For parents whose width / height is at most this.
    float m_maxAspect = 1e9f;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_pos{0, 0};
    Vector2 m_size{100, 100};
    float m_scale = 1;
    // None: the placement as given, at m_scale.
    // Contain: m_size scaled uniformly to fit inside the parent, times m_scale.
    // Cover: m_size scaled uniformly to cover the parent (keeps a picture's aspect).
    // Fill: centred, sized so that at its own scale (set by others) it covers
    // the parent exactly; the scale is left alone.
    int m_fit = None;

    template <class V>
    void Fields(V& v) {
        v("maxAspect", m_maxAspect);
        v("anchorMin", m_anchorMin);
        v("anchorMax", m_anchorMax);
        v("pivot", m_pivot);
        v("pos", m_pos);
        v("size", m_size);
        v("scale", m_scale);
        v("fit", m_fit);
    }
};

class AspectLayout : public Component {
    PF_COMPONENT(AspectLayout)
public:
    template <class V>
    void Fields(V& v) {
        v("m_placements", m_placements);
    }
    std::vector<AspectPlacement> m_placements;

    void Awake() override { ApplyLayout(); }
    // Applies the placement for the parent's present shape when something it
    // depends on changed since the last time; true when it wrote.
    bool ApplyLayout();
    // The placement chosen last (-1 before the first).
    int ChosenPlacement() const { return m_chosen; }
    // The placement for a parent of that width / height.
    int PlacementFor(float aspect) const;

    // Runs every AspectLayout below `root` (itself included, inactive ones
    // too), parents first.
    static void LayoutTree(GameObject* root);

private:
    const GameObject* m_lastParent = nullptr;
    Vector2 m_lastParentSize{-1, -1};
    float m_lastScale = 0;
    int m_chosen = -1;
};

}  // namespace platform
