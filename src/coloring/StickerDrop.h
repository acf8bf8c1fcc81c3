// Where a sticker let go in the play scene ends: on the picture when it
// overlaps the picture as drawn and the finger is not over the tray, back in
// the tray otherwise. A sticker that stays is pulled inside the picture so
// that the child can always see and reach it again.
#pragma once

#include "platform/Math.h"

namespace Puddlefern::Coloring {

enum class StickerDropResult { Stick, BackToTray };

struct StickerDrop {
    // All in screen pixels: the finger, the sticker's drawn bounds, the
    // picture as drawn and the tray.
    static StickerDropResult Decide(platform::Vector2 finger, const platform::Rect& sticker, const platform::Rect& picture,
                                    const platform::Rect& tray);
    // `pos` moved to the nearest point of the centred box of half-size `half`
    // (a point of the picture in its own units).
    static platform::Vector2 ClampInto(platform::Vector2 pos, platform::Vector2 half);
    // The axis-aligned bounds of four corners.
    static platform::Rect Bounds(const platform::Vector2 corners[4]);
};

}  // namespace Puddlefern::Coloring
