// Image: draws a sprite stretched over its rectangle (or fitted, keeping the
// sprite's aspect), tinted by its colour; without a sprite a flat quad of
// its colour.
#pragma once

#include <memory>

#include "platform/Graphic.h"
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
    }
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    void Populate(DrawList& list, float alpha, bool clipped, Rect clip) override;
};

}  // namespace platform
