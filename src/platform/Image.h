// Image: draws a sprite stretched over its rectangle (or fitted, keeping the
// sprite's aspect, or sliced: corners kept, edges and middle stretched),
// tinted by its colour; without a sprite a flat quad of its colour.
#pragma once

#include <memory>

#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"

namespace platform {

class Image : public Graphic {
    PF_COMPONENT(Image)
public:
    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("preserveAspect", preserveAspect);
        v("borderMin", borderMin);
        v("borderMax", borderMax);
    }
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    // Sliced drawing: the sprite's border in pixels, left and bottom, right
    // and top, drawn at one unit a pixel (less when the rectangle is smaller).
    // All zero: stretched whole.
    Vector2 borderMin{0, 0};
    Vector2 borderMax{0, 0};

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void Populate(DrawList& list, float alpha, bool clipped, Rect clip) override;

private:
    void PopulateSliced(DrawList& list, const Affine2& m, Rect r, float alpha, bool clipped, Rect clip) const;
};

}  // namespace platform
