/*
 * Turns an image's rectangle into quads on the draw list, with corners taken from local to world
 * space. Populate settles the rectangle first, shrinking it to the sprite's shape if asked, then
 * adds one quad or hands over to PopulateSliced, which adds up to nine. Every quad carries the
 * clip and the image's colour, its alpha scaled by the caller's.
 */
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
    // Bringing both anchors together makes the size delta the full size, instead of an amount
    // added to a stretched span.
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
            // The smaller ratio fits both sides: a 50x50 sprite in 100x50 gives min(2, 1) = 1, and
            // a pivot of 0.5 then shifts it 25 to the right.
            float scale = std::min(r.width / s.x, r.height / s.y);
            Vector2 fit{s.x * scale, s.y * scale};
            // Keeps the sprite on the rectangle's pivot, like the engine.
            Vector2 pivot = rt->pivot();
            r = Rect{r.x + (r.width - fit.x) * pivot.x, r.y + (r.height - fit.y) * pivot.y, fit.x, fit.y};
        }
    }
    Affine2 m = rt->LocalToWorld();
    const bool sliced = borderMin.x > 0 || borderMin.y > 0 || borderMax.x > 0 || borderMax.y > 0;
    if (sliced && sprite && sprite->texture()) {
        PopulateSliced(list, m, r, alpha, clipped, clip);
        return;
    }
    DrawQuad q;
    q.corners[0] = m.Apply({r.x, r.y});
    q.corners[1] = m.Apply({r.x, r.y + r.height});
    q.corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    q.corners[3] = m.Apply({r.x + r.width, r.y});
    if (sprite && sprite->texture()) {
        q.texture = sprite->texture().get();
        q.uv = sprite->UvRect();
    } else if (sprite) {
        // A sprite whose texture is absent draws nothing; only an image with no sprite becomes a
        // flat quad.
        return;
    }
    q.color = color;
    q.color.a *= alpha;
    q.clipped = clipped;
    q.clip = clip;
    list.quads.push_back(q);
}

void Image::PopulateSliced(DrawList& list, const Affine2& m, Rect r, float alpha, bool clipped, Rect clip) const {
    const Rect uv = sprite->UvRect();
    const Vector2 px = sprite->rect().size();
    if (px.x <= 0 || px.y <= 0) return;
    // Borders shrink together when the rectangle is smaller than both of them.
    float k = 1;
    // Borders of 10 and 30 in a width of 20 give k = 0.5, so they take 5 and 15 and the middle
    // column is empty.
    if (borderMin.x + borderMax.x > r.width) k = std::min(k, r.width / (borderMin.x + borderMax.x));
    if (borderMin.y + borderMax.y > r.height) k = std::min(k, r.height / (borderMin.y + borderMax.y));
    const float xs[4] = {r.x, r.x + borderMin.x * k, r.x + r.width - borderMax.x * k, r.x + r.width};
    const float ys[4] = {r.y, r.y + borderMin.y * k, r.y + r.height - borderMax.y * k, r.y + r.height};
    // Texture cuts ignore k, so a shrunk border still shows all its pixels: a border of 10 on a
    // 100-pixel sprite cuts at a tenth.
    const float us[4] = {uv.x, uv.x + uv.width * borderMin.x / px.x, uv.x + uv.width * (1 - borderMax.x / px.x),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * borderMin.y / px.y, uv.y + uv.height * (1 - borderMax.y / px.y),
                         uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves out cells without area, such as the column of a zero border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            DrawQuad q;
            q.corners[0] = m.Apply({xs[i], ys[j]});
            q.corners[1] = m.Apply({xs[i], ys[j + 1]});
            q.corners[2] = m.Apply({xs[i + 1], ys[j + 1]});
            q.corners[3] = m.Apply({xs[i + 1], ys[j]});
            q.texture = sprite->texture().get();
            q.uv = Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            q.color = color;
            q.color.a *= alpha;
            q.clipped = clipped;
            q.clip = clip;
            list.quads.push_back(q);
        }
}

}  // namespace platform
