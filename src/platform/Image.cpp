#include "platform/Image.h"

#include <algorithm>

#include "platform/FieldTypes.h"
#include "platform/RectTransform.h"

namespace platform {

PF_FIELDS(Image)

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = transform();
    Vector2 size = sprite->rect().size();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

void Image::Populate(DrawList& list, float alpha, bool clipped, Rect clip) {
    RectTransform* rt = transform();
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    if (preserveAspect && sprite) {
        Vector2 s = sprite->rect().size();
        if (s.x > 0 && s.y > 0) {
            float scale = std::min(r.width / s.x, r.height / s.y);
            Vector2 fit{s.x * scale, s.y * scale};
            // Keeps the sprite on the rectangle's pivot, like the engine.
            Vector2 pivot = rt->pivot();
            r = Rect{r.x + (r.width - fit.x) * pivot.x, r.y + (r.height - fit.y) * pivot.y, fit.x, fit.y};
        }
    }
    DrawQuad q;
    Affine2 m = rt->LocalToWorld();
    q.corners[0] = m.Apply({r.x, r.y});
    q.corners[1] = m.Apply({r.x, r.y + r.height});
    q.corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    q.corners[3] = m.Apply({r.x + r.width, r.y});
    if (sprite && sprite->texture()) {
        q.texture = sprite->texture().get();
        q.uv = sprite->UvRect();
    } else if (sprite) {
        return;
    }
    q.color = color;
    q.color.a *= alpha;
    q.clipped = clipped;
    q.clip = clip;
    list.quads.push_back(q);
}

}  // namespace platform
